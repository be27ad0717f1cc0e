/*
 * Console progress: whether the stream is a terminal is checked once at construction, and
 * lineaAbierta_ and ultimo_ remember the line being rewritten and the table it belongs to.
 */
#include "progresoconsola.h"

#include <unistd.h>

namespace trivanta::shell {

ProgresoConsola::ProgresoConsola(std::FILE *salida)
    : salida_(salida), terminal_(isatty(fileno(salida)) != 0)
{
}

ProgresoConsola::~ProgresoConsola()
{
    // A line still being rewritten has no line end yet; without this one the next output would
    // start on the same line.
    if (lineaAbierta_) {
        std::fputc('\n', salida_);
    }
}

void ProgresoConsola::MostrarEstado(const std::string &panel0, const std::string &panel1)
{
    if (terminal_) {
        // The clearing call with empty panels is ignored, so the last counter stays on screen.
        if (panel0.empty()) {
            return;
        }
        // A new table ends the line of the previous one before its own line starts, leaving one
        // finished line per table.
        if (lineaAbierta_ && panel0 != ultimo_) {
            std::fputc('\n', salida_);
        }
        ultimo_ = panel0;
        // The erase-to-end keeps a shorter text from leaving the tail of the longer one.
        std::fprintf(salida_, "\r%s — %s\x1b[K", panel0.c_str(), panel1.c_str());
        lineaAbierta_ = true;
        std::fflush(salida_);
        return;
    }
    // Without a terminal only a change of table prints, so the per-record counter updates never
    // fill a log.
    if (panel0.empty() || panel0 == ultimo_) {
        return;
    }
    ultimo_ = panel0;
    std::fprintf(salida_, "%s — %s\n", panel0.c_str(), panel1.c_str());
    std::fflush(salida_);
}

} // namespace trivanta::shell
