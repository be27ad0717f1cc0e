/*
 * Tests the text forms used for values in the data packet: doubles, moments by field type, and
 * escaped text in Windows-1252. Each is written with an anyadir function, and doubles and moments
 * are read back with the matching leer function.
 */
#include "package/formatovalor.h"

#include <gtest/gtest.h>

namespace trivanta::paquete {
namespace {

using namespace std::chrono;

// Doubles take their shortest text of at most 16 significant digits. An E exponent appears below
// 0.0001 and for large values such as 1234567890123456, while 123456789012345 stays plain. Reading
// back must agree within a relative 1e-15, exactly for zero.
TEST(FormatoValor, NumerosRealesEnSuFormaMasCorta)
{
    struct Caso
    {
        double valor;
        const char *texto;
    };
    const std::vector<Caso> casos = {
        {12.5, "12.5"},
        {0, "0"},
        {-3, "-3"},
        {0.1, "0.1"},
        {100, "100"},
        {1234567.125, "1234567.125"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {-1.5e-7, "-1.5E-7"},
        {1e20, "1E20"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.234567890123456E15"},
        {1.0 / 3, "0.3333333333333333"},
        {2.0 / 3, "0.6666666666666666"},
        // Exact only with 17 digits: the format stops at 16.
        {0.1 + 0.2, "0.3"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.texto);
        std::string texto;
        anyadirDoble(texto, caso.valor);
        EXPECT_EQ(texto, caso.texto);
        const auto leido = leerDoble(texto);
        ASSERT_TRUE(leido);
        EXPECT_NEAR(*leido, caso.valor, std::abs(caso.valor) * 1e-15);
    }
    // Passing false forces plain digits even for 1E20.
    std::string fijo;
    anyadirDoble(fijo, 1e20, false);
    EXPECT_EQ(fijo, "100000000000000000000");
}

// Exact equality here, not a tolerance.
TEST(FormatoValor, ValoresDeFuncionesReales)
{
    // Every double written must read back exactly whenever 16 digits suffice.
    for (const double valor : {4.35, 1e-300, 6.02214076e23, 21.0 / 100, -987654.321}) {
        std::string texto;
        anyadirDoble(texto, valor);
        SCOPED_TRACE(texto);
        EXPECT_EQ(*leerDoble(texto), valor);
    }
}

// A DateTime at midnight drops its time part; otherwise seconds and milliseconds are written
// together as five digits. Date keeps only the day, so 09:00 is lost and that case is not read
// back. Time is anchored on 1899-12-30.
TEST(FormatoValor, Momentos)
{
    const FechaHora medianoche{local_days{year{2026} / 3 / 4}};
    struct Caso
    {
        const char *nombre;
        FechaHora momento;
        TipoCampo tipo;
        const char *texto;
    };
    const std::vector<Caso> casos = {
        {"medianoche", medianoche, TipoCampo::DateTime, "20260304"},
        {"con hora", medianoche + hours{10} + minutes{30} + seconds{5}, TipoCampo::DateTime,
         "20260304T10:30:05000"},
        {"con milisegundos", medianoche + hours{15} + minutes{8} + seconds{5} + milliseconds{123},
         TipoCampo::SQLDateTime, "20260304T15:08:05123"},
        {"solo fecha", medianoche + hours{9}, TipoCampo::Date, "20260304"},
        {"solo hora", FechaHora{local_days{year{1899} / 12 / 30}} + hours{23} + minutes{59},
         TipoCampo::Time, "23:59:00000"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        std::string texto;
        anyadirMomento(texto, caso.momento, caso.tipo);
        EXPECT_EQ(texto, caso.texto);
        if (caso.tipo != TipoCampo::Date) {
            EXPECT_EQ(leerMomento(texto, caso.tipo), caso.momento);
        }
    }
    // Reading also accepts a time without milliseconds. It rejects a seven-digit date, month 13, a
    // wrong separator, a time without colons, letters and empty text.
    EXPECT_EQ(leerMomento("20260304T10:30:05", TipoCampo::DateTime),
              medianoche + hours{10} + minutes{30} + seconds{5});
    for (const char *malo :
         {"2026034", "20261304", "20260304X10:30:05000", "20260304T1030", "abcdefgh", ""}) {
        SCOPED_TRACE(malo);
        EXPECT_FALSE(leerMomento(malo, TipoCampo::DateTime));
    }
}

// Same escapes as the golden packet: five named entities, three-digit references for CR, LF, tab
// and backslash, and non-ASCII letters as single Windows-1252 bytes.
TEST(FormatoValor, TextoEscapadoEnWindows1252)
{
    std::string texto;
    anyadirTextoEscapado(texto, "<a & b> \"c\" 'd'\r\n\t\\ Peñalara €");
    EXPECT_EQ(texto, "&lt;a &amp; b&gt; &quot;c&quot; &apos;d&apos;&#013;&#010;&#009;&#092; "
                     "Pe\xF1"
                     "alara \x80");
}

} // namespace
} // namespace trivanta::paquete
