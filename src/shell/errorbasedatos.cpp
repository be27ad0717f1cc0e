/*
 * The server message is both the Error text and kept apart, beside the code.
 */
#include "errorbasedatos.h"

namespace trivanta {

ErrorBaseDatos::ErrorBaseDatos(long codigo, const std::string &mensajeServidor)
    : Error(mensajeServidor), codigo_(codigo), mensajeServidor_(mensajeServidor)
{
}

} // namespace trivanta
