#pragma once

#include <optional>
#include <string>

namespace trivanta::shell {

// The kinds of the standard message box, each with its caption ("Aviso", "Error",
// "Información", "Confirmación") and sound.
enum class TipoMensaje
{
    Aviso,
    Error,
    Informacion,
    Confirmacion,
    Personalizado
};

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

    // The standard message box of a kind, with an OK button.
    virtual void MostrarMensaje(const std::string &texto, TipoMensaje tipo) = 0;

    // The database login prompt. Empty when the user cancels or nobody can be asked; the
    // password is used for one connection attempt and kept nowhere.
    virtual std::optional<Credenciales> PedirCredenciales(const std::string &baseDatos,
                                                          const std::string &usuarioPropuesto) = 0;
};

} // namespace trivanta::shell
