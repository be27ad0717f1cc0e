/*
 * Creates a uniquely named file beside a destination with mkstemp and either renames it over the
 * destination in colocar or deletes it in the destructor, so callers write to ruta() and publish
 * only a complete file.
 */
#include "ficherotemporal.h"

#include "shell/error.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace trivanta::paquete {

FicheroTemporal::FicheroTemporal(const std::filesystem::path &destino) : destino_(destino)
{
    std::string plantilla = destino.string() + ".XXXXXX";
    const int descriptor = mkstemp(plantilla.data());
    if (descriptor < 0) {
        throw Error("No se puede crear el fichero " + destino.string() + ": " +
                    std::strerror(errno));
    }
    // Only the name is kept; the writer reopens the file by path.
    close(descriptor);
    ruta_ = plantilla;
}

FicheroTemporal::~FicheroTemporal()
{
    if (!ruta_.empty()) {
        std::error_code ignorado;
        std::filesystem::remove(ruta_, ignorado);
    }
}

void FicheroTemporal::colocar()
{
    // mkstemp makes the file private; a package is meant to be read by others as well.
    const mode_t mascara = umask(0);
    umask(mascara);
    chmod(ruta_.c_str(), 0666 & ~mascara);
    std::error_code error;
    std::filesystem::rename(ruta_, destino_, error);
    if (error) {
        throw Error("No se pudo escribir el fichero " + destino_.string() + ": " + error.message());
    }
    // Cleared so that the destructor does not delete the file now standing under the destination's
    // name.
    ruta_.clear();
}

} // namespace trivanta::paquete
