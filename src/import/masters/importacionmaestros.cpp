/*
 * Runs one master-data import from start to end. It works out the package from the chosen folder
 * or file, connects the working database and unpacks the package. It then imports the article or
 * client tables one plan level at a time through a MotorImportacion loaded with the master
 * importers, and adds the article pictures when they are asked for. ResultadoImportacion collects
 * one ResultadoTabla per table, and its counts choose the closing message. Afterwards the wait
 * indicator and progress are cleared, triggers are switched off if a connection was made, and the
 * unpacked XML files are removed.
 */
#include "importacionmaestros.h"

#include "importadoresmaestros.h"
#include "importarfotos.h"

#include "db/tdatostraspasos.h"
#include "package/empaquetado.h"
#include "shell/ficherosxml.h"

#include <filesystem>
#include <numeric>

namespace trivanta::importacion {

namespace {

// Drops every double quote and appends '/' unless the path already ends in '/' or '\', so file
// names can be joined straight on; "C:\Datos" with its quotes becomes C:\Datos/. An empty string
// stays empty.
std::string conSeparadorFinal(std::string carpeta)
{
    std::erase(carpeta, '"');
    if (!carpeta.empty() && carpeta.back() != '/' && carpeta.back() != '\\') {
        carpeta += '/';
    }
    return carpeta;
}

void importarPlan(ParticipantesImportacion &p, const OpcionesImportacionMaestros &opciones,
                  const std::string &carpeta, ResultadoImportacion &resultado)
{
    MotorImportacion motor(p.datos, p.mensajes, p.progreso, p.configuracion);
    registrarImportadoresMaestros(motor.importadores);
    const bool articulos = opciones.tipo == TipoImportacion::ArticulosYPrecios;
    const auto tablas = articulos ? TablasArticulos() : TablasClientes();
    // Articles run the first 9 tables of their plan, or 11 when prices are imported; clients run
    // 6. The loop also stops at the end of a shorter plan list.
    const std::size_t niveles = articulos ? (opciones.importarPrecios ? 11 : 9) : 6;
    for (std::size_t i = 0; i < niveles && i < tablas.size(); ++i) {
        ArgumentosTabla argumentos;
        // Levels are numbered from 1, so the first table is level 1.
        argumentos.Nivel = static_cast<int>(i + 1);
        argumentos.Tabla = tablas[i].nombre;
        argumentos.Titulo = tablas[i].titulo;
        argumentos.Directorio = carpeta;
        argumentos.ImportarFotos = opciones.importarFotos;
        argumentos.SoloNuevos = opciones.soloNuevos;
        // A client import always passes true here; only an article import takes the option.
        argumentos.ImportarPrecios = articulos ? opciones.importarPrecios : true;
        // Offers go in only when importing articles with prices and offers both chosen.
        argumentos.ImportarOfertas =
            articulos && opciones.importarPrecios && opciones.importarOfertas;
        resultado.tablas.push_back(motor.ImportarTabla(argumentos));
        // Lets pending events be handled between two tables.
        p.progreso.ProcesarEventos();
        if (p.alTerminarTabla) {
            p.alTerminarTabla(tablas[i]);
        }
    }
    // Pictures come after every plan table and add one extra ResultadoTabla at the end.
    if (articulos && opciones.importarFotos) {
        resultado.tablas.push_back(ImportarFotos(motor, carpeta));
    }
}

// The final word of a run: the plain success message only when everything came in.
void informar(shell::Mensajes &mensajes, const ResultadoImportacion &resultado,
              const std::string &paquete)
{
    // When the package was not unpacked there are no table results, so this case is checked first.
    if (!resultado.paqueteDescomprimido) {
        mensajes.MostrarMensaje(
            "No se ha importado nada: no se pudo abrir el Fichero de Traspaso " + paquete,
            shell::TipoMensaje::Error);
    } else if (resultado.registrosFallidos() > 0 || resultado.tablasIncompletas() > 0) {
        std::string detalle;
        for (const ResultadoTabla &tabla : resultado.tablas) {
            // A table can add two lines, one for failed records and one for stopping before its
            // end.
            if (tabla.errores > 0) {
                detalle += "\r\n  " + tabla.tabla + ": " + std::to_string(tabla.errores) +
                           " registros con error";
            }
            if (!tabla.completa) {
                detalle += "\r\n  " + tabla.tabla + ": la tabla no se terminó de importar";
            }
        }
        mensajes.MostrarMensaje(
            "Actualización completada con errores: " +
                std::to_string(resultado.registrosFallidos()) + " registros no se importaron." +
                detalle + "\r\nConsulte Traspaso.log en la carpeta del Fichero de Traspaso.",
            shell::TipoMensaje::Aviso);
    } else {
        mensajes.MostrarMensaje("¡¡ Actualización completada !!", shell::TipoMensaje::Informacion);
    }
}

} // namespace

// Sums errores over all tables into a long, starting at 0L; this gives 0 when there are no tables.
long ResultadoImportacion::registrosFallidos() const
{
    return std::accumulate(tablas.begin(), tablas.end(), 0L,
                           [](long suma, const ResultadoTabla &t) { return suma + t.errores; });
}

long ResultadoImportacion::tablasIncompletas() const
{
    // Counts the tables whose completa is false.
    return std::count_if(tablas.begin(), tablas.end(),
                         [](const ResultadoTabla &t) { return !t.completa; });
}

std::string nombrePaquete(TipoImportacion tipo)
{
    return tipo == TipoImportacion::ArticulosYPrecios ? "Articulos_y_Precios.zip" : "Clientes.zip";
}

ResultadoImportacion ImportarMaestros(ParticipantesImportacion &p,
                                      const OpcionesImportacionMaestros &opciones)
{
    ResultadoImportacion resultado;
    // When carpeta names an existing file, that file is the package and its folder is the working
    // folder; otherwise the fixed package name is joined to the folder.
    const bool esFichero = std::filesystem::is_regular_file(opciones.carpeta);
    const std::string carpeta =
        conSeparadorFinal(esFichero ? std::filesystem::path(opciones.carpeta).parent_path().string()
                                    : opciones.carpeta);
    const std::string paquete =
        esFichero ? opciones.carpeta : carpeta + nombrePaquete(opciones.tipo);
    try {
        // With no connection nothing else in this block runs, and the result reports conectada
        // false.
        resultado.conectada = p.datos.ConectarBaseDatos(p.configuracion.RutaBDQM, false);
        if (resultado.conectada) {
            // The package must exist before unpacking is tried; a missing package gives
            // paqueteDescomprimido false, which informar reports as an error.
            resultado.paqueteDescomprimido =
                std::filesystem::exists(paquete) &&
                paquete::DescomprimirPaquete(paquete, p.mensajes, p.observadorZip);
            if (resultado.paqueteDescomprimido) {
                p.progreso.MostrarEspera();
                importarPlan(p, opciones, carpeta, resultado);
            }
            // Cleared before the closing message so the message does not appear over the wait
            // indicator.
            p.progreso.OcultarEspera();
            shell::MostrarProgreso(p.progreso, 0, 0, "", false);
            informar(p.mensajes, resultado, paquete);
        }
    } catch (const std::exception &error) {
        p.mensajes.MostrarErrorBaseDatos(error);
    }
    // Repeated outside the try so the indicators are also cleared when an exception cut the run
    // short.
    p.progreso.OcultarEspera();
    shell::MostrarProgreso(p.progreso, 0, 0, "", false);
    try {
        if (resultado.conectada) {
            // Only after a connection was made; it has its own try so a failure here does not stop
            // the removal of files below.
            p.datos.ActivarTriggers(false);
        }
    } catch (const std::exception &error) {
        p.mensajes.MostrarErrorBaseDatos(error);
    }
    // Runs in every case, even when nothing was connected or unpacked.
    shell::BorrarFicherosXML(carpeta, p.mensajes);
    return resultado;
}

} // namespace trivanta::importacion
