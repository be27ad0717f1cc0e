#pragma once

#include <string>
#include <string_view>

namespace trivanta {

// The program works in UTF-8; the database connection, the data-packet files and the log speak
// the single-byte Windows Western code page. These two functions are the only crossing.

// Throws Error when the text is not valid UTF-8 or holds a character the code page lacks.
std::string aWindows1252(std::string_view utf8);

// For text that must not be lost for one odd character (the transfer log): what the code
// page lacks becomes '?'.
std::string aWindows1252Aproximado(std::string_view utf8);

// Every byte has a meaning, so this never fails (the five bytes Windows leaves unassigned map to
// the C1 controls of the same number, which keeps a round trip exact).
std::string desdeWindows1252(std::string_view bytes);

} // namespace trivanta
