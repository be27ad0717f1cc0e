/*
 * Tests convertirParametrosNombrados, which replaces each :name with ? and returns the names
 * upper-cased, one per occurrence, in order of appearance. A colon inside single- or double-quoted
 * literals or comments is left as it is, and so is a colon not followed by a name. literalSql is
 * tested for quoting values as double-quoted literals.
 */
#include "db/parametrosnombrados.h"

#include <gtest/gtest.h>

namespace trivanta::db {
namespace {

TEST(ParametrosNombrados, ConvierteNombresEnPosiciones)
{
    struct Caso
    {
        const char *nombre;
        std::string sql;
        std::string texto;
        std::vector<std::string> nombres;
    };
    // Names may contain $, digits and _ and are upper-cased, so :A$1_b becomes A$1_B; an unclosed
    // literal runs to the end of the text, so the colon inside it is left untouched.
    const std::vector<Caso> casos = {
        {"simple", "SELECT * FROM T WHERE ID = :ParId", "SELECT * FROM T WHERE ID = ?", {"PARID"}},
        {"mismo nombre dos veces",
         "UPDATE T SET A = :X WHERE (B = :x)",
         "UPDATE T SET A = ? WHERE (B = ?)",
         {"X", "X"}},
        {"pegado a paréntesis",
         "WHERE (RD.DIRECCIONENVIO = :ParDir)AND(RD.PRINCIPAL = 1)",
         "WHERE (RD.DIRECCIONENVIO = ?)AND(RD.PRINCIPAL = 1)",
         {"PARDIR"}},
        {"comillas dobles de dialecto 1",
         "WHERE C = \"a:b\" AND D = :P",
         "WHERE C = \"a:b\" AND D = ?",
         {"P"}},
        {"comilla doblada dentro del literal",
         "WHERE C = 'It''s :no' AND D = :Si",
         "WHERE C = 'It''s :no' AND D = ?",
         {"SI"}},
        {"comentario de línea",
         "SELECT 1 -- :nada\nFROM T WHERE A = :A",
         "SELECT 1 -- :nada\nFROM T WHERE A = ?",
         {"A"}},
        {"comentario de bloque",
         "SELECT /* :nada */ A FROM T WHERE A = :A$1_b",
         "SELECT /* :nada */ A FROM T WHERE A = ?",
         {"A$1_B"}},
        {"dos puntos sueltos", "SELECT a : b FROM T", "SELECT a : b FROM T", {}},
        {"literal sin cerrar", "WHERE C = \":x", "WHERE C = \":x", {}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const SqlPosicional resultado = convertirParametrosNombrados(caso.sql);
        EXPECT_EQ(resultado.texto, caso.texto);
        EXPECT_EQ(resultado.nombres, caso.nombres);
    }
}

// literalSql wraps the text in double quotes and doubles every double quote inside, so a quote in
// the value cannot end the literal; empty input gives just the two quotes.
TEST(ParametrosNombrados, LiteralDeDialectoUno)
{
    EXPECT_EQ(literalSql("abc"), "\"abc\"");
    EXPECT_EQ(literalSql("A\" OR 1=1 --"), "\"A\"\" OR 1=1 --\"");
    EXPECT_EQ(literalSql(""), "\"\"");
}

} // namespace
} // namespace trivanta::db
