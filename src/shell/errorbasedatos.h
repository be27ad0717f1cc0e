#pragma once

#include "error.h"

#include <string>

namespace trivanta {

// A failure reported by the database, with its status code (for example 335544349 for a
// duplicate in a unique index) and the server's own message.
class ErrorBaseDatos : public Error
{
public:
    ErrorBaseDatos(long codigo, const std::string &mensajeServidor);

    long codigo() const { return codigo_; }
    const std::string &mensajeServidor() const { return mensajeServidor_; }

private:
    long codigo_;
    std::string mensajeServidor_;
};

} // namespace trivanta
