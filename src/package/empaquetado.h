#pragma once

#include "package/progresozip.h"
#include "shell/mensajes.h"

#include <string>

namespace trivanta::paquete {

enum class TipoExportacion
{
    Articulos,
    Clientes
};

// Packs the data-packet files of the kind's table list that exist in the package's folder into
// the package, and deletes them once the package is complete. False, with the reason shown,
// when something could not be packed; a previous package is then left as it was.
bool ComprimirExportacion(const std::string &rutaPaquete, TipoExportacion tipo,
                          shell::Mensajes &mensajes, ObservadorProgresoZIP *observador = nullptr);

// Unpacks every entry of the package into its folder (double quotes around the path are
// ignored). False, with the reason shown, when the package is missing, unreadable or hostile.
bool DescomprimirPaquete(const std::string &rutaPaquete, shell::Mensajes &mensajes,
                         ObservadorProgresoZIP *observador = nullptr);

} // namespace trivanta::paquete
