/*
 * Parses a data packet's change log and resolves it, together with each row's state bits, into the
 * records still in force. leerRegistroCambios turns the log text into EntradaCambio triples.
 * resolverCambios links each modified row to the row it replaces and follows those links back to
 * the first row of each chain. It marks a chain deleted when any of its rows is, and returns the
 * last row of each surviving chain with its older rows.
 */
#include "registrocambios.h"

#include "package/formatovalor.h"

#include <algorithm>

namespace trivanta::paquete {
namespace {

constexpr std::uint8_t kSustituida = 1;
constexpr std::uint8_t kBorrada = 2;
constexpr std::uint8_t kSinUso = 32;
constexpr unsigned kCambioBorrado = 2;
constexpr unsigned kCambioModificado = 8;
constexpr std::size_t kNinguna = static_cast<std::size_t>(-1);

} // namespace

// Whitespace-only text gives an empty list, not nothing; "3 1 8 5 0 4" gives {3,1,8} and {5,0,4},
// while "3 1" or a negative number gives nothing.
std::optional<std::vector<EntradaCambio>> leerRegistroCambios(std::string_view texto)
{
    std::vector<std::int64_t> numeros;
    std::size_t desde = 0;
    while (desde < texto.size()) {
        const std::size_t inicio = texto.find_first_not_of(" \t\r\n", desde);
        if (inicio == std::string_view::npos) {
            break;
        }
        const std::size_t fin = std::min(texto.find_first_of(" \t\r\n", inicio), texto.size());
        const auto numero = leerEntero(texto.substr(inicio, fin - inicio));
        if (!numero || *numero < 0) {
            return std::nullopt;
        }
        numeros.push_back(*numero);
        desde = fin;
    }
    if (numeros.size() % 3 != 0) {
        return std::nullopt;
    }
    std::vector<EntradaCambio> cambios;
    for (std::size_t i = 0; i < numeros.size(); i += 3) {
        cambios.push_back({static_cast<std::size_t>(numeros[i]),
                           static_cast<std::size_t>(numeros[i + 1]),
                           static_cast<unsigned>(numeros[i + 2])});
    }
    return cambios;
}

std::vector<RegistroVigente> resolverCambios(std::span<const std::uint8_t> estados,
                                             std::span<const EntradaCambio> cambios)
{
    const std::size_t n = estados.size();
    // Indices here are 0-based rows; anterior holds the row a version replaces, and tieneSucesora
    // marks a row that some later version replaces.
    std::vector<std::size_t> anterior(n, kNinguna);
    std::vector<bool> tieneSucesora(n, false);
    std::vector<bool> borrada(n, false);
    for (std::size_t i = 0; i < n; ++i) {
        borrada[i] = (estados[i] & kBorrada) != 0;
    }
    // Log positions are 1-based, so 0 (the previous position of an insert) and positions past the
    // table are ignored.
    const auto valida = [n](std::size_t posicion) { return posicion >= 1 && posicion <= n; };
    for (const auto &cambio : cambios) {
        if (!valida(cambio.nueva)) {
            continue;
        }
        const std::size_t nueva = cambio.nueva - 1;
        if ((cambio.tipo & kCambioModificado) != 0 && valida(cambio.anterior) &&
            cambio.anterior != cambio.nueva) {
            anterior[nueva] = cambio.anterior - 1;
            tieneSucesora[cambio.anterior - 1] = true;
        }
        if ((cambio.tipo & kCambioBorrado) != 0) {
            borrada[nueva] = true;
            if (valida(cambio.anterior)) {
                borrada[cambio.anterior - 1] = true;
            }
        }
    }

    // A chain of versions is one record: deleting any of them deletes it.
    std::vector<std::size_t> raiz(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t r = i;
        // Capped at n steps so that a loop of links cannot hang; with the log "2 1 8 3 2 8", row
        // index 2 walks back to 1, then to 0, its root.
        for (std::size_t pasos = 0; anterior[r] != kNinguna && pasos < n; ++pasos) {
            r = anterior[r];
        }
        raiz[i] = r;
    }
    std::vector<bool> registroBorrado(n, false);
    for (std::size_t i = 0; i < n; ++i) {
        if (borrada[i]) {
            registroBorrado[raiz[i]] = true;
        }
    }

    std::vector<RegistroVigente> vigentes;
    for (std::size_t i = 0; i < n; ++i) {
        const bool vigente = (estados[i] & (kSustituida | kBorrada | kSinUso)) == 0 &&
                             !tieneSucesora[i] && !registroBorrado[raiz[i]];
        if (!vigente) {
            continue;
        }
        RegistroVigente registro{i, {}};
        for (std::size_t a = anterior[i]; a != kNinguna && registro.anteriores.size() < n;
             a = anterior[a]) {
            registro.anteriores.push_back(a);
        }
        vigentes.push_back(std::move(registro));
    }
    // A stable sort by root gives first-version order, and rows with the same root keep their
    // table order.
    std::ranges::stable_sort(vigentes, {}, [&](const RegistroVigente &r) { return raiz[r.fila]; });
    return vigentes;
}

} // namespace trivanta::paquete
