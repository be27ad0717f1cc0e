/*
 * Builds the WHERE and ORDER BY text for each table the clients export reads, from the twelve
 * entity ranges. kEntidades maps each entity to the column it is filtered on and to the join that
 * reaches Clientes; only its first five rows also name a table that is filtered on its own. For
 * CLIENTES, filtroDeClientes writes the joins of the active entities, then one WHERE (1=1), then
 * the AND conditions. For any other table, filtroClientes adds only the conditions of the row
 * whose table matches it.
 */
#include "filtrosclientes.h"

namespace trivanta::exportacion {
namespace {

using enum EntidadClientes;

// One row per joinable entity. The null tabla and columna in the last five rows mean those
// entities filter only the clients table.
struct Entidad
{
    EntidadClientes entidad;
    const char *tabla;      // the table it filters on its own, if any
    const char *columna;    // its condition column in the table's own filter
    const char *enClientes; // its condition column in the clients filter
    const char *union_;     // the join that brings it to the clients
};

// Rows must stay in EntidadClientes order, RegimenesIVA through Rutas, because entidad() indexes
// this array by the enum value. CodigoPostal and Clientes have no row because they are columns of
// Clientes itself and need no join.
constexpr std::array<Entidad, 10> kEntidades = {{
    {RegimenesIVA, "REGIMENESIVA", "REGIMENESIVA.CODIGO", "RegimenesIVA.CODIGO",
     "LEFT OUTER JOIN RegimenesIVA\r\nON (Clientes.RegimenIVA = RegimenesIVA.IdRegimenesIVA)\r\n"},
    {Tarifas, "TARIFAS", "Tarifas.CODIGO", "Tarifas.CODIGO",
     "LEFT OUTER JOIN Tarifas\r\nON (Clientes.Tarifa = Tarifas.IdTarifas)\r\n"},
    {Bancos, "BANCOS", "Bancos.CODIGO", "Bancos.CODIGO",
     "LEFT OUTER JOIN Bancos\r\nON (Clientes.BancoRemesa = Bancos.IdBancos)\r\n"},
    {Carteras, "CARTERAS", "Carteras.CODIGO", "Carteras.CODIGO",
     "LEFT OUTER JOIN Carteras\r\nON (Clientes.Cartera = Carteras.IdCarteras)\r\n"},
    {FormasPago, "FORMASPAGO", "FormasPago.CODIGO", "FormasPago.CODIGO",
     "LEFT OUTER JOIN FormasPago\r\nON (Clientes.FormaPago = FormasPago.IdFormasPago)\r\n"},
    {GruposClientes, nullptr, nullptr, "GruposClientes.CODIGO",
     "LEFT OUTER JOIN GruposClientes\r\nON (Clientes.GrupoClientes = "
     "GruposClientes.IdGruposClientes)\r\n"},
    {TiposClientes, nullptr, nullptr, "TiposClientes.CODIGO",
     "LEFT OUTER JOIN TiposClientes\r\nON (Clientes.TipoCliente = "
     "TiposClientes.IdTiposClientes)\r\n"},
    {Agentes, nullptr, nullptr, "AgentesVenta.CODIGO",
     "LEFT OUTER JOIN AgentesVenta\r\nON (Clientes.AgenteVenta = AgentesVenta.IdAgentesVenta)\r\n"},
    {Zonas, nullptr, nullptr, "Zonas.CODIGO",
     "LEFT OUTER JOIN Zonas\r\nON (Clientes.Zona = Zonas.IdZonas)\r\n"},
    {Rutas, nullptr, nullptr, "Rutas.CODIGO",
     "LEFT OUTER JOIN Rutas\r\nON (Clientes.Ruta = Rutas.IdRutas)\r\n"},
}};

// The joins go in this order, agents after routes.
constexpr std::array<EntidadClientes, 10> kOrdenUniones = {
    RegimenesIVA,   Tarifas,       Bancos, Carteras, FormasPago,
    GruposClientes, TiposClientes, Zonas,  Rutas,    Agentes};

// Only valid for the ten enumerators that have a row. Passing CodigoPostal (10) or Clientes (11)
// would index past the end of kEntidades.
const Entidad &entidad(EntidadClientes cual)
{
    return kEntidades[static_cast<std::size_t>(cual)];
}

std::string filtroDeClientes(const FiltrosClientes &filtros)
{
    std::string texto;
    bool conWhere = false;
    // A join is added only for an active range, so unused masters are never joined. The joins are
    // written in kOrdenUniones order, not table order.
    for (const auto cual : kOrdenUniones) {
        if (filtros[cual].activo()) {
            texto += entidad(cual).union_;
            conWhere = true;
        }
    }
    // The WHERE comes after all the joins, because the SQL needs every join before the WHERE.
    if (conWhere) {
        texto += "WHERE (1=1) ";
    }
    // condiciones returns text exactly when the range is active, the same test that added the
    // join. So every AND written here follows its join and the WHERE.
    for (const auto &una : kEntidades) {
        texto += condiciones(una.enClientes, filtros[una.entidad]);
    }
    // These two are tested on the box alone, so an unchecked box with no codes still writes WHERE
    // (1=1) with no AND. For example, only clients 100 to 200 gives "WHERE (1=1) AND
    // (Clientes.CODIGO >= …) AND (Clientes.CODIGO <= …) ".
    for (const auto &[cual, columna] : {std::pair{CodigoPostal, "Clientes.CODIGOPOSTAL"},
                                        std::pair{Clientes, "Clientes.CODIGO"}}) {
        if (filtros[cual].todos) {
            continue;
        }
        if (!conWhere) {
            texto += "WHERE (1=1) ";
            conWhere = true;
        }
        texto += condiciones(columna, filtros[cual]);
    }
    return texto;
}

} // namespace

FiltroTabla filtroClientes(std::string_view tabla, const FiltrosClientes &filtros)
{
    // Every table is ordered by its own Id column; "BANCOS" gives "\r\nORDER BY BANCOS.IDBANCOS".
    const std::string orden = "\r\nORDER BY " + std::string(tabla) + ".ID" + std::string(tabla);
    if (tabla == "CLIENTES") {
        return {filtroDeClientes(filtros), orden};
    }
    std::string texto = "WHERE (1=1) ";
    for (const auto &una : kEntidades) {
        if (una.tabla != nullptr && tabla == una.tabla) {
            texto += condiciones(una.columna, filtros[una.entidad]);
        }
    }
    return {texto, orden};
}

std::string_view nombreEntidad(EntidadClientes cual)
{
    // Twelve names in enum order, including the two column entities that kEntidades lacks.
    static constexpr std::array<std::string_view, 12> kNombres = {
        "regimenesiva",  "tarifas", "bancos", "carteras", "formaspago",   "gruposclientes",
        "tiposclientes", "agentes", "zonas",  "rutas",    "codigopostal", "clientes"};
    return kNombres[static_cast<std::size_t>(cual)];
}

} // namespace trivanta::exportacion
