#pragma once

#include <string>

namespace trivanta {

// Writes one line to "Traspaso.log" in the folder (Windows-1252, CR LF). With reescribir the
// file is created or emptied first; without it the line is appended to an existing file only.
// Never fails: a line that cannot be written is lost.
void EscribirLog(const std::string &carpeta, const std::string &linea, bool reescribir);

} // namespace trivanta
