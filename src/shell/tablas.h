#pragma once

#include <span>
#include <string_view>

namespace trivanta {

// One table of a transfer: its name in the database and the caption of the progress texts.
struct TablaTraspaso
{
    std::string_view nombre;
    std::string_view titulo;
};

// The fixed table lists of the transfers, in the order they are exported and imported.
std::span<const TablaTraspaso> TablasArticulos();
std::span<const TablaTraspaso> TablasClientes();
std::span<const TablaTraspaso> TablasAlbaranesVenta();
std::span<const TablaTraspaso> TablasLineasAlbaranesVenta();
std::span<const TablaTraspaso> TablasAlbaranesCompra();
std::span<const TablaTraspaso> TablasLineasAlbaranesCompra();
std::span<const TablaTraspaso> TablasPartesAlmacen();

} // namespace trivanta
