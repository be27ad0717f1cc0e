#pragma once

#include "shell/error.h"
#include "shell/valor.h"

#include <cstdint>
#include <vector>

namespace trivanta::importacion {

// One record of an imported table: its identifier in the source and in the target (0 when
// nothing was stored), and the length of its list.
struct EntradaIDs
{
    std::int32_t IdOrigen = 0;
    std::int32_t IdNuevo = 0;
    std::int32_t Total = 0;
};

// The translation list of one table: entry i belongs to record i of the walk.
using TRegistroIDs = std::vector<EntradaIDs>;

// The delivery notes to invoice after their import.
struct EntradaFacturacion
{
    std::int32_t IdAlbaran = 0;
    std::int32_t CampoFacturaApertura = 0;
    std::int32_t Posicion = 0;
    FechaHora FechaAlbaran{};
    double ImporteSatisfecho = 0;
};
using TRegistroIDs2 = std::vector<EntradaFacturacion>;

// The target identifier of a source identifier, by binary search over a list sorted by
// IdOrigen; null for an empty list, for 0 and when none matches.
Valor BuscarIdNuevo(const TRegistroIDs &lista, std::int64_t idOrigen);
// The same by a linear scan, for a list still being filled or not sorted.
Valor BuscarIdNuevoSecuencial(const TRegistroIDs &lista, std::int64_t idOrigen);

// A record that must stop the whole import, not only itself.
class ExcepcionDatosErroneos : public Error
{
public:
    using Error::Error;
};

} // namespace trivanta::importacion
