#include "registromensajes.h"

namespace trivanta::shell {

void RegistroMensajes::MostrarTexto(const std::string &texto)
{
    textos.push_back(texto);
}

void RegistroMensajes::MostrarMensaje(const std::string &texto, TipoMensaje tipo)
{
    mensajes.push_back({texto, tipo});
}

std::optional<Credenciales> RegistroMensajes::PedirCredenciales(const std::string &baseDatos,
                                                                const std::string &)
{
    peticionesCredenciales.push_back(baseDatos);
    if (respuestasCredenciales_.empty()) {
        return std::nullopt;
    }
    auto respuesta = std::move(respuestasCredenciales_.front());
    respuestasCredenciales_.pop_front();
    return respuesta;
}

void RegistroMensajes::responderCredenciales(std::optional<Credenciales> respuesta)
{
    respuestasCredenciales_.push_back(std::move(respuesta));
}

} // namespace trivanta::shell
