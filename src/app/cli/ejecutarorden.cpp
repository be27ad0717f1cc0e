/*
 * Carries out one parsed command-line order. It loads the INI settings and lets --bd and --empresa
 * override them, then connects, dispatches to the master import or to the article or client
 * export, and finally calls ConectarBaseDatos with an empty path. Each result is mapped to an
 * EstadoSalida value: 0 when everything went through, 1 when some table or record failed, and 2
 * when the work never ran or wrote nothing. Failures before any work show a message and return 2.
 * Only client exports connect with the commit flag set.
 */
#include "ejecutarorden.h"

#include "db/tdatostraspasos.h"
#include "import/masters/importacionmaestros.h"
#include "shell/configuracion.h"

#include <filesystem>

namespace trivanta::cli {
namespace {

// An export that never started gives 2. Any table error gives 1, even when the packet was written.
// Otherwise the result is 0 only if the packet exists.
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

int exportar(const Orden &orden, db::TDatosTraspasos &datos, shell::Mensajes &mensajes,
             shell::Progreso &progreso)
{
    exportacion::Participantes participantes{datos, mensajes, progreso, nullptr, {}};
    if (orden.accion == Accion::ExportarArticulos) {
        exportacion::OpcionesArticulos opciones;
        opciones.carpeta = orden.carpeta;
        opciones.fechaFinal = orden.hasta.value_or(ahora());
        // The parser accepts --desde and --hasta only together, so the period is used only when
        // the final date is now. The final date is set first because the period counts back from
        // it.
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
        return estadoDe(exportacion::ExportarArticulos(participantes, opciones));
    }
    exportacion::OpcionesClientes opciones;
    opciones.carpeta = orden.carpeta;
    opciones.filtros = orden.filtrosClientes;
    opciones.vistaPrevia = false;
    return estadoDe(exportacion::ExportarClientes(participantes, opciones));
}

// A missing connection or an unpacked packet that never appeared gives 2. Any failed record or
// incomplete table gives 1.
int estadoDe(const importacion::ResultadoImportacion &resultado)
{
    if (!resultado.conectada || !resultado.paqueteDescomprimido) {
        return NoRealizado;
    }
    return resultado.registrosFallidos() > 0 || resultado.tablasIncompletas() > 0 ? ConFallos
                                                                                  : Correcto;
}

int importar(const Orden &orden, db::TDatosTraspasos &datos, shell::Mensajes &mensajes,
             shell::Progreso &progreso, const Configuracion &configuracion)
{
    importacion::ParticipantesImportacion participantes{datos,         mensajes, progreso,
                                                        configuracion, nullptr,  {}};
    importacion::OpcionesImportacionMaestros opciones;
    // Only import actions reach this function, so any action other than ImportarArticulos means
    // clients.
    opciones.tipo = orden.accion == Accion::ImportarArticulos
                        ? importacion::TipoImportacion::ArticulosYPrecios
                        : importacion::TipoImportacion::Clientes;
    opciones.carpeta = orden.carpeta;
    opciones.soloNuevos = orden.soloNuevos;
    opciones.importarPrecios = !orden.sinPrecios;
    // Offers depend on prices: --sin-precios turns both off.
    opciones.importarOfertas = !orden.sinPrecios && !orden.sinOfertas;
    opciones.importarFotos = orden.conFotos;
    return estadoDe(importacion::ImportarMaestros(participantes, opciones));
}

} // namespace

int ejecutarOrden(const Orden &orden, shell::Mensajes &mensajes, shell::Progreso &progreso)
{
    Configuracion configuracion;
    try {
        const FicheroIni ini = FicheroIni::cargar(orden.ini);
        // leerConexion receives the folder of the INI file. Any exception while reading the
        // settings is shown as text and gives 2.
        leerConexion(ini, std::filesystem::path(orden.ini).parent_path(), configuracion);
        leerEmpresaYBanco(ini, configuracion);
    } catch (const std::exception &error) {
        mensajes.MostrarTexto(error.what());
        return NoRealizado;
    }
    // The overrides are applied after the file is read, so the command line wins over the INI.
    if (orden.bd) {
        configuracion.RutaBDQM = *orden.bd;
    }
    if (orden.empresa) {
        configuracion.IDEmpresa = *orden.empresa;
    }
    if (configuracion.RutaBDQM.empty()) {
        mensajes.MostrarTexto("No se ha indicado la base de datos: RutaBDQM en " + orden.ini +
                              " o --bd");
        return NoRealizado;
    }
    db::TDatosTraspasos datos(mensajes);
    const bool modoCommit = orden.accion == Accion::ExportarClientes;
    try {
        // A false return gives 2 with no further message at this level.
        if (!datos.ConectarBaseDatos(configuracion.RutaBDQM, modoCommit)) {
            return NoRealizado;
        }
    } catch (const std::exception &error) {
        mensajes.MostrarErrorBaseDatos(error);
        return NoRealizado;
    }
    const bool importacion =
        orden.accion == Accion::ImportarArticulos || orden.accion == Accion::ImportarClientes;
    const int estado = importacion ? importar(orden, datos, mensajes, progreso, configuracion)
                                   : exportar(orden, datos, mensajes, progreso);
    try {
        // A failure at this point is shown, but the status of the work already done is returned
        // unchanged.
        datos.ConectarBaseDatos("", false);
    } catch (const std::exception &error) {
        mensajes.MostrarErrorBaseDatos(error);
    }
    return estado;
}

} // namespace trivanta::cli
