// The database floor of an articles-and-prices import: the per-record statements of the import
// (lookup by key, then insert or update, commit retaining; for each price its intervals emptied
// and its top interval written with a full commit) run by a bare loop, with no package read.
//   build/bin/bench_suelo_importacion RUTA ARTICULOS TARIFAS
// Run it twice on the same database: the first run inserts, the second updates.
#include "db/tdatostraspasos.h"
#include "import/engine/motorimportacion.h"
#include "shell/registromensajes.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace trivanta;

// The three statements share the connection IBDBQuelmarSQL and the transaction IBTransactionQMSQL,
// so one commitRetaining on that transaction covers all of them.
struct Tabla
{
    db::Sentencia buscar, insertar, actualizar;
    Tabla(db::TDatosTraspasos &d, const std::string &consulta, const std::string &insercion,
          const std::string &actualizacion)
        : buscar(d.IBDBQuelmarSQL, d.IBTransactionQMSQL),
          insertar(d.IBDBQuelmarSQL, d.IBTransactionQMSQL),
          actualizar(d.IBDBQuelmarSQL, d.IBTransactionQMSQL)
    {
        buscar.ponerSql(consulta);
        insertar.ponerSql(insercion);
        actualizar.ponerSql(actualizacion);
    }
};

// When the generated values list starts with GEN_ID, RETURNING ID plus the table name is appended,
// for example RETURNING IDARTICULOS. escribir then reads the new key from the first cell of the
// returned row.
std::string insercion(db::TDatosTraspasos &d, const std::string &tabla)
{
    std::string valores = d.ObtenerCamposTabla(tabla, true, false, true);
    std::erase(valores, '"');
    const std::string texto = "INSERT INTO " + tabla + "(" +
                              d.ObtenerCamposTabla(tabla, false, false, true) + ") VALUES (" +
                              valores + ")";
    return valores.starts_with("GEN_ID") ? texto + " RETURNING ID" + tabla : texto;
}

// Lookup, then insert or update; the identifier of the record.
Valor escribir(Tabla &t, db::TDatosTraspasos &d, const std::function<void(db::Sentencia &)> &claves,
               const std::function<void(db::Sentencia &)> &valores, const std::string &id)
{
    // The lookup row is read with the identifier in column 0 and a count in column 1. A record
    // counts as found only when that count is above zero.
    claves(t.buscar);
    t.buscar.ejecutar();
    Valor encontrado;
    if (t.buscar.siguiente() && aEntero(t.buscar.fila()[1]) > 0) {
        encontrado = t.buscar.fila()[0];
    }
    t.buscar.cerrar();
    // Inserts receive only the values. Updates also bind the found identifier under the name in
    // id, and the keys again, for the update's WHERE clause.
    db::Sentencia &s = esNulo(encontrado) ? t.insertar : t.actualizar;
    valores(s);
    if (!esNulo(encontrado)) {
        s.ponerParametro(id, encontrado);
        claves(s);
    }
    s.ejecutar();
    // After an insert, the key comes from the RETURNING row. If no row came back, the result stays
    // null, just like encontrado.
    const Valor nuevo = esNulo(encontrado) && !s.fila().empty() ? s.fila()[0] : encontrado;
    // Each record ends with commitRetaining, as in the import: the work is committed and the
    // transaction context stays open.
    d.IBTransactionQMSQL.commitRetaining();
    return nuevo;
}

} // namespace

