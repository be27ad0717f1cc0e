/*
 * Runs the SQL of a lookup and picks one row from it. leerFilas binds the parameters, executes,
 * and reads every row along with the column names. BuscarCodigo asks SentenciaBusqueda for the
 * code statement and picks the first, the last or the first matching row. It wraps that row as a
 * FilaResultado with long texts cut, whose campo looks columns up by name.
 */
#include "consultabusqueda.h"

#include "db/sentencia.h"
#include "shell/error.h"
#include "shell/nombres.h"

namespace trivanta::busqueda {
namespace {

// The result row keeps at most this much of a long text column.
constexpr std::size_t kMaximoTexto = 8190;

} // namespace

const Valor &FilaResultado::campo(const std::string &nombre) const
{
    // A linear search by name; if two columns share a name, the first one wins.
    for (std::size_t i = 0; i < columnas.size(); ++i) {
        if (mismoNombre(columnas[i], nombre)) {
            return valores[i];
        }
    }
    throw Error("La búsqueda no tiene el campo " + nombre);
}

Filas leerFilas(db::Conexion &conexion, db::Transaccion &transaccion, const std::string &sql,
                const ParametrosSQL &parametros)
{
    db::Sentencia sentencia(conexion, transaccion);
    sentencia.ponerSql(sql);
    for (const auto &[nombre, valor] : parametros) {
        // Parameters the statement does not use are skipped, so one map can serve several
        // statements.
        if (sentencia.tieneParametro(nombre)) {
            sentencia.ponerParametro(nombre, valor);
        }
    }
    sentencia.ejecutar();
    Filas filas;
    filas.columnas = sentencia.nombresCampos();
    while (sentencia.siguiente()) {
        filas.valores.push_back(sentencia.fila());
    }
    return filas;
}

bool empiezaPor(const Valor &valor, const std::string &texto)
{
    const std::string propio = mayusculasLatinas(aTexto(valor));
    const std::string buscado = mayusculasLatinas(texto);
    // A prefix test in upper case. An empty text matches any value, and a value shorter than the
    // text never matches.
    return propio.compare(0, buscado.size(), buscado) == 0;
}

std::optional<FilaResultado> BuscarCodigo(db::Conexion &conexion, db::Transaccion &transaccion,
                                          const SentenciaBusqueda &sentencia,
                                          const ParametrosSQL &parametros, const std::string &texto,
                                          Posicion posicion)
{
    // Only Texto filters in SQL. Primera and Ultima search with empty text, which makes the
    // pattern "%" and lists every row.
    const std::string buscado = posicion == Posicion::Texto ? texto : std::string();
    Filas filas = leerFilas(conexion, transaccion, sentencia.buscarCodigo(buscado), parametros);
    if (filas.valores.empty() || filas.columnas.empty()) {
        return std::nullopt;
    }
    std::size_t elegida = 0;
    if (posicion == Posicion::Ultima) {
        elegida = filas.valores.size() - 1;
    } else if (posicion == Posicion::Texto) {
        elegida = filas.valores.size();
        // The first column, the code, of each row is compared. Text "ab" over rows "AB01" and
        // "AC02" picks row 0, and no match gives nullopt.
        for (std::size_t i = 0; i < filas.valores.size(); ++i) {
            if (empiezaPor(filas.valores[i].front(), texto)) {
                elegida = i;
                break;
            }
        }
        if (elegida == filas.valores.size()) {
            return std::nullopt;
        }
    }
    FilaResultado resultado{std::move(filas.columnas), std::move(filas.valores[elegida])};
    for (auto &valor : resultado.valores) {
        if (auto *largo = std::get_if<std::string>(&valor);
            largo != nullptr && largo->size() > kMaximoTexto) {
            largo->resize(kMaximoTexto);
        }
    }
    return resultado;
}

} // namespace trivanta::busqueda
