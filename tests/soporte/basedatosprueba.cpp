#include "basedatosprueba.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace trivanta::pruebas {

BaseDatosPrueba::BaseDatosPrueba(Plantilla plantilla, const std::string &nombre)
{
    std::string patron = (std::filesystem::temp_directory_path() / "trivanta-XXXXXX").string();
    if (mkdtemp(patron.data()) == nullptr) {
        throw std::runtime_error("No se pudo crear la carpeta de la prueba");
    }
    carpeta_ = patron;
    // A server running as another user must be able to open the copy too.
    std::filesystem::permissions(carpeta_, std::filesystem::perms::all);
    ruta_ = carpeta_ / nombre;
    std::filesystem::copy_file(
        plantilla == Plantilla::Demo ? TRIVANTA_PLANTILLA_DEMO : TRIVANTA_PLANTILLA_VACIA, ruta_);
    std::filesystem::permissions(
        ruta_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                   std::filesystem::perms::group_read | std::filesystem::perms::group_write |
                   std::filesystem::perms::others_read | std::filesystem::perms::others_write);
}

BaseDatosPrueba::~BaseDatosPrueba()
{
    std::error_code ignorado;
    std::filesystem::remove_all(carpeta_, ignorado);
}

} // namespace trivanta::pruebas
