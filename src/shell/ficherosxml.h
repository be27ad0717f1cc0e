#pragma once

#include "shell/mensajes.h"

#include <string>

namespace trivanta::shell {

// Deletes the data-packet files (".xml", any case) of a folder; each one that cannot be deleted
// is reported with a warning and the others go on.
void BorrarFicherosXML(const std::string &carpeta, Mensajes &mensajes);

} // namespace trivanta::shell
