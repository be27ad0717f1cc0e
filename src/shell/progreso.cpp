/*
 * Turns a record position into the two progress texts and hands them both to the status bar and to
 * the wait window.
 */
#include "progreso.h"

namespace trivanta::shell {

void MostrarProgreso(Progreso &progreso, long indice, long total, const std::string &titulo,
                     bool exportacion)
{
    // A total of 0 sends two empty panels, which the implementations read as the signal to clear.
    if (total == 0) {
        progreso.MostrarEstado("", "");
        return;
    }
    const std::string panel0 =
        (exportacion ? "Exportando datos de " : "Importando datos de ") + titulo;
    // Exports show only the total; imports show a 1-based counter, so indice 4 of 10 reads "Nº
    // Registro: 5 de 10".
    const std::string panel1 =
        exportacion ? "Registros a exportar: " + std::to_string(total)
                    : "Nº Registro: " + std::to_string(indice + 1) + " de " + std::to_string(total);
    progreso.MostrarEstado(panel0, panel1);
    progreso.RotularEspera(panel0, panel1);
}

} // namespace trivanta::shell
