#pragma once

#include "progreso.h"

#include <cstdio>
#include <string>

namespace trivanta::shell {

// Progress of the command line on stderr: a line each time the status text changes (one per
// table of an export).
class ProgresoConsola : public Progreso
{
public:
    explicit ProgresoConsola(std::FILE *salida = stderr) : salida_(salida) {}

    void MostrarEstado(const std::string &panel0, const std::string &panel1) override;
    void RotularEspera(const std::string &, const std::string &) override {}
    void MostrarEspera() override {}
    void OcultarEspera() override {}
    void ProcesarEventos() override {}

private:
    std::FILE *salida_;
    std::string ultimo_;
};

} // namespace trivanta::shell
