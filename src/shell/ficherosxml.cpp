/*
 * Collects the folder's regular ".xml" files first and deletes them after the listing, so removal
 * never disturbs the iteration.
 */
#include "ficherosxml.h"

#include "nombres.h"

#include <filesystem>
#include <vector>

namespace trivanta::shell {

void BorrarFicherosXML(const std::string &carpeta, Mensajes &mensajes)
{
    std::vector<std::filesystem::path> ficheros;
    std::error_code error;
    // With an error code, a folder that cannot be opened gives no entries, so nothing is deleted
    // or reported.
    for (const auto &entrada : std::filesystem::directory_iterator(carpeta, error)) {
        if (entrada.is_regular_file(error) &&
            mismoNombre(entrada.path().extension().string(), ".xml")) {
            ficheros.push_back(entrada.path());
        }
    }
    for (const auto &fichero : ficheros) {
        if (!std::filesystem::remove(fichero, error)) {
            mensajes.MostrarMensaje(
                "Se ha producido un error al intentar borrar el fichero: " +
                    (std::filesystem::path(carpeta) / fichero.filename()).string(),
                TipoMensaje::Aviso);
        }
    }
}

} // namespace trivanta::shell
