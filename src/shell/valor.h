#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <variant>

namespace trivanta {

// A wall-clock moment without time zone, as the suite stores it (dialect-1 DATE).
using FechaHora = std::chrono::local_time<std::chrono::milliseconds>;

// The bytes of a binary blob (pictures); text blobs are plain text values.
struct Binario
{
    std::string bytes;
    auto operator<=>(const Binario &) const = default;
};

// One column or parameter value: null, integer, floating point, text (UTF-8), moment or bytes.
using Valor = std::variant<std::monostate, std::int64_t, double, std::string, FechaHora, Binario>;

inline bool esNulo(const Valor &valor)
{
    return std::holds_alternative<std::monostate>(valor);
}

// Conversions in the manner of a dataset field; each throws Error when the value cannot be
// read as asked (null as an integer among them).
std::int64_t aEntero(const Valor &valor);
double aDoble(const Valor &valor);
std::string aTexto(const Valor &valor);

FechaHora ahora();

} // namespace trivanta
