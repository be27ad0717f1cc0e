/*
 * Builds the SQL text that restricts each table of the article export, with an ORDER BY for each
 * table. The text holds joins to the classification tables that have an active range, a date
 * condition on when the article was created or changed, and the code-range conditions. The
 * articles, their tariff prices and the tariff intervals get joins and dates. The classification
 * lists and TARIFAS get only their own code range, and any other name gets just WHERE (1=1).
 * nombreEntidad gives the names used in range warnings.
 */
#include "filtrosarticulos.h"

#include <array>

namespace trivanta::exportacion {
namespace {

using enum EntidadArticulos;

// One classification: its entity, the table its condition names, and the join text.
struct Clasificacion
{
    EntidadArticulos entidad;
    const char *tabla;  // as the condition names it
    const char *union_; // the join that brings it to the articles
};

// The classifications of articles, in the order of their conditions.
constexpr std::array<Clasificacion, 7> kClasificaciones = {{
    {Actividades, "ACTIVIDADESARTICULOS",
     "LEFT OUTER JOIN  ACTIVIDADESARTICULOS\r\n"
     "ON (ACTIVIDADESARTICULOS.IDACTIVIDADESARTICULOS = FAMILIASARTICULOS.ACTIVIDAD)\r\n"},
    {GruposFamilias, "GruposFamilias",
     "LEFT OUTER JOIN GRUPOSFAMILIAS\r\n"
     "ON (FAMILIASARTICULOS.GRUPOFAMILIA = GRUPOSFAMILIAS.IDGRUPOSFAMILIAS)\r\n"},
    {Familias, "FAMILIASARTICULOS",
     "LEFT OUTER JOIN FAMILIASARTICULOS\r\n"
     "ON (ARTICULOS.FAMILIA = FAMILIASARTICULOS.IDFAMILIASARTICULOS)\r\n"},
    {Gamas, "GAMAS", "LEFT OUTER JOIN GAMAS\r\nON (ARTICULOS.GAMA = GAMAS.IDGAMAS)\r\n"},
    {Marcas, "MARCAS", "LEFT OUTER JOIN MARCAS\r\nON (ARTICULOS.MARCA = MARCAS.IDMARCAS)\r\n"},
    {Fabricantes, "FABRICANTES",
     "LEFT OUTER JOIN FABRICANTES\r\nON (ARTICULOS.FABRICANTE = FABRICANTES.IDFABRICANTES)\r\n"},
    {TiposIVA, "TABLAIVA",
     "LEFT OUTER JOIN TABLAIVA\r\nON (ARTICULOS.IVA = TABLAIVA.IDTABLAIVA)\r\n"},
}};

// Tables exported as plain lists, each filtered only by its own code range.
constexpr std::array<std::pair<EntidadArticulos, const char *>, 8> kTablasSimples = {{
    {Actividades, "ACTIVIDADESARTICULOS"},
    {GruposFamilias, "GRUPOSFAMILIAS"},
    {Familias, "FAMILIASARTICULOS"},
    {Gamas, "GAMAS"},
    {Marcas, "MARCAS"},
    {Fabricantes, "FABRICANTES"},
    {TiposIVA, "TABLAIVA"},
    {Tarifas, "TARIFAS"},
}};

// An article passes when its creation date or its modification date, both with time stripped, lies
// between :ParFecha1 and :ParFecha2; ponerFechas in the table export binds them.
const char *const kFechas =
    "((F_STRIPTIME(ARTICULOS.FECHAALTA) BETWEEN F_STRIPTIME(:ParFecha1) AND "
    "F_STRIPTIME(:ParFecha2)) "
    "OR (F_STRIPTIME(ARTICULOS.FECHAMODIFICACION) BETWEEN F_STRIPTIME(:ParFecha1) AND "
    "F_STRIPTIME(:ParFecha2))) ";

// Example: Marcas gives MARCAS.CODIGO and Tarifas gives TARIFAS.CODIGO; Articulos or Intervalos
// fall to ARTICULOS.CODIGO.
std::string columnaCodigo(EntidadArticulos entidad)
{
    for (const auto &clasificacion : kClasificaciones) {
        if (clasificacion.entidad == entidad) {
            return std::string(clasificacion.tabla) + ".CODIGO";
        }
    }
    return entidad == Tarifas ? "TARIFAS.CODIGO" : "ARTICULOS.CODIGO";
}

// The joins of the classifications that restrict, each once and in order; families come in
// as well when activities or groups restrict, since those are reached through them.
std::string uniones(const FiltrosArticulos &filtros)
{
    const bool familias = filtros[Familias].activo() || filtros[Actividades].activo() ||
                          filtros[GruposFamilias].activo();
    std::string texto;
    if (familias) {
        // kClasificaciones[2] is the families join. Activities and groups join through
        // FAMILIASARTICULOS, so it must come before them. Example: with only Actividades active,
        // the families join comes first, then the activities join.
        texto += kClasificaciones[2].union_;
    }
    for (const auto &clasificacion : kClasificaciones) {
        // Familias is skipped here, having been added above when needed, so no join appears twice.
        if (clasificacion.entidad != Familias && filtros[clasificacion.entidad].activo()) {
            texto += clasificacion.union_;
        }
    }
    return texto;
}

std::string condicionesClasificacion(const FiltrosArticulos &filtros)
{
    std::string texto;
    for (const auto &clasificacion : kClasificaciones) {
        // condiciones is called for every classification, active or not, in array order.
        texto += condiciones(columnaCodigo(clasificacion.entidad), filtros[clasificacion.entidad]);
    }
    return texto;
}

bool algunaClasificacion(const FiltrosArticulos &filtros)
{
    for (const auto &clasificacion : kClasificaciones) {
        if (filtros[clasificacion.entidad].activo()) {
            return true;
        }
    }
    return false;
}

// The part the tariff prices and the intervals share.
std::string filtroTarifas(const FiltrosArticulos &filtros)
{
    // Tariff rows reach the articles through this join, and the classifications through the
    // articles.
    std::string texto =
        "LEFT OUTER JOIN Articulos\r\nON (TARIFASARTICULOS.Articulo = ARTICULOS.IdArticulos)\r\n";
    texto += uniones(filtros);
    if (filtros[Tarifas].activo()) {
        texto += "LEFT OUTER JOIN Tarifas\r\nON (TARIFASARTICULOS.Tarifa = TARIFAS.IdTarifas)\r\n";
    }
    // The date condition always applies to tariff prices and intervals.
    texto += std::string("WHERE (1=1) AND ") + kFechas;
    texto += condicionesClasificacion(filtros);
    texto += condiciones("ARTICULOS.CODIGO", filtros[Articulos]);
    texto += condiciones("TARIFAS.CODIGO", filtros[Tarifas]);
    return texto;
}

} // namespace

FiltroTabla filtroArticulos(std::string_view tabla, const FiltrosArticulos &filtros)
{
    if (tabla == "ARTICULOS") {
        std::string texto = uniones(filtros);
        if (algunaClasificacion(filtros)) {
            // With a classification active, its conditions come first and the dates after; with
            // none, the dates are the whole WHERE. Either way, the article code range follows.
            texto += "WHERE (1=1) " + condicionesClasificacion(filtros) + "AND " + kFechas;
        } else {
            texto += std::string("WHERE ") + kFechas;
        }
        texto += condiciones("ARTICULOS.CODIGO", filtros[Articulos]);
        // Articles marked ESARTICULOPUNTOVERDE come first, then the rest by id.
        return {texto, "\r\nORDER BY ARTICULOS.ESARTICULOPUNTOVERDE DESC, ARTICULOS.IDARTICULOS"};
    }
    if (tabla == "TARIFASARTICULOS") {
        return {filtroTarifas(filtros), "\r\nORDER BY TARIFASARTICULOS.IDTARIFASARTICULOS"};
    }
    if (tabla == "INTERVALOSTARIFASARTICULOS") {
        std::string texto =
            "LEFT OUTER JOIN TarifasArticulos\r\nON (INTERVALOSTARIFASARTICULOS.TarifaArticulo "
            "= TARIFASARTICULOS.IdTarifasArticulos)\r\n" +
            filtroTarifas(filtros);
        const Rango &intervalos = filtros[Intervalos];
        texto += condiciones("INTERVALOSTARIFASARTICULOS.Desde",
                             Rango{intervalos.todos, intervalos.desde, ""});
        texto += condiciones("INTERVALOSTARIFASARTICULOS.Hasta",
                             Rango{intervalos.todos, "", intervalos.hasta});
        return {texto,
                "\r\nORDER BY INTERVALOSTARIFASARTICULOS.TARIFAARTICULO,INTERVALOSTARIFASARTICULOS."
                "DESDE, INTERVALOSTARIFASARTICULOS.HASTA"};
    }
    std::string texto = "WHERE (1=1) ";
    for (const auto &[entidad, nombre] : kTablasSimples) {
        // The name must match exactly as given; a name not in the list still gets WHERE (1=1) with
        // no condition.
        if (tabla == nombre) {
            texto += condiciones(columnaCodigo(entidad), filtros[entidad]);
        }
    }
    // Example: GAMAS is ordered by GAMAS.IDGAMAS.
    return {texto, "\r\nORDER BY " + std::string(tabla) + ".ID" + std::string(tabla)};
}

std::string_view nombreEntidad(EntidadArticulos entidad)
{
    static constexpr std::array<std::string_view, 10> kNombres = {
        "actividades", "gruposfamilias", "familias", "gamas",     "marcas", "fabricantes",
        "iva",         "articulos",      "tarifas",  "intervalos"};
    // The enum's value indexes the list, so the ten names follow the enum's order.
    return kNombres[static_cast<std::size_t>(entidad)];
}

} // namespace trivanta::exportacion
