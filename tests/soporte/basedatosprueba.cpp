/*
 * Copies the chosen template into a fresh test folder and opens the file for reading and writing
 * by everyone.
 */
#include "basedatosprueba.h"

namespace trivanta::pruebas {

// ruta_ can be built from carpeta_ here only because carpeta_ is declared first and so is
// constructed first.
BaseDatosPrueba::BaseDatosPrueba(Plantilla plantilla, const std::string &nombre)
    : ruta_(carpeta_ / nombre)
{
    std::filesystem::copy_file(plantilla == Plantilla::Demo ? TRIVANTA_PLANTILLA_DEMO
                                                            : TRIVANTA_PLANTILLA_VACIA,
                               ruta_);
    using std::filesystem::perms;
    std::filesystem::permissions(ruta_, perms::owner_read | perms::owner_write |
                                            perms::group_read | perms::group_write |
                                            perms::others_read | perms::others_write);
}

} // namespace trivanta::pruebas
