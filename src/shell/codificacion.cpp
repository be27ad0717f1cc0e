/*
 * Converts text between UTF-8 and Windows-1252. convertir decodes each UTF-8 sequence from its
 * lead byte and maps the code point to a byte with byteDe. On a bad sequence or an unmapped
 * character it either throws Error or writes '?', as its flag chooses. desdeWindows1252 maps each
 * byte back through the same table and re-encodes it with anyadirUtf8.
 */
#include "codificacion.h"

#include "error.h"

#include <array>
#include <cstdint>

namespace trivanta {
namespace {

// Code points of bytes 0x80..0x9F; the rest of the code page equals ISO-8859-1.
constexpr std::array<char32_t, 32> kTramoC1 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Identity below 0x80 and for 0xA0..0xFF; anything else is searched in the 32-entry table, where
// index i gives byte 0x80+i, and -1 means absent.
int byteDe(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<int>(c);
    }
    for (std::size_t i = 0; i < kTramoC1.size(); ++i) {
        if (kTramoC1[i] == c) {
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

// Its inputs, bytes or table entries, are all below 0x10000, so three bytes suffice; 0xE9 gives
// 0xC3 0xA9.
void anyadirUtf8(std::string &salida, char32_t c)
{
    if (c < 0x80) {
        salida += static_cast<char>(c);
    } else if (c < 0x800) {
        salida += static_cast<char>(0xC0 | (c >> 6));
        salida += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        salida += static_cast<char>(0xE0 | (c >> 12));
        salida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        salida += static_cast<char>(0x80 | (c & 0x3F));
    }
}

[[noreturn]] void textoNoValido(std::string_view utf8)
{
    throw Error("El texto no es UTF-8 válido: " + std::string(utf8));
}

std::string convertir(std::string_view utf8, bool aproximado)
{
    std::string salida;
    salida.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b0 = static_cast<std::uint8_t>(utf8[i]);
        char32_t c = 0;
        std::size_t largo = 0;
        if (b0 < 0x80) {
            c = b0;
            largo = 1;
        } else if ((b0 & 0xE0) == 0xC0) {
            c = b0 & 0x1F;
            largo = 2;
        } else if ((b0 & 0xF0) == 0xE0) {
            c = b0 & 0x0F;
            largo = 3;
        } else if ((b0 & 0xF8) == 0xF0) {
            c = b0 & 0x07;
            largo = 4;
        } else if (aproximado) {
            salida += '?';
            ++i;
            continue;
        } else {
            textoNoValido(utf8);
        }
        bool valido = i + largo <= utf8.size();
        for (std::size_t k = 1; valido && k < largo; ++k) {
            const auto b = static_cast<std::uint8_t>(utf8[i + k]);
            valido = (b & 0xC0) == 0x80;
            c = (c << 6) | (b & 0x3F);
        }
        // A cut-off or broken sequence skips only its lead byte, so the bytes after it are read
        // again as new sequences.
        if (!valido) {
            if (!aproximado) {
                textoNoValido(utf8);
            }
            salida += '?';
            ++i;
            continue;
        }
        // Four-byte sequences decode above 0xFF and above every table entry, so they never map to
        // a byte.
        const int byte = byteDe(c);
        if (byte < 0 && aproximado) {
            salida += '?';
            i += largo;
            continue;
        }
        if (byte < 0) {
            // Unlike textoNoValido, this message quotes only the offending sequence.
            throw Error("El texto contiene un carácter que no admite la página de códigos "
                        "Windows-1252: " +
                        std::string(utf8.substr(i, largo)));
        }
        salida += static_cast<char>(byte);
        i += largo;
    }
    return salida;
}

} // namespace

std::string aWindows1252(std::string_view utf8)
{
    return convertir(utf8, false);
}

std::string aWindows1252Aproximado(std::string_view utf8)
{
    return convertir(utf8, true);
}

std::string desdeWindows1252(std::string_view bytes)
{
    std::string salida;
    salida.reserve(bytes.size() + bytes.size() / 8);
    for (const char ch : bytes) {
        const auto b = static_cast<std::uint8_t>(ch);
        if (b >= 0x80 && b < 0xA0) {
            anyadirUtf8(salida, kTramoC1[b - 0x80]);
        } else {
            anyadirUtf8(salida, b);
        }
    }
    return salida;
}

} // namespace trivanta
