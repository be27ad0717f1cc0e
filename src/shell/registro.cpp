/*
 * Writes the transfer log line by line, converting each line to the Windows code page and
 * swallowing every failure.
 */
#include "registro.h"

#include "codificacion.h"

#include <filesystem>
#include <fstream>

namespace trivanta {

void EscribirLog(const std::string &carpeta, const std::string &linea, bool reescribir)
{
    try {
        const std::filesystem::path fichero = std::filesystem::path(carpeta) / "Traspaso.log";
        // Without reescribir a missing log stays missing, so logging happens only after a rewrite
        // has created the file.
        if (!reescribir && !std::filesystem::exists(fichero)) {
            return;
        }
        // Binary mode keeps the "\r\n" exactly as written on every platform.
        std::ofstream salida(fichero,
                             std::ios::binary | (reescribir ? std::ios::trunc : std::ios::app));
        salida << aWindows1252Aproximado(linea) << "\r\n";
    } catch (...) {
        // The log never stops a transfer.
    }
}

} // namespace trivanta
