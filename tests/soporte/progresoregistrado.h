/*
 * Records each progress call so a test can check what a transfer showed.
 */
#pragma once

#include "shell/progreso.h"

#include <string>
#include <utility>
#include <vector>

namespace trivanta::pruebas {

// Keeps what a transfer showed as progress.
class ProgresoRegistrado : public shell::Progreso
{
public:
    // Keeps the latest state in estado and the whole sequence in estados.
    void MostrarEstado(const std::string &a, const std::string &b) override
    {
        estado = {a, b};
        estados.push_back(estado);
    }
    void RotularEspera(const std::string &a, const std::string &b) override { espera = {a, b}; }
    // Separate counters let a test compare how often the wait was shown and hidden.
    void MostrarEspera() override { ++esperasMostradas; }
    void OcultarEspera() override { ++esperasOcultadas; }
    void ProcesarEventos() override {}

    // The sin/tocar starting pair shows whether the matching call ever happened.
    std::pair<std::string, std::string> estado{"sin", "tocar"};
    std::pair<std::string, std::string> espera{"sin", "tocar"};
    std::vector<std::pair<std::string, std::string>> estados;
    int esperasMostradas = 0;
    int esperasOcultadas = 0;
};

} // namespace trivanta::pruebas
