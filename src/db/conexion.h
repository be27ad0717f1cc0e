#pragma once

#include "db/firebird.h"
#include "shell/mensajes.h"

#include <optional>
#include <string>
#include <vector>

namespace trivanta::db {

class Transaccion;

// The one connection to a target database. A path without host opens the file in this process
// through the embedded engine; "host:/path" goes to a server.
class Conexion
{
public:
    // "user_name=SYSDBA", "lc_ctype=ISO8859_1": the client completes the credentials from its
    // environment (ISC_USER, ISC_PASSWORD) unless a login prompt gives them.
    Conexion();
    ~Conexion();
    Conexion(const Conexion &) = delete;
    Conexion &operator=(const Conexion &) = delete;

    const std::vector<std::string> &parametros() const { return parametros_; }

    const std::string &nombre() const { return nombre_; }
    // Changing the name of an open connection closes it first.
    void ponerNombre(const std::string &ruta);

    bool abierta() const { return static_cast<bool>(attachment_); }
    // Throws ErrorBaseDatos; with credentials, they replace the user name for this attempt only.
    void abrir(const std::optional<shell::Credenciales> &credenciales = std::nullopt);
    // Ends every transaction of the connection with its default ending, then detaches.
    void cerrar();

    // Changes at every open, so that statements prepared on an earlier attachment know it.
    unsigned generacion() const { return generacion_; }
    Firebird::IAttachment *attachment() const;

private:
    friend class Transaccion;
    void registrar(Transaccion *transaccion);
    void olvidar(Transaccion *transaccion);

    std::vector<std::string> parametros_;
    std::string nombre_;
    fb::Propio<Firebird::IAttachment> attachment_;
    unsigned generacion_ = 0;
    std::vector<Transaccion *> transacciones_;
};

} // namespace trivanta::db
