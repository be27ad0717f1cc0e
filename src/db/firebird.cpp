/*
 * Gives lazily created, process-wide access to the client's master, utility and dispatcher
 * interfaces. Estado wraps one status per call, and its comprobar turns an error into
 * ErrorBaseDatos.
 */
#include "firebird.h"

#include "shell/codificacion.h"
#include "shell/errorbasedatos.h"

#include <array>

namespace trivanta::db::fb {

Firebird::IMaster *maestro()
{
    // A function-local static is initialised once, on the first call.
    static Firebird::IMaster *const master = Firebird::fb_get_master_interface();
    return master;
}

Firebird::IUtil *utilidades()
{
    static Firebird::IUtil *const util = maestro()->getUtilInterface();
    return util;
}

Firebird::IProvider *proveedor()
{
    // Lives as long as the process: the dispatcher is shared by every connection.
    static Firebird::IProvider *const dispatcher = maestro()->getDispatcher();
    return dispatcher;
}

Estado::Estado() : estado_(maestro()->getStatus()), envoltorio_(estado_)
{
}

Estado::~Estado()
{
    estado_->dispose();
}

bool Estado::hayError() const
{
    return (envoltorio_.getState() & Firebird::IStatus::STATE_ERRORS) != 0;
}

void Estado::comprobar()
{
    if (!hayError()) {
        return;
    }
    const intptr_t *vector = envoltorio_.getErrors();
    long codigo = 0;
    // Only a vector that starts with a GDS code yields a number; otherwise the code stays 0.
    if (vector[0] == isc_arg_gds) {
        codigo = static_cast<long>(vector[1]);
    }
    std::array<char, 2048> texto{};
    // The formatted text is cut to fit the 2048-byte buffer.
    utilidades()->formatStatus(texto.data(), static_cast<unsigned>(texto.size()), &envoltorio_);
    // Clears the status so the same Estado can serve further calls once the exception is caught.
    envoltorio_.init();
    // The server's text arrives in the connection's single-byte character set.
    throw ErrorBaseDatos(codigo, desdeWindows1252(texto.data()));
}

} // namespace trivanta::db::fb