int main(int argc, char **argv)
{
    // Exit status 2 means the arguments were wrong.
    if (argc < 4) {
        std::fprintf(stderr, "Uso: %s RUTA ARTICULOS TARIFAS\n", argv[0]);
        return 2;
    }
    // atoi turns a non-numeric count into 0, and then the matching loop does not run.
    const int articulos = std::atoi(argv[2]);
    const int tarifas = std::atoi(argv[3]);
    shell::RegistroMensajes mensajes;
    db::TDatosTraspasos d(mensajes);
    d.ConectarBaseDatos(argv[1], false);
    // Triggers stay on for the whole timed run and are turned off again after the loop.
    d.ActivarTriggers(true);
    const auto actualizacion = [&](const std::string &tabla, const std::string &donde) {
        return "UPDATE " + tabla + " SET " + d.ObtenerCamposTabla(tabla, false, true, true) +
               " WHERE " + donde;
    };
    // The lookup text comes from the import engine itself, so this floor runs the same query the
    // import runs.
    const auto busqueda = importacion::MotorImportacion::textoBusqueda;
    Tabla art(d, busqueda("ARTICULOS", "CODIGO = :ParCodigo"), insercion(d, "ARTICULOS"),
              actualizacion("ARTICULOS", "CODIGO = :ParCodigo"));
    const std::string dondePrecio = "(TARIFA = :ParTarifa) AND (ARTICULO = :ParArticulo)";
    Tabla precio(d, busqueda("TARIFASARTICULOS", dondePrecio), insercion(d, "TARIFASARTICULOS"),
                 actualizacion("TARIFASARTICULOS", dondePrecio));
    // The interval lookup returns only a count, in column 0, so it is run by hand below rather
    // than through escribir, which expects the identifier in column 0 and the count in column 1.
    Tabla intervalo(
        d,
        "SELECT COUNT(TARIFAARTICULO) FROM INTERVALOSTARIFASARTICULOS WHERE (TARIFAARTICULO = "
        ":ParTarifaArticulo) AND (DESDE = :ParDesde)",
        insercion(d, "INTERVALOSTARIFASARTICULOS"),
        actualizacion("INTERVALOSTARIFASARTICULOS", "(TARIFAARTICULO = :ParTarifaArticulo) AND "
                                                    "(DESDE = :ParDesde) AND (HASTA = :ParHasta)"));
    // Deletes run on IBTTriggers, a transaction of their own, and each delete is fully committed
    // right away. They remove the price's intervals whose HASTA differs from f_TopeIntervalo().
    db::Sentencia borrar(d.IBDBQuelmarSQL, d.IBTTriggers);
    borrar.ponerSql("DELETE FROM INTERVALOSTARIFASARTICULOS WHERE (TARIFAARTICULO = :T) AND (HASTA "
                    "!= f_TopeIntervalo())");

    const auto inicio = std::chrono::steady_clock::now();
    // The counter adds one for each article and two for each price, the price and its interval:
    // 1000 articles with 3 tariffs count 1000 * (1 + 2 * 3) = 7000.
    long registros = 0;
    for (int i = 1; i <= articulos; ++i) {
        const std::string codigo = "ART-" + std::to_string(i);
        const Valor id = escribir(
            art, d, [&](db::Sentencia &s) { s.ponerParametro("ParCodigo", codigo); },
            [&](db::Sentencia &s) {
                s.ponerParametro("CODIGO", codigo);
                s.ponerParametro("NOMBRE", "Artículo de prueba nº " + std::to_string(i));
                s.ponerParametro("TIPOARTICULO", std::string("N"));
                s.ponerParametro("GRUPOEMPRESAS", std::int64_t{1});
            },
            "IDARTICULOS");
        ++registros;
        for (int t = 1; t <= tarifas; ++t) {
            const auto claves = [&](db::Sentencia &s) {
                s.ponerParametro("ParTarifa", std::int64_t{t});
                s.ponerParametro("ParArticulo", id);
            };
            const Valor idPrecio = escribir(
                precio, d, claves,
                [&](db::Sentencia &s) {
                    s.ponerParametro("TARIFA", std::int64_t{t});
                    s.ponerParametro("ARTICULO", id);
                    s.ponerParametro("PRECIO", 2.5);
                },
                "IDTARIFASARTICULOS");
            borrar.ponerParametro("T", idPrecio);
            borrar.ejecutar();
            d.IBTTriggers.commit();
            const auto clavesIntervalo = [&](db::Sentencia &s) {
                s.ponerParametro("ParTarifaArticulo", idPrecio);
                s.ponerParametro("ParDesde", 0.0);
            };
            clavesIntervalo(intervalo.buscar);
            intervalo.buscar.ejecutar();
            const bool existe =
                intervalo.buscar.siguiente() && aEntero(intervalo.buscar.fila()[0]) > 0;
            intervalo.buscar.cerrar();
            // Both paths write DESDE 0 and HASTA 999999999. The update also binds the three WHERE
            // parameters, which match the same values.
            db::Sentencia &s = existe ? intervalo.actualizar : intervalo.insertar;
            s.ponerParametro("TARIFAARTICULO", idPrecio);
            s.ponerParametro("DESDE", 0.0);
            s.ponerParametro("HASTA", 999999999.0);
            s.ponerParametro("PRECIO", 2.5);
            if (existe) {
                clavesIntervalo(s);
                s.ponerParametro("ParHasta", 999999999.0);
            }
            s.ejecutar();
            // Each price ends with a full commit on the main transaction, not a commitRetaining.
            d.IBTransactionQMSQL.commit();
            registros += 2;
        }
    }
    d.ActivarTriggers(false);
    const std::chrono::duration<double> segundos = std::chrono::steady_clock::now() - inicio;
    // The output is the elapsed seconds and the record count, two bare numbers with no labels.
    std::printf("%.2f %ld\n", segundos.count(), registros);
    return 0;
}
