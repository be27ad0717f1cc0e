#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace trivanta {

// A Windows-style settings file: "[Seccion]" lines and "clave=valor" lines, Windows-1252,
// CR LF. Names compare without case; values are trimmed. Lines the program does not know
// (other sections and keys, comments) are kept as they were when the file is saved.
class FicheroIni
{
public:
    // A missing file reads as empty; one that exists but cannot be read throws Error.
    static FicheroIni cargar(const std::filesystem::path &fichero);

    std::string leer(std::string_view seccion, std::string_view clave,
                     const std::string &defecto) const;
    // A value that is not a whole number reads as the default.
    int leerEntero(std::string_view seccion, std::string_view clave, int defecto) const;
    bool tieneSeccion(std::string_view seccion) const;

    void escribir(std::string_view seccion, std::string_view clave, const std::string &valor);
    void escribirEntero(std::string_view seccion, std::string_view clave, int valor);

    // Through a temporary file renamed over the old one; throws Error.
    void guardar(const std::filesystem::path &fichero) const;

private:
    // The line of the key, or the position where a new key of the section goes (npos when
    // the section does not exist).
    struct Posicion
    {
        std::size_t linea;
        bool encontrada;
    };
    Posicion buscar(std::string_view seccion, std::string_view clave) const;

    std::vector<std::string> lineas_;
};

} // namespace trivanta
