#pragma once

#include "mensajes.h"

#include <deque>
#include <string>
#include <vector>

namespace trivanta::shell {

// Stores every message and answers the questions from a script, for tests and for any caller
// that wants to look at what would have been shown. Unscripted questions are answered yes.
class RegistroMensajes : public Mensajes
{
public:
    bool MostrarAviso(const std::string &corto, const std::string &largo) override;
    void MostrarMensaje(const std::string &texto, TipoMensaje tipo) override;
    bool DialogoMensaje(const std::string &titulo, const std::string &texto, int tipo,
                        int botones) override;
    void MostrarSQL(const VistaPrevia &vista) override;
    void MostrarTexto(const std::string &texto) override;
    std::optional<Credenciales> PedirCredenciales(const std::string &baseDatos,
                                                  const std::string &usuarioPropuesto) override;

    // Answers for the coming login prompts, in order; an empty answer is a cancel. With no
    // answer left the prompt is cancelled.
    void responderCredenciales(std::optional<Credenciales> respuesta);
    // Answers for the coming error windows and message windows, in order.
    void responder(bool respuesta);

    struct Aviso
    {
        std::string corto;
        std::string largo;
    };
    struct Mensaje
    {
        std::string texto;
        TipoMensaje tipo;
    };
    struct Dialogo
    {
        std::string titulo;
        std::string texto;
        int tipo;
        int botones;
    };

    std::vector<Aviso> avisos;
    std::vector<Mensaje> mensajes;
    std::vector<Dialogo> dialogos;
    std::vector<VistaPrevia> vistas;
    std::vector<std::string> textos;
    std::vector<std::string> peticionesCredenciales;

private:
    bool siguienteRespuesta();

    std::deque<std::optional<Credenciales>> respuestasCredenciales_;
    std::deque<bool> respuestas_;
};

} // namespace trivanta::shell
