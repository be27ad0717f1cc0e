#pragma once

#include <filesystem>
#include <string>

namespace trivanta::pruebas {

// A fresh folder of its own for one test, removed with the object.
class CarpetaPrueba
{
public:
    CarpetaPrueba();
    ~CarpetaPrueba();
    CarpetaPrueba(const CarpetaPrueba &) = delete;
    CarpetaPrueba &operator=(const CarpetaPrueba &) = delete;

    const std::filesystem::path &ruta() const { return ruta_; }
    std::filesystem::path operator/(const std::string &nombre) const { return ruta_ / nombre; }

private:
    std::filesystem::path ruta_;
};

// The bytes of a file, or of a string into a file.
std::string leerFichero(const std::filesystem::path &fichero);
void escribirFichero(const std::filesystem::path &fichero, const std::string &bytes);

} // namespace trivanta::pruebas
