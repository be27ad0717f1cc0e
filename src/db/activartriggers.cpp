/*
 * Sets every trigger listed by qActivarTriggers to active or inactive. All names are read and the
 * query is closed before any change runs. Then one ALTER TRIGGER per name runs in the IBTTriggers
 * transaction, which is committed at the end if it is still active.
 */
#include "tdatostraspasos.h"

#include "shell/error.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace trivanta::db {
namespace {

// Dialect 1 has no quoted identifiers, so only a plain name can go into the statement.
bool esNombreSimple(const std::string &nombre)
{
    // Accepts only upper-case letters, digits, '_' and '$', so "CLIENTES_BI" passes while
    // "clientes_bi" or an empty name does not.
    return !nombre.empty() && std::ranges::all_of(nombre, [](char c) {
        return std::isupper(static_cast<unsigned char>(c)) != 0 ||
               std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '$';
    });
}

} // namespace

void TDatosTraspasos::ActivarTriggers(bool desactivar)
{
    qActivarTriggers.Abrir();
    std::vector<std::string> nombres;
    for (const auto &fila : qActivarTriggers.filas()) {
        std::string nombre = aTexto(fila.front());
        // Every blank is removed, not only the padding, so "TR_A   " becomes "TR_A".
        std::erase(nombre, ' ');
        nombres.push_back(std::move(nombre));
    }
    qActivarTriggers.Cerrar();

    Sentencia cambio(IBDBQuelmarSQL, IBTTriggers);
    for (const auto &nombre : nombres) {
        // A rejected name stops the loop with Error, and the ALTERs already run stay uncommitted
        // in IBTTriggers.
        if (!esNombreSimple(nombre)) {
            throw Error("Nombre de trigger no admitido: " + nombre);
        }
        cambio.ponerSql("ALTER TRIGGER " + nombre + (desactivar ? " INACTIVE" : " ACTIVE"));
        cambio.ejecutar();
    }
    if (IBTTriggers.activa()) {
        IBTTriggers.commit();
    }
}

} // namespace trivanta::db
