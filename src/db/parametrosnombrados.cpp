/*
 * Rewrites ":name" parameters as positional "?" markers and keeps the names in order of
 * appearance, while literals and comments are copied untouched. literalSql makes a double-quoted
 * literal from any text.
 */
#include "parametrosnombrados.h"

#include "shell/nombres.h"

#include <cctype>

namespace trivanta::db {
namespace {

bool esLetraDeNombre(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '$';
}

// Index just past the literal or comment that starts at i, or i when none starts there.
std::size_t saltarLiteralOComentario(std::string_view sql, std::size_t i)
{
    const char c = sql[i];
    if (c == '\'' || c == '"') {
        std::size_t j = i + 1;
        while (j < sql.size()) {
            if (sql[j] == c) {
                // A doubled quote is an escaped quote inside the literal, so 'it''s' is skipped
                // whole.
                if (j + 1 < sql.size() && sql[j + 1] == c) {
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
        // An unterminated literal runs to the end of the text.
        return sql.size();
    }
    if (sql.substr(i, 2) == "--") {
        const std::size_t fin = sql.find('\n', i);
        // A line comment ends before the newline, which is then copied as an ordinary character.
        return fin == std::string_view::npos ? sql.size() : fin;
    }
    if (sql.substr(i, 2) == "/*") {
        const std::size_t fin = sql.find("*/", i + 2);
        return fin == std::string_view::npos ? sql.size() : fin + 2;
    }
    return i;
}

} // namespace

SqlPosicional convertirParametrosNombrados(std::string_view sql)
{
    SqlPosicional resultado;
    resultado.texto.reserve(sql.size());
    std::size_t i = 0;
    while (i < sql.size()) {
        const std::size_t saltado = saltarLiteralOComentario(sql, i);
        if (saltado != i) {
            resultado.texto.append(sql.substr(i, saltado - i));
            i = saltado;
            continue;
        }
        // A colon not followed by a name character is copied as it is.
        if (sql[i] == ':' && i + 1 < sql.size() && esLetraDeNombre(sql[i + 1])) {
            std::size_t fin = i + 1;
            while (fin < sql.size() && esLetraDeNombre(sql[fin])) {
                ++fin;
            }
            // A repeated name gets one "?" and one entry each time, so "A=:ID OR B=:ID" gives "A=?
            // OR B=?" with names ID, ID.
            resultado.nombres.push_back(enMayusculas(sql.substr(i + 1, fin - i - 1)));
            resultado.texto += '?';
            i = fin;
            continue;
        }
        resultado.texto += sql[i];
        ++i;
    }
    return resultado;
}

std::string literalSql(std::string_view texto)
{
    std::string literal = "\"";
    for (const char c : texto) {
        literal += c;
        // Doubling escapes the quote, so ab"c becomes "ab""c".
        if (c == '"') {
            literal += '"';
        }
    }
    literal += '"';
    return literal;
}

} // namespace trivanta::db
