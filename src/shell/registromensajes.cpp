/*
 * Messages that record every call in the public vectors and take their answers from two queues
 * that tests fill in advance with responder and responderCredenciales. Each call is recorded
 * before its answer is taken, so a test can inspect the texts whatever the answer was.
 */
#include "registromensajes.h"

namespace trivanta::shell {

bool RegistroMensajes::siguienteRespuesta()
{
    // An empty queue means the script has run out, and the question is then answered yes.
    if (respuestas_.empty()) {
        return true;
    }
    const bool respuesta = respuestas_.front();
    respuestas_.pop_front();
    return respuesta;
}

bool RegistroMensajes::MostrarAviso(const std::string &corto, const std::string &largo)
{
    avisos.push_back({corto, largo});
    return siguienteRespuesta();
}

// Messages with only an OK button take no answer and so leave the queue untouched.
void RegistroMensajes::MostrarMensaje(const std::string &texto, TipoMensaje tipo)
{
    mensajes.push_back({texto, tipo});
}

bool RegistroMensajes::DialogoMensaje(const std::string &titulo, const std::string &texto, int tipo,
                                      int botones)
{
    dialogos.push_back({titulo, texto, tipo, botones});
    return siguienteRespuesta();
}

void RegistroMensajes::MostrarSQL(const VistaPrevia &vista)
{
    vistas.push_back(vista);
}

void RegistroMensajes::MostrarTexto(const std::string &texto)
{
    textos.push_back(texto);
}

// Only the database name is recorded; the proposed user name is ignored.
std::optional<Credenciales> RegistroMensajes::PedirCredenciales(const std::string &baseDatos,
                                                                const std::string &)
{
    peticionesCredenciales.push_back(baseDatos);
    // Unlike the yes/no questions, a login with no scripted answer is cancelled.
    if (respuestasCredenciales_.empty()) {
        return std::nullopt;
    }
    // The front answer is moved out before popping, so a scripted nullopt comes back as a cancel.
    auto respuesta = std::move(respuestasCredenciales_.front());
    respuestasCredenciales_.pop_front();
    return respuesta;
}

void RegistroMensajes::responderCredenciales(std::optional<Credenciales> respuesta)
{
    respuestasCredenciales_.push_back(std::move(respuesta));
}

void RegistroMensajes::responder(bool respuesta)
{
    respuestas_.push_back(respuesta);
}

} // namespace trivanta::shell
