#include "progresoconsola.h"

namespace trivanta::shell {

void ProgresoConsola::MostrarEstado(const std::string &panel0, const std::string &panel1)
{
    if (panel0.empty() || panel0 == ultimo_) {
        return;
    }
    ultimo_ = panel0;
    std::fprintf(salida_, "%s — %s\n", panel0.c_str(), panel1.c_str());
    std::fflush(salida_);
}

} // namespace trivanta::shell
