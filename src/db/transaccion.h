#pragma once

#include "db/firebird.h"

namespace trivanta::db {

class Conexion;

// What happens to a transaction's work when the last query open on it is closed.
enum class AccionAlCerrar
{
    Nada,
    CommitRetaining,
    Commit
};

// A read-committed, record-version, no-wait transaction on the connection.
class Transaccion
{
public:
    explicit Transaccion(Conexion &conexion);
    ~Transaccion();
    Transaccion(const Transaccion &) = delete;
    Transaccion &operator=(const Transaccion &) = delete;

    bool activa() const;
    void iniciar();
    void asegurarActiva();
    void commit();
    void commitRetaining();
    // The ending when its connection closes: pending work is committed.
    void terminarPorDefecto();
    // Drops the handle without ending it: the server rolls the work back.
    void abandonar();

    // The active transaction's handle, starting it when needed.
    Firebird::ITransaction *handle();

    void ponerAccionAlCerrar(AccionAlCerrar accion) { accionAlCerrar_ = accion; }
    AccionAlCerrar accionAlCerrar() const { return accionAlCerrar_; }

    // Book-keeping of the queries open on the transaction; closing the last one applies
    // the action of ponerAccionAlCerrar().
    void consultaAbierta();
    void consultaCerrada();
    // A query dropped without being closed: counted out, nothing committed.
    void consultaOlvidada();

private:
    void exigirActiva() const;

    Conexion &conexion_;
    fb::Propio<Firebird::ITransaction> transaccion_;
    unsigned generacion_ = 0;
    int consultasAbiertas_ = 0;
    AccionAlCerrar accionAlCerrar_ = AccionAlCerrar::Nada;
};

} // namespace trivanta::db
