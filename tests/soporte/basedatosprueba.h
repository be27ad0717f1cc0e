#pragma once

#include "soporte/carpetaprueba.h"

#include <filesystem>
#include <string>

namespace trivanta::pruebas {

enum class Plantilla
{
    Demo,
    Vacia
};

// A fresh copy of a sample database in a folder of its own, removed with the object.
class BaseDatosPrueba
{
public:
    explicit BaseDatosPrueba(Plantilla plantilla = Plantilla::Demo,
                             const std::string &nombre = "empresa.fdb");

    const std::filesystem::path &carpeta() const { return carpeta_.ruta(); }
    std::string ruta() const { return ruta_.string(); }

private:
    CarpetaPrueba carpeta_;
    std::filesystem::path ruta_;
};

} // namespace trivanta::pruebas
