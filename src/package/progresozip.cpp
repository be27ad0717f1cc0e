#include "progresozip.h"

#include <algorithm>

namespace trivanta::paquete {

void ProgresoZIP::preparar(ModoZIP modo, int ficherosEsperados)
{
    modo_ = modo;
    esperados_ = ficherosEsperados;
    cuota_ = esperados_ > 0 ? 100 / esperados_ : 0;
    terminados_ = 0;
    ultimo_ = -1;
    parcial_ = 0;
    total_ = 0;
}

void ProgresoZIP::avance(int porcentaje)
{
    porcentaje = std::clamp(porcentaje, 0, 100);
    if (modo_ == ModoZIP::Descomprimir) {
        if (porcentaje == ultimo_) {
            return;
        }
        ultimo_ = porcentaje == 100 ? -1 : porcentaje;
    }
    parcial_ = porcentaje;
    if (porcentaje == 100) {
        ++terminados_;
    }
    // A finished file counts by its share only, so that the bar never steps back.
    const int enCurso = porcentaje < 100 && esperados_ > 0 ? porcentaje / esperados_ : 0;
    total_ = terminados_ >= esperados_ ? 100 : terminados_ * cuota_ + enCurso;
}

} // namespace trivanta::paquete
