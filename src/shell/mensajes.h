#pragma once

#include <optional>
#include <string>

namespace trivanta::shell {

struct Credenciales
{
    std::string usuario;
    std::string clave;
};

// The one way the engines speak to people. The desktop answers with dialogs, the tests with a
// recorder that follows a script, the command line with stderr.
class Mensajes
{
public:
    virtual ~Mensajes() = default;

    // A plain message box: the text and an OK button.
    virtual void MostrarTexto(const std::string &texto) = 0;

    // The database login prompt. Empty when the user cancels or nobody can be asked; the
    // password is used for one connection attempt and kept nowhere.
    virtual std::optional<Credenciales> PedirCredenciales(const std::string &baseDatos,
                                                          const std::string &usuarioPropuesto) = 0;
};

} // namespace trivanta::shell
