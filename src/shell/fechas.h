#pragma once

#include "shell/valor.h"

namespace trivanta {

// The date n months (at most 12) before the given one, at midnight; the day is cut to the
// length of the new month (31 March minus 1 month is the last day of February).
FechaHora RestarMeses(int meses, FechaHora fecha);

} // namespace trivanta
