/*
 * Helpers for names and codes that come from outside: comparison and upper-casing that ignore
 * letter case, trimming of surrounding blanks, and a check that a code can be used as a single
 * file name.
 */
#include "nombres.h"

#include <algorithm>
#include <cctype>

namespace trivanta {

bool mismoNombre(std::string_view a, std::string_view b)
{
    // Texts of different lengths are unequal, since ranges::equal compares sizes. The casts to
    // unsigned char keep bytes above 127 from reaching toupper as negative values.
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) ==
               std::toupper(static_cast<unsigned char>(y));
    });
}

std::string enMayusculas(std::string_view nombre)
{
    std::string resultado(nombre);
    for (char &c : resultado) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return resultado;
}

std::string_view recortar(std::string_view texto)
{
    // A text of only blanks, or an empty one, gives an empty view; "  ab \n" gives "ab".
    const std::size_t inicio = texto.find_first_not_of(" \t\r\n");
    if (inicio == std::string_view::npos) {
        return {};
    }
    const std::size_t fin = texto.find_last_not_of(" \t\r\n");
    return texto.substr(inicio, fin - inicio + 1);
}

bool nombreDeFicheroSeguro(const std::string &codigo)
{
    // The std::string of length 3 is needed so the NUL byte is in the set; a plain literal would
    // end before it.
    return !codigo.empty() && codigo != "." && codigo != ".." &&
           codigo.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

} // namespace trivanta
