/*
 * Turns one entity's From/To range into SQL conditions, and tells whether its From code lies above
 * its To code.
 */
#include "rango.h"

#include "db/parametrosnombrados.h"

#include <charconv>

namespace trivanta::exportacion {
namespace {

// True only when the whole text parses as a double. "12a" fails because ptr stops before the end,
// and so does text with leading spaces.
bool comoNumero(const std::string &texto, double &numero)
{
    const auto resultado = std::from_chars(texto.data(), texto.data() + texto.size(), numero);
    return resultado.ec == std::errc() && resultado.ptr == texto.data() + texto.size();
}

} // namespace

std::string condiciones(const std::string &columna, const Rango &rango)
{
    if (rango.todos) {
        return {};
    }
    std::string texto;
    // Each bound is optional: a From code alone gives just the >= condition, and a To code alone
    // gives just the <= condition.
    if (!rango.desde.empty()) {
        texto += "AND (" + columna + " >= " + db::literalSql(rango.desde) + ") ";
    }
    if (!rango.hasta.empty()) {
        texto += "AND (" + columna + " <= " + db::literalSql(rango.hasta) + ") ";
    }
    return texto;
}

bool rangoInvertido(const Rango &rango)
{
    // An unchecked box with one code missing cannot be inverted, since nothing bounds it on the
    // other side.
    if (rango.todos || rango.desde.empty() || rango.hasta.empty()) {
        return false;
    }
    double desde = 0;
    double hasta = 0;
    // Numbers compare as numbers: From "9" and To "10" gives false. If either code is not numeric,
    // the texts compare as strings, where "9" > "10" would be true.
    if (comoNumero(rango.desde, desde) && comoNumero(rango.hasta, hasta)) {
        return desde > hasta;
    }
    return rango.desde > rango.hasta;
}

} // namespace trivanta::exportacion
