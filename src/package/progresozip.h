#pragma once

#include <string>

namespace trivanta::paquete {

enum class ModoZIP
{
    Comprimir,
    Descomprimir
};

// Where the progress of packing and unpacking is shown (the progress window, or nothing).
class ObservadorProgresoZIP
{
public:
    virtual ~ObservadorProgresoZIP() = default;
    virtual void titulo(const std::string &texto) = 0;
    // Both bars from 0 to 100: the current file and the whole operation.
    virtual void progreso(int parcial, int total) = 0;
};

// The arithmetic of the two bars, fed with per-file percentages.
class ProgresoZIP
{
public:
    void preparar(ModoZIP modo, int ficherosEsperados);
    // A file's percentage; at 100 the file counts as finished.
    void avance(int porcentaje);

    int parcial() const { return parcial_; }
    int total() const { return total_; }

private:
    ModoZIP modo_ = ModoZIP::Comprimir;
    int esperados_ = 0;
    int cuota_ = 0;
    int terminados_ = 0;
    int ultimo_ = -1;
    int parcial_ = 0;
    int total_ = 0;
};

} // namespace trivanta::paquete
