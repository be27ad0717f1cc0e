#pragma once

#include <string>

namespace trivanta::shell {

// Where a transfer shows how it goes: the two panels of the main window's status bar and the
// wait window. The desktop implements it with its windows, the command line with stderr.
class Progreso
{
public:
    virtual ~Progreso() = default;
    // Panel 0 (what is being transferred) and panel 1 (the record counter).
    virtual void MostrarEstado(const std::string &panel0, const std::string &panel1) = 0;
    // The wait window's caption and information line, when a wait window exists.
    virtual void RotularEspera(const std::string &titulo, const std::string &informacion) = 0;
    // At most one wait window at a time; both never fail.
    virtual void MostrarEspera() = 0;
    virtual void OcultarEspera() = 0;
    // Lets pending window messages run, so that the texts repaint during a long run.
    virtual void ProcesarEventos() = 0;
};

// The progress texts of record `indice` (0-based) of `total`; a total of 0 clears them.
void MostrarProgreso(Progreso &progreso, long indice, long total, const std::string &titulo,
                     bool exportacion);

} // namespace trivanta::shell
