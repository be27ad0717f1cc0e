/*
 * Shows an error to the user as a short and a long text. Database errors are described from their
 * code and server message, and any other exception from the exception itself. Any failure while
 * building or showing the texts is swallowed.
 */
#include "mensajes.h"

#include "shell/errorbasedatos.h"
#include "shell/textoserror.h"

namespace trivanta::shell {

void Mensajes::MostrarErrorBaseDatos(const std::exception &error)
{
    const auto *deBaseDatos = dynamic_cast<const ErrorBaseDatos *>(&error);
    if (deBaseDatos == nullptr) {
        MostrarExcepcion(error);
        return;
    }
    try {
        const TextosAviso textos =
            textosErrorBaseDatos(deBaseDatos->codigo(), deBaseDatos->mensajeServidor());
        MostrarAviso(textos.corto, textos.largo);
    } catch (...) {
        // Reporting an error must not raise another.
    }
}

void Mensajes::MostrarExcepcion(const std::exception &error)
{
    try {
        const TextosAviso textos = textosExcepcion(error);
        MostrarAviso(textos.corto, textos.largo);
    } catch (...) {
        // Reporting an error must not raise another.
    }
}

} // namespace trivanta::shell
