/*
 * Unit tests for the SQL fragments the export builds for each table from the user's code ranges.
 * filtroArticulos and filtroClientes return a FiltroTabla whose filtro text holds any joins plus
 * the WHERE clause, and whose orden holds the ORDER BY. Both are compared as exact strings,
 * including CRLF breaks, double spaces and trailing spaces. The file also covers the start date
 * computed for each period and the check that flags a Desde code above its Hasta.
 */
#include "export/ejecucionexportacion.h"
#include "export/filtrosarticulos.h"
#include "export/filtrosclientes.h"

#include <gtest/gtest.h>

namespace trivanta::exportacion {
namespace {

using enum EntidadArticulos;

// Period condition carried by every ARTICULOS filter: a row qualifies if either its creation or
// its modification date, passed through F_STRIPTIME, lies between the two date parameters.
const std::string kFechas =
    "((F_STRIPTIME(ARTICULOS.FECHAALTA) BETWEEN F_STRIPTIME(:ParFecha1) AND "
    "F_STRIPTIME(:ParFecha2)) "
    "OR (F_STRIPTIME(ARTICULOS.FECHAMODIFICACION) BETWEEN F_STRIPTIME(:ParFecha1) AND "
    "F_STRIPTIME(:ParFecha2))) ";
// Join added whenever a family-level range applies; the Articulos test shows it appears only once
// even when two ranges need it.
const std::string kUnionFamilias = "LEFT OUTER JOIN FAMILIASARTICULOS\r\nON (ARTICULOS.FAMILIA = "
                                   "FAMILIASARTICULOS.IDFAMILIASARTICULOS)\r\n";

// Builds a filter set from (entity, desde, hasta) triples, each stored as a Rango with its first
// field false; an empty code leaves that end open, as the "solo hasta" case shows.
FiltrosArticulos
con(std::initializer_list<std::tuple<EntidadArticulos, std::string, std::string>> rangos)
{
    FiltrosArticulos filtros;
    for (const auto &[entidad, desde, hasta] : rangos) {
        filtros[entidad] = Rango{false, desde, hasta};
    }
    return filtros;
}

TEST(FiltrosArticulos, TablasSencillas)
{
    struct Caso
    {
        const char *nombre;
        std::string tabla;
        FiltrosArticulos filtros;
        std::string filtro;
    };
    // Simple tables start with WHERE (1=1) so each condition can be appended as AND (...). A range
    // for another entity is ignored, a double quote inside a code is doubled in the literal, and
    // the groups condition uses the mixed-case GruposFamilias prefix.
    const std::vector<Caso> casos = {
        {"sin filtros", "MARCAS", {}, "WHERE (1=1) "},
        {"actividades", "ACTIVIDADESARTICULOS", con({{Actividades, "A", "L"}}),
         "WHERE (1=1) AND (ACTIVIDADESARTICULOS.CODIGO >= \"A\") AND (ACTIVIDADESARTICULOS.CODIGO "
         "<= \"L\") "},
        {"grupos con su nombre de tabla", "GRUPOSFAMILIAS", con({{GruposFamilias, "D", ""}}),
         "WHERE (1=1) AND (GruposFamilias.CODIGO >= \"D\") "},
        {"solo hasta", "GAMAS", con({{Gamas, "", "ECO"}}),
         "WHERE (1=1) AND (GAMAS.CODIGO <= \"ECO\") "},
        {"código con comillas", "TARIFAS", con({{Tarifas, "A\"B", ""}}),
         "WHERE (1=1) AND (TARIFAS.CODIGO >= \"A\"\"B\") "},
        {"un filtro ajeno no cuenta", "FABRICANTES", con({{Marcas, "A", "Z"}}), "WHERE (1=1) "},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const FiltroTabla filtro = filtroArticulos(caso.tabla, caso.filtros);
        EXPECT_EQ(filtro.filtro, caso.filtro);
        // Simple tables sort by their ID<table> column after a CRLF; for MARCAS this gives ORDER
        // BY MARCAS.IDMARCAS.
        EXPECT_EQ(filtro.orden, "\r\nORDER BY " + caso.tabla + ".ID" + caso.tabla);
    }
}

TEST(FiltrosArticulos, Articulos)
{
    struct Caso
    {
        const char *nombre;
        FiltrosArticulos filtros;
        std::string filtro;
    };
    // With no ranges, ARTICULOS gets only the period and no (1=1). Family-level ranges put their
    // joins first and the period last, while a range on article codes is appended after the
    // period. The expected text keeps a double space after one LEFT OUTER JOIN, so any change in
    // spacing breaks the match.
    const std::vector<Caso> casos = {
        {"solo el periodo", {}, "WHERE " + kFechas},
        {"actividades y grupos unen familias una vez",
         con({{Actividades, "ALIM", "ALIM"}, {GruposFamilias, "DESP", "DESP"}}),
         kUnionFamilias +
             "LEFT OUTER JOIN  ACTIVIDADESARTICULOS\r\nON "
             "(ACTIVIDADESARTICULOS.IDACTIVIDADESARTICULOS = "
             "FAMILIASARTICULOS.ACTIVIDAD)\r\n"
             "LEFT OUTER JOIN GRUPOSFAMILIAS\r\nON (FAMILIASARTICULOS.GRUPOFAMILIA = "
             "GRUPOSFAMILIAS.IDGRUPOSFAMILIAS)\r\n"
             "WHERE (1=1) AND (ACTIVIDADESARTICULOS.CODIGO >= \"ALIM\") AND "
             "(ACTIVIDADESARTICULOS.CODIGO "
             "<= \"ALIM\") AND (GruposFamilias.CODIGO >= \"DESP\") AND (GruposFamilias.CODIGO <= "
             "\"DESP\") "
             "AND " +
             kFechas},
        {"tipos de IVA", con({{TiposIVA, "10", "21"}}),
         "LEFT OUTER JOIN TABLAIVA\r\nON (ARTICULOS.IVA = TABLAIVA.IDTABLAIVA)\r\n"
         "WHERE (1=1) AND (TABLAIVA.CODIGO >= \"10\") AND (TABLAIVA.CODIGO <= \"21\") AND " +
             kFechas},
        {"códigos de artículo", con({{Articulos, "ACE", "AZU"}}),
         "WHERE " + kFechas +
             "AND (ARTICULOS.CODIGO >= \"ACE\") AND (ARTICULOS.CODIGO <= \"AZU\") "},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const FiltroTabla filtro = filtroArticulos("ARTICULOS", caso.filtros);
        EXPECT_EQ(filtro.filtro, caso.filtro);
        // ARTICULOS always sorts by ESARTICULOPUNTOVERDE descending, then by id.
        EXPECT_EQ(filtro.orden,
                  "\r\nORDER BY ARTICULOS.ESARTICULOPUNTOVERDE DESC, ARTICULOS.IDARTICULOS");
    }
}

TEST(FiltrosArticulos, PreciosEIntervalos)
{
    // Brands open at the top end, tariffs pinned to one code, and intervals from 1 to 47.
    const FiltrosArticulos filtros =
        con({{Marcas, "OLIV", ""}, {Tarifas, "MAY", "MAY"}, {Intervalos, "1", "47"}});
    // TARIFASARTICULOS joins Articulos, MARCAS and Tarifas and puts the period before the range
    // conditions; the interval table reuses this whole text behind one more join.
    const std::string comun =
        "LEFT OUTER JOIN Articulos\r\nON (TARIFASARTICULOS.Articulo = ARTICULOS.IdArticulos)\r\n"
        "LEFT OUTER JOIN MARCAS\r\nON (ARTICULOS.MARCA = MARCAS.IDMARCAS)\r\n"
        "LEFT OUTER JOIN Tarifas\r\nON (TARIFASARTICULOS.Tarifa = TARIFAS.IdTarifas)\r\n"
        "WHERE (1=1) AND " +
        kFechas +
        "AND (MARCAS.CODIGO >= \"OLIV\") AND (TARIFAS.CODIGO >= \"MAY\") AND (TARIFAS.CODIGO <= "
        "\"MAY\") ";
    EXPECT_EQ(filtroArticulos("TARIFASARTICULOS", filtros).filtro, comun);
    EXPECT_EQ(filtroArticulos("TARIFASARTICULOS", filtros).orden,
              "\r\nORDER BY TARIFASARTICULOS.IDTARIFASARTICULOS");
    const FiltroTabla intervalos = filtroArticulos("INTERVALOSTARIFASARTICULOS", filtros);
    // The interval range compares Desde with the lower code and Hasta with the upper one, both as
    // quoted strings.
    EXPECT_EQ(intervalos.filtro,
              "LEFT OUTER JOIN TarifasArticulos\r\nON (INTERVALOSTARIFASARTICULOS.TarifaArticulo = "
              "TARIFASARTICULOS.IdTarifasArticulos)\r\n" +
                  comun +
                  "AND (INTERVALOSTARIFASARTICULOS.Desde >= \"1\") AND "
                  "(INTERVALOSTARIFASARTICULOS.Hasta <= \"47\") ");
    // The expected ORDER BY has no space after its first comma, so the generated text must match
    // that exactly.
    EXPECT_EQ(intervalos.orden,
              "\r\nORDER BY INTERVALOSTARIFASARTICULOS.TARIFAARTICULO,INTERVALOSTARIFASARTICULOS."
              "DESDE, INTERVALOSTARIFASARTICULOS.HASTA");
}

TEST(FiltrosClientes, Casos)
{
    using enum EntidadClientes;
    // The same triple-to-filters helper as con above, but for client entities.
    const auto con =
        [](std::initializer_list<std::tuple<EntidadClientes, std::string, std::string>> rangos) {
            FiltrosClientes filtros;
            for (const auto &[entidad, desde, hasta] : rangos) {
                filtros[entidad] = Rango{false, desde, hasta};
            }
            return filtros;
        };
    struct Caso
    {
        const char *nombre;
        std::string tabla;
        FiltrosClientes filtros;
        std::string filtro;
    };
    // Unlike articles, a client filter with no ranges is an empty string. Ranges on related tables
    // add a LEFT OUTER JOIN before the WHERE, and the last case expects the Rutas join before
    // AgentesVenta while the conditions list agents first.
    const std::vector<Caso> casos = {
        {"todo marcado", "CLIENTES", {}, ""},
        {"códigos postales solos", "CLIENTES", con({{CodigoPostal, "28000", "28999"}}),
         "WHERE (1=1) AND (Clientes.CODIGOPOSTAL >= \"28000\") AND (Clientes.CODIGOPOSTAL <= "
         "\"28999\") "},
        {"bancos en su tabla", "BANCOS", con({{Bancos, "C", "S"}}),
         "WHERE (1=1) AND (Bancos.CODIGO >= \"C\") AND (Bancos.CODIGO <= \"S\") "},
        {"regímenes en su tabla", "REGIMENESIVA", con({{RegimenesIVA, "GEN", ""}}),
         "WHERE (1=1) AND (REGIMENESIVA.CODIGO >= \"GEN\") "},
        {"bancos limitan clientes", "CLIENTES", con({{Bancos, "SANT", "SANT"}}),
         "LEFT OUTER JOIN Bancos\r\nON (Clientes.BancoRemesa = Bancos.IdBancos)\r\n"
         "WHERE (1=1) AND (Bancos.CODIGO >= \"SANT\") AND (Bancos.CODIGO <= \"SANT\") "},
        {"agentes después de rutas", "CLIENTES",
         con({{Agentes, "MPE", ""}, {Rutas, "R1", ""}, {Clientes, "0000001", ""}}),
         "LEFT OUTER JOIN Rutas\r\nON (Clientes.Ruta = Rutas.IdRutas)\r\n"
         "LEFT OUTER JOIN AgentesVenta\r\nON (Clientes.AgenteVenta = "
         "AgentesVenta.IdAgentesVenta)\r\n"
         "WHERE (1=1) AND (AgentesVenta.CODIGO >= \"MPE\") AND (Rutas.CODIGO >= \"R1\") "
         "AND (Clientes.CODIGO >= \"0000001\") "},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const FiltroTabla filtro = filtroClientes(caso.tabla, caso.filtros);
        EXPECT_EQ(filtro.filtro, caso.filtro);
        EXPECT_EQ(filtro.orden, "\r\nORDER BY " + caso.tabla + ".ID" + caso.tabla);
    }
}

// From a final moment at 10:00, a fortnight keeps the time and steps back 15 days (31 to 16).
// Month, quarter and half-year give midnight one, three and six months back, clamped to the
// month's end: one month before March 31 gives February 29. Especificar returns the final moment
// unchanged.
TEST(Periodos, FechasDesdeElFinal)
{
    using namespace std::chrono;
    const FechaHora final = FechaHora{local_days{year{2024} / 3 / 31}} + hours{10};
    EXPECT_EQ(fechaInicialPeriodo(Periodo::Quincena, final),
              FechaHora{local_days{year{2024} / 3 / 16}} + hours{10});
    EXPECT_EQ(fechaInicialPeriodo(Periodo::Mes, final), FechaHora{local_days{year{2024} / 2 / 29}});
    EXPECT_EQ(fechaInicialPeriodo(Periodo::Trimestre, final),
              FechaHora{local_days{year{2023} / 12 / 31}});
    EXPECT_EQ(fechaInicialPeriodo(Periodo::Semestre, final),
              FechaHora{local_days{year{2023} / 9 / 30}});
    EXPECT_EQ(fechaInicialPeriodo(Periodo::Especificar, final), final);
}

// Codes are not compared as plain text: 9 to 10 is accepted although "9" sorts after "10" as a
// string. With the first field true, B to A is not reported as inverted.
TEST(Rangos, Invertidos)
{
    EXPECT_TRUE(rangoInvertido(Rango{false, "B", "A"}));
    EXPECT_FALSE(rangoInvertido(Rango{true, "B", "A"}));
    EXPECT_FALSE(rangoInvertido(Rango{false, "9", "10"}));
    EXPECT_TRUE(rangoInvertido(Rango{false, "10", "9"}));
    EXPECT_FALSE(rangoInvertido(Rango{false, "", "A"}));
}

} // namespace
} // namespace trivanta::exportacion
