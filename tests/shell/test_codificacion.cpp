/*
 * Checks conversion between UTF-8 and the Windows-1252 code page in both directions, on Spanish
 * letters, the range of that page outside Latin-1, and empty text. It also checks that unassigned
 * bytes survive a round trip. Characters the page lacks and malformed UTF-8 must raise Error.
 */
#include "shell/codificacion.h"
#include "shell/error.h"

#include <gtest/gtest.h>

namespace trivanta {
namespace {

TEST(Codificacion, IdaYVueltaDeTextoEspanol)
{
    struct Caso
    {
        const char *nombre;
        std::string utf8;
        std::string bytes;
    };
    const std::vector<Caso> casos = {
        {"ascii", "CODIGO 12", "CODIGO 12"},
        {"acentos y eñe", "Peñalara á ü º",
         "Pe\xF1"
         "alara \xE1 \xFC \xBA"},
        {"tramo propio de Windows", "€ … “x”", "\x80 \x85 \x93x\x94"},
        {"vacío", "", ""},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Each case must convert exactly both ways, so the table doubles as the expected result
        // for both functions.
        EXPECT_EQ(aWindows1252(caso.utf8), caso.bytes);
        EXPECT_EQ(desdeWindows1252(caso.bytes), caso.utf8);
    }
}

TEST(Codificacion, BytesSinAsignarSobrevivenLaIdaYVuelta)
{
    // These bytes have no character in the page, yet converting them to UTF-8 and back must return
    // them unchanged.
    const std::string bytes = "\x81\x8D\x8F\x90\x9D";
    EXPECT_EQ(aWindows1252(desdeWindows1252(bytes)), bytes);
}

TEST(Codificacion, RechazaLoQueLaPaginaNoTiene)
{
    // Ω has no byte in the page, so conversion throws rather than substituting anything.
    EXPECT_THROW(aWindows1252("Ω"), Error);
    EXPECT_THROW(aWindows1252("\xC3"), Error); // truncated sequence
    EXPECT_THROW(aWindows1252("a\xFF"
                              "b"),
                 Error); // not UTF-8 at all
}

} // namespace
} // namespace trivanta
