#pragma once

#include "shell/mensajes.h"
#include "shell/progreso.h"
#include "shell/valor.h"

#include <string>

namespace trivanta::db {
class TDatosTraspasos;
}

namespace trivanta::exportacion {

// One table to write into its data-packet file.
struct OpcionesTabla
{
    std::string tabla;
    std::string titulo;
    FechaHora fechaInicial{};
    FechaHora fechaFinal{};
    bool sinCostes = false;
    bool conFotos = false;
    std::string orden;
    std::string filtro;
    std::string carpeta;
    // The preview of clients and articles before they are written (the desktop shows it; the
    // command line does not, and so never holds a whole table in memory).
    bool vistaPrevia = true;
};

// Writes the rows of a table that satisfy the filter into carpeta/TABLA.xml, streaming them
// from the database; no file when no row matches. Failures are shown through the messages.
// False when the table could not be exported. The data module's NumRegistros holds the count.
bool ExportarTabla(db::TDatosTraspasos &datos, shell::Mensajes &mensajes, shell::Progreso &progreso,
                   const OpcionesTabla &opciones);

} // namespace trivanta::exportacion
