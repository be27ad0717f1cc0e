/*
 * Converts bytes to base64 text and back, using the standard alphabet with '=' padding. The
 * encoder appends to an existing string, 4 characters for every 3 bytes. The decoder looks up each
 * character in a table built at compile time. It gathers 6 bits per character and emits a byte
 * whenever 8 bits are available.
 */
#include "base64.h"

#include <array>
#include <cstdint>

namespace trivanta::paquete {
namespace {

constexpr std::string_view kAlfabeto =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps each byte to its 6-bit value, or to -1 for any byte outside the alphabet.
constexpr std::array<std::int8_t, 256> tablaInversa()
{
    std::array<std::int8_t, 256> tabla{};
    tabla.fill(-1);
    for (std::size_t i = 0; i < kAlfabeto.size(); ++i) {
        tabla[static_cast<unsigned char>(kAlfabeto[i])] = static_cast<std::int8_t>(i);
    }
    return tabla;
}

constexpr auto kInversa = tablaInversa();

} // namespace

// A tail of one byte gives two characters and "==". A tail of two bytes gives three characters and
// "=". Empty input appends nothing.
void anyadirBase64(std::string &destino, std::string_view bytes)
{
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t grupo = (static_cast<std::uint8_t>(bytes[i]) << 16) |
                                    (static_cast<std::uint8_t>(bytes[i + 1]) << 8) |
                                    static_cast<std::uint8_t>(bytes[i + 2]);
        destino += kAlfabeto[grupo >> 18];
        destino += kAlfabeto[(grupo >> 12) & 63];
        destino += kAlfabeto[(grupo >> 6) & 63];
        destino += kAlfabeto[grupo & 63];
    }
    const std::size_t resto = bytes.size() - i;
    if (resto > 0) {
        std::uint32_t grupo = static_cast<std::uint8_t>(bytes[i]) << 16;
        if (resto == 2) {
            grupo |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
        }
        destino += kAlfabeto[grupo >> 18];
        destino += kAlfabeto[(grupo >> 12) & 63];
        destino += resto == 2 ? kAlfabeto[(grupo >> 6) & 63] : '=';
        destino += '=';
    }
}

// Padding is optional. After an '=', any further alphabet character makes the text invalid. Bits
// left over at the end, which are fewer than 8, are dropped. Empty text gives an empty string, not
// nullopt.
std::optional<std::string> desdeBase64(std::string_view texto)
{
    std::string bytes;
    bytes.reserve(texto.size() * 3 / 4);
    std::uint32_t grupo = 0;
    int bits = 0;
    bool relleno = false;
    for (const char c : texto) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            continue;
        }
        if (c == '=') {
            relleno = true;
            continue;
        }
        const std::int8_t valor = kInversa[static_cast<unsigned char>(c)];
        if (valor < 0 || relleno) {
            return std::nullopt;
        }
        // Only the low bits+8 bits of grupo are read, so bits shifted out of the 32-bit value do
        // no harm.
        grupo = (grupo << 6) | static_cast<std::uint32_t>(valor);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>((grupo >> bits) & 0xFF);
        }
    }
    return bytes;
}

} // namespace trivanta::paquete
