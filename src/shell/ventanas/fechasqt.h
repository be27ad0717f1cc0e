#pragma once

#include "shell/valor.h"

#include <QDateTime>

namespace trivanta::ventanas {

// The wall-clock moments of the program as the date pickers hold them, and back.
FechaHora aFechaHora(const QDateTime &momento);
QDateTime aQDateTime(FechaHora momento);

} // namespace trivanta::ventanas
