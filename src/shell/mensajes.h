#pragma once

#include "shell/valor.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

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

// The rows of an open dataset for the read-only preview window.
struct VistaPrevia
{
    std::string sentencia;
    std::vector<std::string> columnas;
    std::vector<std::vector<Valor>> filas;
};

// The one way the engines speak to people. The desktop answers with dialogs, the tests with a
// recorder that follows a script, the command line with stderr.
class Mensajes
{
public:
    virtual ~Mensajes() = default;

    // The error window (caption "Aviso"): the short text above, the long one in the detail box.
    // True when it was closed with "Aceptar".
    virtual bool MostrarAviso(const std::string &corto, const std::string &largo) = 0;

    // The standard message box of a kind, with an OK button.
    virtual void MostrarMensaje(const std::string &texto, TipoMensaje tipo) = 0;

    // The message window with its icon (kind 1 to 4) and, when botones is 2, a "&Cancelar"
    // button. True when closed with "&Aceptar".
    virtual bool DialogoMensaje(const std::string &titulo, const std::string &texto, int tipo,
                                int botones) = 0;

    // The read-only preview of the rows about to be written.
    virtual void MostrarSQL(const VistaPrevia &vista) = 0;

    // A plain message box: the text and an OK button.
    virtual void MostrarTexto(const std::string &texto) = 0;

    // The database login prompt. Empty when the user cancels or nobody can be asked; the
    // password is used for one connection attempt and kept nowhere.
    virtual std::optional<Credenciales> PedirCredenciales(const std::string &baseDatos,
                                                          const std::string &usuarioPropuesto) = 0;

    // A database error by its code (the table of known codes, or the generic text with the
    // code in hexadecimal); any other error goes to MostrarExcepcion. They never throw.
    void MostrarErrorBaseDatos(const std::exception &error);
    void MostrarExcepcion(const std::exception &error);
};

} // namespace trivanta::shell
