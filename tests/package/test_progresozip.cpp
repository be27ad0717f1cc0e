/*
 * Checks how ProgresoZIP turns per-file percentages into one overall total. Each file gets an
 * equal integer share of 100, and a partial advance adds that fraction of the share. The last file
 * closes at exactly 100. While decompressing, a repeated value counts once, and zero files does
 * not divide.
 */
#include "package/progresozip.h"

#include <gtest/gtest.h>

namespace trivanta::paquete {
namespace {

TEST(ProgresoZIP, OnceFicherosAvanzanNueveCadaUnoYTerminanEnCien)
{
    ProgresoZIP progreso;
    progreso.preparar(ModoZIP::Comprimir, 11);
    for (int fichero = 1; fichero <= 11; ++fichero) {
        SCOPED_TRACE(fichero);
        progreso.avance(50);
        EXPECT_EQ(progreso.parcial(), 50);
        // With 11 files each share is 100/11 = 9, so half a file adds 4; the third file at 50
        // reads 9*2+4 = 22.
        EXPECT_EQ(progreso.total(), 9 * (fichero - 1) + 4);
        progreso.avance(100);
        // The shares only add up to 99, so finishing the last file forces the total to 100.
        EXPECT_EQ(progreso.total(), fichero < 11 ? 9 * fichero : 100);
    }
}

TEST(ProgresoZIP, AlDescomprimirLosValoresRepetidosNoCuentan)
{
    ProgresoZIP progreso;
    progreso.preparar(ModoZIP::Descomprimir, 2);
    progreso.avance(30);
    progreso.avance(30);
    // Two files give a share of 50 each; the repeated 30 counts once, so 30% of 50 gives 15.
    EXPECT_EQ(progreso.total(), 15);
    progreso.avance(100);
    EXPECT_EQ(progreso.total(), 50);
    progreso.avance(40);
    // The second file starts at 50, and 40% of its share adds 20.
    EXPECT_EQ(progreso.total(), 70);
    progreso.avance(100);
    EXPECT_EQ(progreso.total(), 100);
}

TEST(ProgresoZIP, SinFicherosNoDivide)
{
    ProgresoZIP progreso;
    progreso.preparar(ModoZIP::Comprimir, 0);
    progreso.avance(100);
    EXPECT_EQ(progreso.total(), 100);
}

} // namespace
} // namespace trivanta::paquete
