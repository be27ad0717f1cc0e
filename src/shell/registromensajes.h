#pragma once

#include "mensajes.h"

#include <deque>
#include <string>
#include <vector>

namespace trivanta::shell {

// Stores every message and answers the questions from a script, for tests and for any caller
// that wants to look at what would have been shown.
class RegistroMensajes : public Mensajes
{
public:
    void MostrarTexto(const std::string &texto) override;
    void MostrarMensaje(const std::string &texto, TipoMensaje tipo) override;
    std::optional<Credenciales> PedirCredenciales(const std::string &baseDatos,
                                                  const std::string &usuarioPropuesto) override;

    // Answers for the coming login prompts, in order; an empty answer is a cancel. With no
    // answer left the prompt is cancelled.
    void responderCredenciales(std::optional<Credenciales> respuesta);

    struct Mensaje
    {
        std::string texto;
        TipoMensaje tipo;
    };

    std::vector<std::string> textos;
    std::vector<Mensaje> mensajes;
    std::vector<std::string> peticionesCredenciales;

private:
    std::deque<std::optional<Credenciales>> respuestasCredenciales_;
};

} // namespace trivanta::shell
