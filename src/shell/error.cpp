/*
 * what() returns texto_, which anyadirContexto prefixes as "contexto: ..."; the runtime_error base
 * keeps the first message.
 */
#include "error.h"

namespace trivanta {

Error::Error(const std::string &mensaje) : std::runtime_error(mensaje), texto_(mensaje)
{
}

void Error::anyadirContexto(const std::string &contexto)
{
    texto_ = contexto + ": " + texto_;
}

const char *Error::what() const noexcept
{
    return texto_.c_str();
}

} // namespace trivanta
