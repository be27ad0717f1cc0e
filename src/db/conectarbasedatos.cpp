/*
 * Points the main connection at a database path and opens it, asking for credentials when the
 * first attempt fails, then records the connected user name. An empty path only restarts the
 * transaction and reads the user again.
 */
#include "tdatostraspasos.h"

#include "shell/error.h"

namespace trivanta::db {

bool TDatosTraspasos::ConectarBaseDatos(const std::string &ruta, bool modoCommit)
{
    // On an open connection, pending work is committed and the transaction started again before
    // the path can change.
    if (IBDBQuelmarSQL.abierta()) {
        if (IBTransactionQMSQL.activa()) {
            IBTransactionQMSQL.commit();
        }
        IBTransactionQMSQL.asegurarActiva();
    }
    if (!ruta.empty()) {
        IBTransactionQMSQL.ponerAccionAlCerrar(modoCommit ? AccionAlCerrar::Nada
                                                          : AccionAlCerrar::CommitRetaining);
        IBDBQuelmarSQL.ponerNombre(ruta);
        if (!IBDBQuelmarSQL.abierta()) {
            try {
                IBDBQuelmarSQL.abrir();
            } catch (const Error &) {
                // Only an Error from the first open leads to the prompt, which is offered "SYSDBA"
                // as user.
                const auto credenciales = mensajes_.PedirCredenciales(ruta, "SYSDBA");
                if (!credenciales) {
                    // Nobody to ask (or the prompt was cancelled): the first failure says why.
                    throw;
                }
                IBDBQuelmarSQL.abrir(credenciales);
            }
        }
    }
    const std::string &usuario = IBDBQuelmarSQL.parametros().front();
    // Drops the 10-character "user_name=" prefix of the first connection parameter, so
    // "user_name=SYSDBA" gives "SYSDBA"; a shorter entry gives an empty name.
    usuarioBD_ = usuario.size() > 10 ? usuario.substr(10) : std::string();
    return IBDBQuelmarSQL.abierta();
}

} // namespace trivanta::db
