/*
 * Declares the twelve filter entities of the clients export and a range array indexed by them,
 * plus the builder of each table's filter text and the command-line names.
 */
#pragma once

#include "export/filtrosarticulos.h"
#include "export/rango.h"

#include <array>
#include <string_view>

namespace trivanta::exportacion {

// The filter entities of the clients export, in the order of its window.
enum class EntidadClientes
{
    RegimenesIVA,
    Tarifas,
    Bancos,
    Carteras,
    FormasPago,
    GruposClientes,
    TiposClientes,
    Agentes,
    Zonas,
    Rutas,
    CodigoPostal,
    Clientes
};

// Holds one Rango per entity at the index of its enum value. The size 12 must equal the number of
// enumerators, or operator[] would read out of range.
struct FiltrosClientes
{
    std::array<Rango, 12> rangos;

    Rango &operator[](EntidadClientes entidad) { return rangos[static_cast<std::size_t>(entidad)]; }
    const Rango &operator[](EntidadClientes entidad) const
    {
        return rangos[static_cast<std::size_t>(entidad)];
    }
};

FiltroTabla filtroClientes(std::string_view tabla, const FiltrosClientes &filtros);

std::string_view nombreEntidad(EntidadClientes entidad);

} // namespace trivanta::exportacion
