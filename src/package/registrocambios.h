#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace trivanta::paquete {

// A packet saved with its change log keeps every version of an edited record. RowState is a
// bit set: 1 an original superseded by a later version, 2 deleted, 4 inserted, 8 the new
// version of a modified record, 32 an unused slot, 64 a changed detail. CHANGE_LOG holds
// triples "new previous kind" (kind 8 modify, 4 insert, 2 delete) of 1-based row positions.
struct EntradaCambio
{
    std::size_t nueva = 0;
    std::size_t anterior = 0;
    unsigned tipo = 0;
};

// Empty when the text is not a list of triples of numbers.
std::optional<std::vector<EntradaCambio>> leerRegistroCambios(std::string_view texto);

// One record of the table as it stands after the changes: the stored row of its latest
// version and the older versions, newest first, whose values stand in for attributes the
// latest one leaves out.
struct RegistroVigente
{
    std::size_t fila = 0;
    std::vector<std::size_t> anteriores;
};

// The records in the order of their first version; deleted records (and inserts later
// deleted) are gone.
std::vector<RegistroVigente> resolverCambios(std::span<const std::uint8_t> estados,
                                             std::span<const EntradaCambio> cambios);

} // namespace trivanta::paquete
