/*
 * Makes a uniquely named temporary folder for each test and deletes it with its contents on
 * destruction, and reads or writes whole files as raw bytes.
 */
#include "carpetaprueba.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <stdlib.h>

namespace trivanta::pruebas {

CarpetaPrueba::CarpetaPrueba()
{
    // mkdtemp replaces the six X characters in place, so the pattern has to live in a writable
    // buffer.
    std::string patron = (std::filesystem::temp_directory_path() / "trivanta-XXXXXX").string();
    if (mkdtemp(patron.data()) == nullptr) {
        throw std::runtime_error("No se pudo crear la carpeta de la prueba");
    }
    ruta_ = patron;
    // A server running as another user must be able to use it too.
    std::filesystem::permissions(ruta_, std::filesystem::perms::all);
}

CarpetaPrueba::~CarpetaPrueba()
{
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::error_code ignorado;
    std::filesystem::remove_all(ruta_, ignorado);
}

std::string leerFichero(const std::filesystem::path &fichero)
{
    std::ifstream entrada(fichero, std::ios::binary);
    return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

void escribirFichero(const std::filesystem::path &fichero, const std::string &bytes)
{
    std::ofstream(fichero, std::ios::binary) << bytes;
}

} // namespace trivanta::pruebas
