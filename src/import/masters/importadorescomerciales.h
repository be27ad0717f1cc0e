#pragma once

#include "import/engine/motorimportacion.h"

namespace trivanta::importacion {

// The commercial masters that documents refer to.
std::int32_t ImportarClientes(MotorImportacion &motor, int nivel, const std::string &tabla,
                              bool soloNuevos);
std::int32_t ImportarProveedores(MotorImportacion &motor, int nivel, const std::string &tabla,
                                 bool soloNuevos);
std::int32_t ImportarDireccionesEnvio(MotorImportacion &motor, int nivel, const std::string &tabla,
                                      bool soloNuevos);
std::int32_t ImportarSeriesDocumentos(MotorImportacion &motor, int nivel, const std::string &tabla,
                                      bool soloNuevos);

// The lowest invoice series of the kind (0 official, 1 private); 0 when there is none.
std::int32_t BuscarSerieFacturacion(db::TDatosTraspasos &datos, std::int32_t Privado);
// The warehouse of the code; 0 when there is none.
std::int32_t BuscarAlmacenPorCodigo(db::TDatosTraspasos &datos, const std::string &codigo);

} // namespace trivanta::importacion
