/*
 * Fixed table lists of each kind of transfer, as table name and progress caption, in the order
 * they are exported and imported. Each list is a constexpr array in static storage and is returned
 * as a span over it, so the spans and the string_views inside them stay valid for the whole
 * program and involve no allocation. A table such as TARIFAS or ARTICULOS appears in several
 * lists; each list stands on its own and must carry every table its transfer needs.
 */
#include "tablas.h"

#include <array>

namespace trivanta {
namespace {

// The declared size must match the number of entries: too many entries fail to compile, but too
// few leaves trailing entries with empty names and captions that the transfers would still walk.
constexpr std::array<TablaTraspaso, 11> kArticulos = {{
    {"ACTIVIDADESARTICULOS", "Actividades"},
    {"GRUPOSFAMILIAS", "Grupos de Familias"},
    {"FAMILIASARTICULOS", "Familias"},
    {"GAMAS", "Gamas"},
    {"MARCAS", "Marcas"},
    {"FABRICANTES", "Fabricantes"},
    {"TABLAIVA", "IVAs"},
    {"ARTICULOS", "Artículos"},
    {"TARIFAS", "Tarifas"},
    {"TARIFASARTICULOS", "Tarifas-Artículos"},
    {"INTERVALOSTARIFASARTICULOS", "Precios"},
}};

constexpr std::array<TablaTraspaso, 6> kClientes = {{
    {"REGIMENESIVA", "Regímenes de IVA"},
    {"TARIFAS", "Tarifas"},
    {"BANCOS", "Bancos"},
    {"CARTERAS", "Carteras"},
    {"FORMASPAGO", "Formas de Pago"},
    {"CLIENTES", "Clientes"},
}};

constexpr std::array<TablaTraspaso, 11> kAlbaranesVenta = {{
    {"REGIMENESIVA", "Regímenes de IVA"},
    {"TARIFAS", "Tarifas"},
    {"BANCOS", "Bancos"},
    {"CARTERAS", "Carteras"},
    {"FORMASPAGO", "Formas de Pago"},
    {"CLIENTES", "Clientes"},
    {"SERIESDOCUMENTOS", "Series de Documentos"},
    {"ALMACENES", "Almacenes"},
    {"DIRECCIONESENVIO", "Direcciones de Envio"},
    {"ALBARANESVENTA", "Cabeceras de Albaranes"},
    {"ALBARANESVENTA_AUX", "Datos Auxiliares de Albaranes"},
}};

// Repeats the article tables of kArticulos with its own line table at the end; here
// INTERVALOSTARIFASARTICULOS carries the caption "Precios y Ofertas" rather than "Precios".
constexpr std::array<TablaTraspaso, 12> kLineasAlbaranesVenta = {{
    {"ACTIVIDADESARTICULOS", "Actividades"},
    {"GRUPOSFAMILIAS", "Grupos de Familias"},
    {"FAMILIASARTICULOS", "Familias"},
    {"GAMAS", "Gamas"},
    {"MARCAS", "Marcas"},
    {"FABRICANTES", "Fabricantes"},
    {"TABLAIVA", "IVAs"},
    {"ARTICULOS", "Artículos"},
    {"TARIFAS", "Tarifas"},
    {"TARIFASARTICULOS", "Tarifas-Artículos"},
    {"INTERVALOSTARIFASARTICULOS", "Precios y Ofertas"},
    {"LINEASALBARANVENTA", "Lineas de Albaranes"},
}};

constexpr std::array<TablaTraspaso, 10> kAlbaranesCompra = {{
    {"REGIMENESIVA", "Regímenes de IVA"},
    {"TARIFAS", "Tarifas"},
    {"BANCOS", "Bancos"},
    {"CARTERAS", "Carteras"},
    {"FORMASPAGO", "Formas de Pago"},
    {"PROVEEDORES", "Proveedores"},
    {"SERIESDOCUMENTOS", "Series de Documentos"},
    {"ALMACENES", "Almacenes"},
    {"DIRECCIONESENVIO", "Direcciones de Envio"},
    {"ALBARANESCOMPRA", "Cabeceras de Albaranes"},
}};

constexpr std::array<TablaTraspaso, 9> kLineasAlbaranesCompra = {{
    {"ACTIVIDADESARTICULOS", "Actividades"},
    {"GRUPOSFAMILIAS", "Grupos de Familias"},
    {"FAMILIASARTICULOS", "Familias"},
    {"GAMAS", "Gamas"},
    {"MARCAS", "Marcas"},
    {"FABRICANTES", "Fabricantes"},
    {"TABLAIVA", "IVAs"},
    {"ARTICULOS", "Artículos"},
    {"LINEASALBARANCOMPRA", "Lineas de Albaranes"},
}};

// Starts directly with ARTICULOS, without the catalogue tables of the other article lists.
constexpr std::array<TablaTraspaso, 4> kPartesAlmacen = {{
    {"ARTICULOS", "Artículos"},
    {"LINEASPARTEALMACEN", "Líneas de Partes"},
    {"NUMEROSSERIE", "Números de Serie"},
    {"LOTES", "Lotes"},
}};

} // namespace

// The span takes its size from the array, so it always covers all the declared entries.
std::span<const TablaTraspaso> TablasArticulos()
{
    return kArticulos;
}
std::span<const TablaTraspaso> TablasClientes()
{
    return kClientes;
}
std::span<const TablaTraspaso> TablasAlbaranesVenta()
{
    return kAlbaranesVenta;
}
std::span<const TablaTraspaso> TablasLineasAlbaranesVenta()
{
    return kLineasAlbaranesVenta;
}
std::span<const TablaTraspaso> TablasAlbaranesCompra()
{
    return kAlbaranesCompra;
}
std::span<const TablaTraspaso> TablasLineasAlbaranesCompra()
{
    return kLineasAlbaranesCompra;
}
std::span<const TablaTraspaso> TablasPartesAlmacen()
{
    return kPartesAlmacen;
}

} // namespace trivanta
