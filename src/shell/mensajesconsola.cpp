/*
 * Console front end of the messages: every text goes through escribir to the stream given at
 * construction, and each question gets the one fixed answer in respuesta_ without waiting for
 * input. Line breaks are normalised and the stream is flushed on every write, so the messages
 * appear in order with the progress lines. The SQL preview is not shown and the login prompt is
 * never asked.
 */
#include "mensajesconsola.h"

#include <algorithm>

namespace trivanta::shell {
namespace {

// Personalizado, and any value outside the enumeration, falls out of the switch to the generic
// "Mensaje" caption.
const char *rotulo(TipoMensaje tipo)
{
    switch (tipo) {
    case TipoMensaje::Aviso:
        return "Aviso";
    case TipoMensaje::Error:
        return "Error";
    case TipoMensaje::Informacion:
        return "Información";
    case TipoMensaje::Confirmacion:
        return "Confirmación";
    case TipoMensaje::Personalizado:
        break;
    }
    return "Mensaje";
}

} // namespace

MensajesConsola::MensajesConsola(bool respuesta, std::FILE *salida)
    : respuesta_(respuesta), salida_(salida)
{
}

void MensajesConsola::escribir(const std::string &texto)
{
    // The texts carry Windows line breaks; a terminal wants plain ones.
    std::string limpio = texto;
    // Only the CR bytes are removed, so "a\r\nb" prints as "a\nb".
    std::erase(limpio, '\r');
    std::fprintf(salida_, "%s\n", limpio.c_str());
    std::fflush(salida_);
}

bool MensajesConsola::MostrarAviso(const std::string &corto, const std::string &largo)
{
    // The long text goes on its own line only when there is one; an empty largo prints just
    // "Aviso: " and the short text.
    escribir("Aviso: " + corto + (largo.empty() ? "" : "\n" + largo));
    return respuesta_;
}

void MensajesConsola::MostrarMensaje(const std::string &texto, TipoMensaje tipo)
{
    escribir(std::string(rotulo(tipo)) + ": " + texto);
}

// The icon kind and the buttons are ignored; the fixed answer is printed in brackets so the log
// shows what was decided.
bool MensajesConsola::DialogoMensaje(const std::string &titulo, const std::string &texto, int, int)
{
    escribir(titulo + ": " + texto + (respuesta_ ? " [sí]" : " [no]"));
    return respuesta_;
}

void MensajesConsola::MostrarSQL(const VistaPrevia &)
{
}

void MensajesConsola::MostrarTexto(const std::string &texto)
{
    escribir(texto);
}

// No prompt is possible here, so the empty answer always tells the caller that nobody can be
// asked.
std::optional<Credenciales> MensajesConsola::PedirCredenciales(const std::string &,
                                                               const std::string &)
{
    return std::nullopt;
}

} // namespace trivanta::shell
