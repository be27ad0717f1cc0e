#pragma once

#include "shell/mensajes.h"

#include <string>

namespace trivanta::app {

// One string of the program's version block ("FileDescription", "FileVersion", "Comments"),
// compiled into the program. An absent name gives empty text after a message.
std::string LeerInfoVersion(const std::string &nombre, shell::Mensajes &mensajes);

// "  " + FileDescription + " Versión " + FileVersion.
std::string tituloConVersion(shell::Mensajes &mensajes);
// "Versión Programa: 1.0 de Diciembre 2026" and "Versión B.D. : 22.2".
std::string lineaVersionPrograma(shell::Mensajes &mensajes);
std::string lineaVersionBaseDatos(shell::Mensajes &mensajes);

} // namespace trivanta::app
