#pragma once

#include "package/definicioncampo.h"
#include "shell/valor.h"

#include <optional>
#include <string>
#include <string_view>

namespace trivanta::paquete {

// Value forms of the data-packet format, both ways. Text in the file is Windows-1252.

// Appends the value as its column's type writes it, text escaped for an attribute.
// Throws Error when the value cannot be written in that form.
void anyadirValor(std::string &destino, const Valor &valor, const DefinicionCampo &campo);

// Appends UTF-8 text as Windows-1252 bytes with the format's nine escapes.
void anyadirTextoEscapado(std::string &destino, std::string_view utf8);

// "r8": the shortest form that reads back exactly (at most 16 significant digits), exponent
// only for very large or very small magnitudes. "fixed": never an exponent.
void anyadirDoble(std::string &destino, double valor, bool conExponente = true);

// yyyymmdd, then "T" hh:nn:sssss (seconds × 1000 + milliseconds) unless at midnight.
void anyadirMomento(std::string &destino, FechaHora momento, TipoCampo tipo);

std::optional<std::int64_t> leerEntero(std::string_view texto);
std::optional<double> leerDoble(std::string_view texto);
std::optional<FechaHora> leerMomento(std::string_view texto, TipoCampo tipo);

} // namespace trivanta::paquete
