#include "ejecutarorden.h"

#include "db/tdatostraspasos.h"
#include "shell/configuracion.h"

#include <filesystem>

namespace trivanta::cli {
namespace {

int estadoDe(const exportacion::ResultadoExportacion &resultado)
{
    if (!resultado.iniciada) {
        return NoRealizado;
    }
    if (resultado.tablasConError > 0) {
        return ConFallos;
    }
    return resultado.paqueteEscrito ? Correcto : NoRealizado;
}

} // namespace

int ejecutarOrden(const Orden &orden, shell::Mensajes &mensajes, shell::Progreso &progreso)
{
    Configuracion configuracion;
    try {
        const FicheroIni ini = FicheroIni::cargar(orden.ini);
        leerConexion(ini, std::filesystem::path(orden.ini).parent_path(), configuracion);
        leerEmpresaYBanco(ini, configuracion);
    } catch (const std::exception &error) {
        mensajes.MostrarTexto(error.what());
        return NoRealizado;
    }
    if (orden.bd) {
        configuracion.RutaBDQM = *orden.bd;
    }
    if (configuracion.RutaBDQM.empty()) {
        mensajes.MostrarTexto("No se ha indicado la base de datos: RutaBDQM en " + orden.ini +
                              " o --bd");
        return NoRealizado;
    }
    db::TDatosTraspasos datos(mensajes);
    const bool modoCommit = orden.accion == Accion::ExportarClientes;
    try {
        if (!datos.ConectarBaseDatos(configuracion.RutaBDQM, modoCommit)) {
            return NoRealizado;
        }
    } catch (const std::exception &error) {
        mensajes.MostrarErrorBaseDatos(error);
        return NoRealizado;
    }
    exportacion::Participantes participantes{datos, mensajes, progreso, nullptr, {}};
    exportacion::ResultadoExportacion resultado;
    if (orden.accion == Accion::ExportarArticulos) {
        exportacion::OpcionesArticulos opciones;
        opciones.carpeta = orden.carpeta;
        opciones.fechaFinal = orden.hasta.value_or(ahora());
        opciones.fechaInicial = orden.desde.value_or(
            exportacion::fechaInicialPeriodo(orden.periodo, opciones.fechaFinal));
        if (orden.hasta) {
            // A day given by name runs to its last moment.
            opciones.fechaFinal += std::chrono::days{1} - std::chrono::milliseconds{1};
        }
        opciones.sinCostes = orden.sinCostes;
        opciones.conFotos = orden.conFotos;
        opciones.filtros = orden.filtrosArticulos;
        opciones.vistaPrevia = false;
        resultado = exportacion::ExportarArticulos(participantes, opciones);
    } else {
        exportacion::OpcionesClientes opciones;
        opciones.carpeta = orden.carpeta;
        opciones.filtros = orden.filtrosClientes;
        opciones.vistaPrevia = false;
        resultado = exportacion::ExportarClientes(participantes, opciones);
    }
    try {
        datos.ConectarBaseDatos("", false);
    } catch (const std::exception &error) {
        mensajes.MostrarErrorBaseDatos(error);
    }
    return estadoDe(resultado);
}

} // namespace trivanta::cli
