/*
 * Checks the sample database that BaseDatosPrueba builds from either template, reading it through
 * an Observador opened on its path. The demo and empty templates differ in company and client
 * counts. Both share the currencies, the SYSDBA user, the first company's name and the unique
 * client indexes. Further tests call the database's own functions and confirm that the price
 * triggers filled the tariff tables.
 */
#include "soporte/basedatosprueba.h"
#include "soporte/consultas.h"

#include <gtest/gtest.h>

namespace trivanta::db {
namespace {

using pruebas::BaseDatosPrueba;
using pruebas::Observador;
using pruebas::Plantilla;

TEST(BaseDatosEjemplo, LasDosPlantillas)
{
    struct Caso
    {
        const char *nombre;
        Plantilla plantilla;
        std::int64_t empresas;
        std::int64_t clientes;
        std::int64_t monedas;
    };
    // The demo template holds two companies and six clients; the empty one still has one company
    // and the same three currencies.
    const std::vector<Caso> casos = {{"con datos de demostración", Plantilla::Demo, 2, 6, 3},
                                     {"sin datos", Plantilla::Vacia, 1, 0, 3}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        BaseDatosPrueba bd(caso.plantilla);
        Observador base(bd.ruta());
        EXPECT_EQ(base.entero("SELECT COUNT(*) FROM EMPRESAS"), caso.empresas);
        EXPECT_EQ(base.entero("SELECT COUNT(*) FROM CLIENTES"), caso.clientes);
        EXPECT_EQ(base.entero("SELECT COUNT(*) FROM MONEDAS"), caso.monedas);
        EXPECT_EQ(base.entero("SELECT COUNT(*) FROM USUARIOS WHERE USUARIO = 'SYSDBA'"), 1);
        EXPECT_EQ(aTexto(base.valor("SELECT NOMBRE FROM EMPRESAS WHERE IDEMPRESAS = 1")),
                  "Distribuciones Peñalara, S.L.");
        // Four unique indexes named from IDXCLIENTES must exist in both templates; duplicates on
        // these same index names get client-specific texts in the error-text tests.
        EXPECT_EQ(base.entero("SELECT COUNT(*) FROM RDB$INDICES "
                              "WHERE RDB$INDEX_NAME STARTING WITH 'IDXCLIENTES' "
                              "AND RDB$UNIQUE_FLAG = 1"),
                  4);
    }
}

TEST(BaseDatosEjemplo, FuncionesDeLaBase)
{
    BaseDatosPrueba bd(Plantilla::Vacia);
    Observador base(bd.ruta());
    using namespace std::chrono;
    // F_STRIPTIME keeps the date and drops the time of day, so 13:14:15 becomes midnight of the
    // same day; a NULL argument stays NULL.
    EXPECT_EQ(base.valor("SELECT F_STRIPTIME(CAST('2026-03-04 13:14:15' AS TIMESTAMP)) "
                         "FROM RDB$DATABASE"),
              Valor(FechaHora{local_days{year{2026} / 3 / 4}}));
    EXPECT_TRUE(esNulo(base.valor("SELECT F_STRIPTIME(NULL) FROM RDB$DATABASE")));
    // f_fixedPoint rounds to the given number of decimals: 2.345678 at 2 gives 2.35.
    EXPECT_EQ(aDoble(base.valor("SELECT f_fixedPoint(2.345678, 2) FROM RDB$DATABASE")), 2.35);
    // f_TopeIntervalo gives the HASTA value that the next test uses to find each price's top
    // interval.
    EXPECT_EQ(aDoble(base.valor("SELECT f_TopeIntervalo() FROM RDB$DATABASE")), 999999999.0);
}

TEST(BaseDatosEjemplo, LosTriggersDePreciosDejanHuella)
{
    BaseDatosPrueba bd;
    Observador base(bd.ruta());
    // Every demo article has a price in each tariff of its group, each with its top interval.
    EXPECT_EQ(base.entero("SELECT COUNT(*) FROM TARIFASARTICULOS"), 14);
    // Each of the 14 tariff prices has exactly one interval ending at that top value.
    EXPECT_EQ(base.entero("SELECT COUNT(*) FROM INTERVALOSTARIFASARTICULOS "
                          "WHERE HASTA = f_TopeIntervalo()"),
              14);
    // Article 3 in tariff 1 reaches its price of 6.95 through the join from its tariff row to its
    // top interval.
    EXPECT_EQ(
        aDoble(base.valor("SELECT I.PRECIO FROM INTERVALOSTARIFASARTICULOS I "
                          "JOIN TARIFASARTICULOS T ON T.IDTARIFASARTICULOS = I.TARIFAARTICULO "
                          "WHERE T.TARIFA = 1 AND T.ARTICULO = 3 AND I.HASTA = f_TopeIntervalo()")),
        6.95);
}

} // namespace
} // namespace trivanta::db
