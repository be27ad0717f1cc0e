/*
 * Checks that BuscarIdNuevo's binary search agrees with BuscarIdNuevoSecuencial's linear search on
 * sorted lists. It covers the first, last, middle and absent identifiers and the empty list, where
 * both give a null Valor. An entry holding 0 for a failed record returns 0, not null. Only the
 * sequential search is checked on an unsorted list.
 */
#include "import/engine/tregistroids.h"

#include <gtest/gtest.h>

namespace trivanta::importacion {
namespace {

struct CasoBusqueda
{
    TRegistroIDs lista;
    std::int64_t idOrigen;
    Valor esperado;
};

TEST(BuscarIdNuevo, EncuentraPorBusquedaBinariaYDaNuloSinCoincidencia)
{
    const TRegistroIDs una{{5, 50, 1}};
    const TRegistroIDs varias{{2, 20, 5}, {4, 0, 5}, {7, 70, 5}, {9, 90, 5}, {12, 120, 5}};
    const std::vector<CasoBusqueda> casos{
        {{}, 5, Valor{}},
        {una, 5, std::int64_t{50}},
        {una, 3, Valor{}},
        {una, 8, Valor{}},
        {una, 0, Valor{}},
        {varias, 2, std::int64_t{20}},
        {varias, 12, std::int64_t{120}},
        {varias, 9, std::int64_t{90}},
        // A record that failed keeps its entry with 0, which is not the same as no entry.
        {varias, 4, std::int64_t{0}},
        {varias, 8, Valor{}},
        {varias, 13, Valor{}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE("IdOrigen " + std::to_string(caso.idOrigen));
        EXPECT_EQ(BuscarIdNuevo(caso.lista, caso.idOrigen), caso.esperado);
        EXPECT_EQ(BuscarIdNuevoSecuencial(caso.lista, caso.idOrigen), caso.esperado);
    }
}

TEST(BuscarIdNuevoSecuencial, EncuentraEnUnaListaSinOrdenar)
{
    // Not sorted, so only the linear search is expected to find these.
    const TRegistroIDs desordenada{{9, 90, 3}, {2, 20, 3}, {7, 70, 3}};
    EXPECT_EQ(BuscarIdNuevoSecuencial(desordenada, 2), Valor{std::int64_t{20}});
    EXPECT_EQ(BuscarIdNuevoSecuencial(desordenada, 7), Valor{std::int64_t{70}});
}

} // namespace
} // namespace trivanta::importacion
