/*
 * Looks up the target identifier recorded for a source identifier in one table's translation list,
 * either by halving a list sorted by IdOrigen or by checking every entry in turn.
 */
#include "tregistroids.h"

namespace trivanta::importacion {

Valor BuscarIdNuevo(const TRegistroIDs &lista, std::int64_t idOrigen)
{
    if (lista.empty() || idOrigen == 0) {
        return {};
    }
    std::int64_t bajo = 0;
    // alto is signed so that it can fall to -1 when idOrigen is below the first entry, which ends
    // the loop.
    std::int64_t alto = static_cast<std::int64_t>(lista.size()) - 1;
    while (bajo <= alto) {
        const std::int64_t medio = (bajo + alto) / 2;
        const auto &entrada = lista[static_cast<std::size_t>(medio)];
        if (entrada.IdOrigen == idOrigen) {
            return std::int64_t{entrada.IdNuevo};
        }
        if (entrada.IdOrigen < idOrigen) {
            bajo = medio + 1;
        } else {
            alto = medio - 1;
        }
    }
    return {};
}

Valor BuscarIdNuevoSecuencial(const TRegistroIDs &lista, std::int64_t idOrigen)
{
    if (lista.empty() || idOrigen == 0) {
        return {};
    }
    for (const auto &entrada : lista) {
        if (entrada.IdOrigen == idOrigen) {
            return std::int64_t{entrada.IdNuevo};
        }
    }
    return {};
}

} // namespace trivanta::importacion
