#pragma once

#include "export/rango.h"

#include <array>
#include <string>
#include <string_view>

namespace trivanta::exportacion {

// The filter entities of the articles-and-prices export, in the order of its window.
enum class EntidadArticulos
{
    Actividades,
    GruposFamilias,
    Familias,
    Gamas,
    Marcas,
    Fabricantes,
    TiposIVA,
    Articulos,
    Tarifas,
    Intervalos
};

struct FiltrosArticulos
{
    std::array<Rango, 10> rangos;

    Rango &operator[](EntidadArticulos entidad)
    {
        return rangos[static_cast<std::size_t>(entidad)];
    }
    const Rango &operator[](EntidadArticulos entidad) const
    {
        return rangos[static_cast<std::size_t>(entidad)];
    }
};

// The WHERE text (with its joins) and the ORDER text of one table of the export.
struct FiltroTabla
{
    std::string filtro;
    std::string orden;
};

FiltroTabla filtroArticulos(std::string_view tabla, const FiltrosArticulos &filtros);

// The Spanish name of an entity as the command line writes it (lower case, no accents).
std::string_view nombreEntidad(EntidadArticulos entidad);

} // namespace trivanta::exportacion
