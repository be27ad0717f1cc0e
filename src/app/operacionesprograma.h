#pragma once

#include "app/operaciones.h"
#include "shell/ventanas/tformiodatosqmsql.h"

namespace trivanta::app {

// The transfer operations this program has, each opening its window modally.
std::vector<Operacion> operacionesDelPrograma(ventanas::Entorno entorno);

} // namespace trivanta::app
