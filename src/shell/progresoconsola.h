#pragma once

#include "progreso.h"

#include <cstdio>
#include <string>

namespace trivanta::shell {

// Progress of the command line on stderr. On a terminal one line per table is rewritten in
// place as its records go by; elsewhere (a log, a pipe) a line each time the table changes.
class ProgresoConsola : public Progreso
{
public:
    explicit ProgresoConsola(std::FILE *salida = stderr);
    ~ProgresoConsola() override;
    ProgresoConsola(const ProgresoConsola &) = delete;
    ProgresoConsola &operator=(const ProgresoConsola &) = delete;

    void MostrarEstado(const std::string &panel0, const std::string &panel1) override;
    void RotularEspera(const std::string &, const std::string &) override {}
    void MostrarEspera() override {}
    void OcultarEspera() override {}
    void ProcesarEventos() override {}

private:
    std::FILE *salida_;
    bool terminal_;
    bool lineaAbierta_ = false;
    std::string ultimo_;
};

} // namespace trivanta::shell
