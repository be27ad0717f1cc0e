#pragma once

#include "import/engine/motorimportacion.h"

namespace trivanta::importacion {

// Stores the pictures the export left beside the package (Fotos/<CODIGO>.bmp) into FOTO of the
// articles of the package's ARTICULOS file. Articles without a picture file are passed by; a
// picture that cannot be stored is logged and counted.
ResultadoTabla ImportarFotos(MotorImportacion &motor, const std::string &carpeta);

} // namespace trivanta::importacion
