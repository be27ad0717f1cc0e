/*
 * Translates between TipoCampo and the keyword a data packet carries in its fieldtype attribute,
 * through one table searched linearly in both directions, and sorts the types into the families
 * that the writer and the reader treat alike. Every enumerator appears once in kPalabras, so each
 * type has a keyword.
 */
#include "definicioncampo.h"

#include <array>
#include <utility>

namespace trivanta::paquete {
namespace {

constexpr std::array<std::pair<TipoCampo, std::string_view>, 17> kPalabras = {{
    {TipoCampo::I1, "i1"},
    {TipoCampo::I2, "i2"},
    {TipoCampo::I4, "i4"},
    {TipoCampo::I8, "i8"},
    {TipoCampo::UI1, "ui1"},
    {TipoCampo::UI2, "ui2"},
    {TipoCampo::UI4, "ui4"},
    {TipoCampo::R8, "r8"},
    {TipoCampo::Fixed, "fixed"},
    {TipoCampo::DateTime, "dateTime"},
    {TipoCampo::SQLDateTime, "SQLdateTime"},
    {TipoCampo::Date, "date"},
    {TipoCampo::Time, "time"},
    {TipoCampo::String, "string"},
    {TipoCampo::StringUni, "string.uni"},
    {TipoCampo::Boolean, "boolean"},
    {TipoCampo::BinHex, "bin.hex"},
}};

} // namespace

std::string_view palabraTipo(TipoCampo tipo)
{
    for (const auto &[candidato, palabra] : kPalabras) {
        if (candidato == tipo) {
            return palabra;
        }
    }
    // Reached only for a value outside the enumerators; the result is then an empty view.
    return {};
}

std::optional<TipoCampo> tipoDePalabra(std::string_view palabra)
{
    for (const auto &[tipo, candidata] : kPalabras) {
        // Exact, case-sensitive match: "dateTime" and "SQLdateTime" are found, "DATETIME" is not.
        if (candidata == palabra) {
            return tipo;
        }
    }
    return std::nullopt;
}

bool esEntero(TipoCampo tipo)
{
    switch (tipo) {
    case TipoCampo::I1:
    case TipoCampo::I2:
    case TipoCampo::I4:
    case TipoCampo::I8:
    case TipoCampo::UI1:
    case TipoCampo::UI2:
    case TipoCampo::UI4:
    // Boolean counts as an integer because anyadirValor writes it from aEntero, as TRUE or FALSE.
    case TipoCampo::Boolean:
        return true;
    default:
        return false;
    }
}

bool esMomento(TipoCampo tipo)
{
    return tipo == TipoCampo::DateTime || tipo == TipoCampo::SQLDateTime ||
           tipo == TipoCampo::Date || tipo == TipoCampo::Time;
}

} // namespace trivanta::paquete
