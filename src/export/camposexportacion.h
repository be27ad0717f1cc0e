#pragma once

#include "db/sentencia.h"
#include "package/definicioncampo.h"

#include <vector>

namespace trivanta::exportacion {

// The data-packet columns of a statement's output: the type keyword each database type
// travels as, its width and decimals, and whether it may be null.
std::vector<paquete::DefinicionCampo>
camposDePaquete(const std::vector<db::DescripcionCampo> &campos);

} // namespace trivanta::exportacion
