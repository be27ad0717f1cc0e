#pragma once

#include <string>

namespace trivanta::exportacion {

// The From/To codes of one filter entity, and its "Todos"/"Todas" box.
struct Rango
{
    bool todos = true;
    std::string desde;
    std::string hasta;

    // Whether the entity restricts anything: its box unchecked and a code given.
    bool activo() const { return !todos && (!desde.empty() || !hasta.empty()); }
};

// "AND (col >= "desde") AND (col <= "hasta") " for the codes given, each a safely quoted
// dialect-1 literal; empty for an entity that restricts nothing.
std::string condiciones(const std::string &columna, const Rango &rango);

// The From code above the To code (numbers compared as numbers).
bool rangoInvertido(const Rango &rango);

} // namespace trivanta::exportacion
