#pragma once

#include <string>
#include <string_view>

namespace trivanta {

// Column, parameter and table names are compared as the suite's tools do: ignoring the case of
// their ASCII letters.
bool mismoNombre(std::string_view a, std::string_view b);
std::string enMayusculas(std::string_view nombre);

// The text without the blanks, tabs and line ends around it.
std::string_view recortar(std::string_view texto);

// A code that names a file of a folder, and no other place: the pictures travel as
// Fotos/<CODIGO>.bmp, and a code comes from outside.
bool nombreDeFicheroSeguro(const std::string &codigo);

} // namespace trivanta
