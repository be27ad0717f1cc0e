#pragma once

#include "import/engine/motorimportacion.h"

namespace trivanta::importacion {

// The article side of a package: fee articles (first pass), articles (second pass), the
// prices of the articles in each tariff and the quantity intervals of those prices.
void ImportarArticuloPuntoVerde(MotorImportacion &motor, int nivel, const std::string &tabla);
std::int32_t ImportarArticulos(MotorImportacion &motor, int nivel, const std::string &tabla,
                               bool soloNuevos);
std::int32_t ImportarTarifasArticulos(MotorImportacion &motor, int nivel, const std::string &tabla);
void ImportarIntervalosTarifas(MotorImportacion &motor, int nivel, const std::string &tabla);
// Leaves a target tariff price with its top interval only.
void BorrarIntervalosTarifa(MotorImportacion &motor, std::int32_t IdTarifaArticulo);

} // namespace trivanta::importacion
