/*
 * Exports one table to carpeta/TABLA.xml. The rows matching the filter are counted first. Only
 * when the count is above zero is the SELECT built from the data module's column list, run, and
 * each row written through EscritorPaquete. Cost columns of ARTICULOS are zeroed when asked, and
 * clients and articles can be previewed first. Article pictures go to a Fotos subfolder.
 * ExportarTabla turns any standard exception into a database error message and a false result.
 */
#include "exportartabla.h"

#include "db/tdatostraspasos.h"
#include "export/camposexportacion.h"
#include "package/escritorpaquete.h"
#include "shell/error.h"
#include "shell/nombres.h"

#include <filesystem>
#include <fstream>

namespace trivanta::exportacion {
namespace {

// The tables whose filters carry the period of the article export.
bool llevaFechas(const std::string &tabla)
{
    // The comparison uses the upper-cased name, so "Articulos" also qualifies.
    const std::string nombre = enMayusculas(tabla);
    return nombre == "ARTICULOS" || nombre == "TARIFASARTICULOS" ||
           nombre == "INTERVALOSTARIFASARTICULOS";
}

template <typename Consulta> void ponerFechas(Consulta &consulta, const OpcionesTabla &opciones)
{
    if (!llevaFechas(opciones.tabla)) {
        return;
    }
    for (const auto &[nombre, fecha] :
         {std::pair{"ParFecha1", opciones.fechaInicial}, {"ParFecha2", opciones.fechaFinal}}) {
        // Only the placeholders the statement actually has are bound, so a filter lacking one of
        // the two still runs.
        if (consulta.tieneParametro(nombre)) {
            consulta.ponerParametro(nombre, fecha);
        }
    }
}

void crearCarpeta(const std::filesystem::path &carpeta)
{
    std::error_code error;
    std::filesystem::create_directories(carpeta, error);
    // Throws so that ExportarTabla reports the failure and returns false.
    if (error || !std::filesystem::is_directory(carpeta)) {
        throw Error("No se pudo crear la carpeta " + carpeta.string());
    }
}

long contarRegistros(db::TDatosTraspasos &datos, shell::Mensajes &mensajes,
                     const OpcionesTabla &opciones)
{
    db::TktIBQuery cuenta(datos.IBDBQuelmarSQL, datos.IBTransactionQMSQL, mensajes);
    // The count uses the same FROM and filter text as the export, without the ORDER BY, so both
    // apply the same condition.
    cuenta.ponerSql(
        {"SELECT COALESCE(COUNT(*),0) AS Registros", "FROM " + opciones.tabla, opciones.filtro});
    ponerFechas(cuenta, opciones);
    cuenta.Preparar();
    cuenta.Abrir();
    // When no row comes back, the count is read as zero.
    const long registros = cuenta.eof() ? 0 : static_cast<long>(aEntero(cuenta.campo("Registros")));
    cuenta.Cerrar();
    return registros;
}

// The cost prices are written as 0 when they must not travel; the database keeps them.
class QuitarCostes
{
public:
    QuitarCostes(const std::vector<std::string> &columnas, bool activo)
    {
        if (!activo) {
            return;
        }
        for (std::size_t i = 0; i < columnas.size(); ++i) {
            for (const char *coste : {"PRECIOMEDIOCOSTE", "PRECIOULTIMACOMPRA",
                                      "PRECIOMEDIOCOSTEESTANDARD", "PRECIOMEDIOCOSTEINICIAL"}) {
                // Each column is matched through mismoNombre against the four cost names, and each
                // position found is kept for aplicar.
                if (mismoNombre(columnas[i], coste)) {
                    posiciones_.push_back(i);
                }
            }
        }
    }
    void aplicar(std::vector<Valor> &fila) const
    {
        for (const std::size_t posicion : posiciones_) {
            // Positions index the row in column order, so rows must come from the statement whose
            // names built this object.
            fila[posicion] = 0.0;
        }
    }

private:
    std::vector<std::size_t> posiciones_;
};

void exportarFotos(db::TDatosTraspasos &datos, const std::filesystem::path &carpeta)
{
    const std::filesystem::path fotos = carpeta / "Fotos";
    std::error_code error;
    std::filesystem::create_directories(fotos, error);
    if (error || !std::filesystem::is_directory(fotos)) {
        throw Error("No se pudo crear la carpeta " + fotos.string());
    }
    db::Sentencia consulta(datos.IBDBQuelmarSQL, datos.IBTransactionQMSQL);
    consulta.ponerSql("SELECT CODIGO, FOTO FROM ARTICULOS");
    consulta.ejecutar();
    while (consulta.siguiente()) {
        // Column 0 is CODIGO and column 1 is FOTO, as in the SELECT. A FOTO that is not Binario,
        // or a code that nombreDeFicheroSeguro rejects, skips the article.
        const auto *foto = std::get_if<Binario>(&consulta.fila()[1]);
        const std::string codigo = aTexto(consulta.fila()[0]);
        if (foto == nullptr || !nombreDeFicheroSeguro(codigo)) {
            continue;
        }
        // A picture that cannot be written is skipped without a message.
        std::ofstream salida(fotos / (codigo + ".bmp"), std::ios::binary | std::ios::trunc);
        salida.write(foto->bytes.data(), static_cast<std::streamsize>(foto->bytes.size()));
    }
}

void exportar(db::TDatosTraspasos &datos, shell::Mensajes &mensajes, shell::Progreso &progreso,
              const OpcionesTabla &opciones)
{
    const std::filesystem::path carpeta(opciones.carpeta);
    crearCarpeta(carpeta);
    // The count is stored in the data module, where callers can read it. Zero skips the query, so
    // no file is written.
    datos.NumRegistros = static_cast<int>(contarRegistros(datos, mensajes, opciones));
    if (datos.NumRegistros > 0) {
        const std::string columnas = datos.ObtenerCamposTabla(opciones.tabla, false, false, true);
        db::Sentencia consulta(datos.IBDBQuelmarSQL, datos.IBTransactionQMSQL);
        consulta.ponerSql("SELECT " + columnas + " FROM " + opciones.tabla + " " + opciones.filtro +
                          " " + opciones.orden);
        shell::MostrarProgreso(progreso, 0, datos.NumRegistros, opciones.titulo, true);
        ponerFechas(consulta, opciones);
        consulta.ejecutar();
        // Costs are zeroed only when sinCostes is set and the table is ARTICULOS; otherwise no
        // positions are kept and aplicar does nothing.
        const QuitarCostes costes(consulta.nombresCampos(),
                                  opciones.sinCostes &&
                                      enMayusculas(opciones.tabla) == "ARTICULOS");
        paquete::EscritorPaquete escritor(carpeta / (opciones.tabla + ".xml"),
                                          camposDePaquete(consulta.describirCampos()));
        const std::string nombre = enMayusculas(opciones.tabla);
        // The preview path keeps every row in memory to show it before writing; the other path
        // streams row by row, reusing one vector.
        if (opciones.vistaPrevia && (nombre == "CLIENTES" || nombre == "ARTICULOS")) {
            shell::VistaPrevia vista{consulta.sql(), consulta.nombresCampos(), {}};
            while (consulta.siguiente()) {
                vista.filas.push_back(consulta.fila());
            }
            mensajes.MostrarSQL(vista);
            for (auto &fila : vista.filas) {
                costes.aplicar(fila);
                escritor.escribirFila(fila);
            }
        } else {
            std::vector<Valor> fila;
            while (consulta.siguiente()) {
                fila = consulta.fila();
                costes.aplicar(fila);
                escritor.escribirFila(fila);
            }
        }
        escritor.terminar();
    }
    // Pictures are exported even when the count was zero, since this check sits outside the row
    // block.
    if (opciones.conFotos && opciones.tabla == "ARTICULOS") {
        exportarFotos(datos, carpeta);
    }
}

} // namespace

bool ExportarTabla(db::TDatosTraspasos &datos, shell::Mensajes &mensajes, shell::Progreso &progreso,
                   const OpcionesTabla &opciones)
{
    try {
        exportar(datos, mensajes, progreso, opciones);
        return true;
    } catch (const std::exception &error) {
        mensajes.MostrarErrorBaseDatos(error);
        return false;
    }
}

} // namespace trivanta::exportacion
