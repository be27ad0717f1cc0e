#pragma once

#include <exception>
#include <string>

namespace trivanta::shell {

// The two texts of the error window: the short one for the label, the long one for the
// detail box.
struct TextosAviso
{
    std::string corto;
    std::string largo;
    bool operator==(const TextosAviso &) const = default;
};

// The database error table: known status codes and the unique indexes of clients.
TextosAviso textosErrorBaseDatos(long codigo, const std::string &mensaje);
// The system error table.
TextosAviso textosExcepcion(const std::exception &error);

} // namespace trivanta::shell
