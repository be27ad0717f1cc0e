#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace trivanta::paquete {

// The type keywords of the data-packet format ("fieldtype").
enum class TipoCampo
{
    I1,
    I2,
    I4,
    I8,
    UI1,
    UI2,
    UI4,
    R8,
    Fixed,
    DateTime,
    SQLDateTime,
    Date,
    Time,
    String,
    StringUni,
    Boolean,
    BinHex
};

std::string_view palabraTipo(TipoCampo tipo);
std::optional<TipoCampo> tipoDePalabra(std::string_view palabra);

bool esEntero(TipoCampo tipo);
bool esMomento(TipoCampo tipo);

// One column of a data packet.
struct DefinicionCampo
{
    std::string nombre; // the column name (the FIELD's fieldname, else its attrname)
    TipoCampo tipo = TipoCampo::String;
    int ancho = 0;     // WIDTH: characters of a text, digits of a fixed-point number
    int decimales = 0; // DECIMALS of a fixed-point number
    bool requerido = false;
    std::string subtipo; // SUBTYPE of a blob: "Text", "Binary", ...

    // A blob of text reads as text, any other blob as bytes.
    bool esTextoLargo() const { return tipo == TipoCampo::BinHex && subtipo == "Text"; }
};

} // namespace trivanta::paquete
