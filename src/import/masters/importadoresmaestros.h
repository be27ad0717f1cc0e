#pragma once

#include "import/engine/motorimportacion.h"

namespace trivanta::importacion {

// Puts the master data importers (articles, prices, clients, suppliers, addresses, series)
// in the engine's table.
void registrarImportadoresMaestros(Importadores &importadores);

} // namespace trivanta::importacion
