#pragma once

#include "mensajes.h"

#include <cstdio>

namespace trivanta::shell {

// Messages of the command-line front end: everything goes to stderr; questions get the answer
// given at construction; the login comes only from the client's environment.
class MensajesConsola : public Mensajes
{
public:
    explicit MensajesConsola(bool respuesta, std::FILE *salida = stderr);

    bool MostrarAviso(const std::string &corto, const std::string &largo) override;
    void MostrarMensaje(const std::string &texto, TipoMensaje tipo) override;
    bool DialogoMensaje(const std::string &titulo, const std::string &texto, int tipo,
                        int botones) override;
    void MostrarSQL(const VistaPrevia &vista) override;
    void MostrarTexto(const std::string &texto) override;
    std::optional<Credenciales> PedirCredenciales(const std::string &baseDatos,
                                                  const std::string &usuarioPropuesto) override;

private:
    void escribir(const std::string &texto);

    bool respuesta_;
    std::FILE *salida_;
};

} // namespace trivanta::shell
