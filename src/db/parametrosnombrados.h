#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trivanta::db {

// A statement with ":Nombre" parameters rewritten into the positional "?" the server takes.
struct SqlPosicional
{
    std::string texto;
    // Upper-case name of each "?" in order; a name used twice appears twice.
    std::vector<std::string> nombres;
};

// A colon inside a quoted literal (single or double quotes, the quote doubled to escape it) or
// inside a comment is left alone.
SqlPosicional convertirParametrosNombrados(std::string_view sql);

// A dialect-1 text literal: the text between double quotes, a double quote inside doubled.
std::string literalSql(std::string_view texto);

} // namespace trivanta::db
