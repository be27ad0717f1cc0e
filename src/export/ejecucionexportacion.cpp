/*
 * Runs a whole export. ExportarArticulos and ExportarClientes validate their options, then fill a
 * Plan with the table list, package name, dates, switches and a per-table filter function, and
 * hand it to ejecutar. ejecutar prepares the folder and exports each table through ExportarTabla,
 * counting failures and files written. It zips the package only when at least one file was
 * written, then reports the outcome through the messages. A result with iniciada false means
 * nothing was done.
 */
#include "ejecucionexportacion.h"

#include "db/tdatostraspasos.h"
#include "export/exportartabla.h"
#include "package/empaquetado.h"
#include "shell/fechas.h"

#include <filesystem>

namespace trivanta::exportacion {
namespace {

// What makes the tables of one run differ: the dates, the cost and picture switches, the
// filter of each table.
struct Plan
{
    std::span<const TablaTraspaso> tablas;
    paquete::TipoExportacion tipo;
    std::string nombrePaquete;
    std::string carpeta;
    FechaHora fechaInicial{};
    FechaHora fechaFinal{};
    bool sinCostes = false;
    bool conFotos = false;
    bool vistaPrevia = true;
    // Called once per table name to get that table's WHERE text and ORDER BY text.
    std::function<FiltroTabla(std::string_view)> filtro;
};

std::string sinDelimitadorFinal(std::string carpeta)
{
    // Trailing slashes are dropped, but a lone root is kept: "out//" becomes "out", while "/"
    // stays "/".
    while (carpeta.size() > 1 && carpeta.back() == '/') {
        carpeta.pop_back();
    }
    return carpeta;
}

template <typename Entidad, std::size_t N>
bool rangosValidos(const std::array<Rango, N> &rangos, shell::Mensajes &mensajes)
{
    // The array position is the entity: index i is cast to Entidad, so the ranges must follow the
    // enum's order. The first inverted range shows a warning and ends the check.
    for (std::size_t i = 0; i < N; ++i) {
        if (rangoInvertido(rangos[i])) {
            mensajes.MostrarMensaje("El código Desde (" + rangos[i].desde +
                                        ") es mayor que el Hasta (" + rangos[i].hasta + ") en " +
                                        std::string(nombreEntidad(static_cast<Entidad>(i))),
                                    shell::TipoMensaje::Aviso);
            return false;
        }
    }
    return true;
}

ResultadoExportacion ejecutar(Participantes &participantes, const Plan &plan)
{
    ResultadoExportacion resultado;
    shell::Mensajes &mensajes = participantes.mensajes;
    shell::Progreso &progreso = participantes.progreso;
    const std::string carpeta = sinDelimitadorFinal(plan.carpeta);
    // The package path is set before any check, so the result names it even when the folder cannot
    // be made.
    resultado.paquete = (std::filesystem::path(carpeta) / plan.nombrePaquete).string();
    std::error_code error;
    // Creation errors are not reported here; the directory test below decides, and it also refuses
    // an empty folder name.
    std::filesystem::create_directories(carpeta, error);
    if (carpeta.empty() || !std::filesystem::is_directory(carpeta)) {
        mensajes.MostrarMensaje("No se pudo crear la carpeta " + carpeta,
                                shell::TipoMensaje::Aviso);
        return resultado;
    }
    // From here on the run counts as started, whatever happens to the tables.
    resultado.iniciada = true;
    progreso.ProcesarEventos();
    progreso.MostrarEspera();
    for (const auto &tabla : plan.tablas) {
        const FiltroTabla filtro = plan.filtro(tabla.nombre);
        OpcionesTabla opciones;
        opciones.tabla = tabla.nombre;
        opciones.titulo = tabla.titulo;
        opciones.fechaInicial = plan.fechaInicial;
        opciones.fechaFinal = plan.fechaFinal;
        opciones.sinCostes = plan.sinCostes;
        opciones.conFotos = plan.conFotos;
        opciones.orden = filtro.orden;
        opciones.filtro = filtro.filtro;
        opciones.carpeta = carpeta;
        opciones.vistaPrevia = plan.vistaPrevia;
        const auto fichero = std::filesystem::path(carpeta) / (opciones.tabla + ".xml");
        // Any old TABLA.xml is removed first. ExportarTabla writes no file when no row matches, so
        // a leftover file would otherwise be counted as written.
        std::filesystem::remove(fichero, error);
        // A failed table counts as an error and never as a file; a successful one counts only when
        // its file now exists.
        if (!ExportarTabla(participantes.datos, mensajes, progreso, opciones)) {
            ++resultado.tablasConError;
        } else if (std::filesystem::exists(fichero)) {
            ++resultado.ficherosEscritos;
        }
        progreso.ProcesarEventos();
        // The optional callback runs after every table, failed or not.
        if (participantes.alTerminarTabla) {
            participantes.alTerminarTabla(tabla);
        }
    }
    progreso.OcultarEspera();
    shell::MostrarProgreso(progreso, 0, 0, "", true);
    progreso.MostrarEstado("Generando fichero " + resultado.paquete, "Comprimiendo ficheros...");
    // With no file written, the zip is not attempted and paqueteEscrito stays false.
    if (resultado.ficherosEscritos > 0) {
        resultado.paqueteEscrito = paquete::ComprimirExportacion(
            resultado.paquete, plan.tipo, mensajes, participantes.observadorZip);
    }
    progreso.MostrarEstado("", "");
    // There are three endings: the package was written, there was no data at all, or files were
    // written but the package was not.
    if (resultado.paqueteEscrito) {
        mensajes.MostrarMensaje("Fichero de Traspaso generado: \r\n" + resultado.paquete,
                                shell::TipoMensaje::Informacion);
    } else if (resultado.ficherosEscritos == 0) {
        mensajes.MostrarMensaje(
            "No se ha generado el Fichero de Traspaso: no hay datos que exportar.",
            shell::TipoMensaje::Informacion);
    } else {
        mensajes.MostrarMensaje("No se ha generado el Fichero de Traspaso " + resultado.paquete,
                                shell::TipoMensaje::Aviso);
    }
    return resultado;
}

} // namespace

FechaHora fechaInicialPeriodo(Periodo periodo, FechaHora final)
{
    switch (periodo) {
    case Periodo::Quincena:
        // Quincena counts 15 days back; Mes, Trimestre and Semestre go back 1, 3 and 6 months
        // through RestarMeses.
        return final - std::chrono::days{15};
    case Periodo::Mes:
        return RestarMeses(1, final);
    case Periodo::Trimestre:
        return RestarMeses(3, final);
    case Periodo::Semestre:
        return RestarMeses(6, final);
    case Periodo::Especificar:
        break;
    }
    return final;
}

ResultadoExportacion ExportarArticulos(Participantes &participantes,
                                       const OpcionesArticulos &opciones)
{
    // Bad dates or an inverted range return a default result, with iniciada false, before any
    // folder is touched.
    if (opciones.fechaInicial > opciones.fechaFinal) {
        participantes.mensajes.MostrarMensaje("La fecha inicial es posterior a la fecha final.",
                                              shell::TipoMensaje::Aviso);
        return {};
    }
    if (!rangosValidos<EntidadArticulos>(opciones.filtros.rangos, participantes.mensajes)) {
        return {};
    }
    Plan plan;
    plan.tablas = TablasArticulos();
    plan.tipo = paquete::TipoExportacion::Articulos;
    plan.nombrePaquete = "Articulos_y_Precios.zip";
    plan.carpeta = opciones.carpeta;
    plan.fechaInicial = opciones.fechaInicial;
    plan.fechaFinal = opciones.fechaFinal;
    plan.sinCostes = opciones.sinCostes;
    plan.conFotos = opciones.conFotos;
    plan.vistaPrevia = opciones.vistaPrevia;
    // The lambda holds opciones by reference; it is only called inside ejecutar, before this
    // function returns.
    plan.filtro = [&opciones](std::string_view tabla) {
        return filtroArticulos(tabla, opciones.filtros);
    };
    return ejecutar(participantes, plan);
}

ResultadoExportacion ExportarClientes(Participantes &participantes,
                                      const OpcionesClientes &opciones)
{
    if (!rangosValidos<EntidadClientes>(opciones.filtros.rangos, participantes.mensajes)) {
        return {};
    }
    Plan plan;
    plan.tablas = TablasClientes();
    plan.tipo = paquete::TipoExportacion::Clientes;
    plan.nombrePaquete = "Clientes.zip";
    plan.carpeta = opciones.carpeta;
    // Clients carry no period, so both dates are the current moment; they matter only to the
    // article tables. The cost and picture switches stay off.
    plan.fechaInicial = ahora();
    plan.fechaFinal = plan.fechaInicial;
    plan.vistaPrevia = opciones.vistaPrevia;
    plan.filtro = [&opciones](std::string_view tabla) {
        return filtroClientes(tabla, opciones.filtros);
    };
    return ejecutar(participantes, plan);
}

} // namespace trivanta::exportacion
