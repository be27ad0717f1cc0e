/*
 * Wraps one Firebird transaction of a connection. It is started on demand with read-committed,
 * record-version, no-wait options, ended by commit or commit retaining, and rolled back by the
 * destructor if still active. A handle counts as active only while the connection is open and in
 * the generation it had when the transaction started, so a reconnect leaves old handles inactive.
 * A counter of open queries lets the close of the last one apply the chosen AccionAlCerrar.
 */
#include "transaccion.h"

#include "db/conexion.h"
#include "shell/error.h"

#include <array>

namespace trivanta::db {

Transaccion::Transaccion(Conexion &conexion) : conexion_(conexion)
{
    conexion_.registrar(this);
}

Transaccion::~Transaccion()
{
    // Pending work is rolled back. The handle is released only when the rollback succeeds, and the
    // status is not checked, so nothing is thrown from here.
    if (activa()) {
        fb::Estado estado;
        transaccion_->rollback(&estado);
        if (!estado.hayError()) {
            transaccion_.soltar();
        }
    }
    conexion_.olvidar(this);
}

bool Transaccion::activa() const
{
    // Example: a handle started in generation 3 is inactive once the connection reports generation
    // 4, even though the pointer is still set.
    return static_cast<bool>(transaccion_) && generacion_ == conexion_.generacion() &&
           conexion_.abierta();
}

void Transaccion::iniciar()
{
    if (activa()) {
        throw Error("La transacción ya está activa");
    }
    static constexpr std::array<unsigned char, 5> parametros = {
        isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
        isc_tpb_nowait};
    fb::Estado estado;
    Firebird::ITransaction *nueva = conexion_.attachment()->startTransaction(
        &estado, static_cast<unsigned>(parametros.size()), parametros.data());
    estado.comprobar();
    transaccion_.reiniciar(nueva);
    // Recording the generation ties this handle to the current attachment; see activa.
    generacion_ = conexion_.generacion();
}

void Transaccion::asegurarActiva()
{
    if (!activa()) {
        iniciar();
    }
}

Firebird::ITransaction *Transaccion::handle()
{
    asegurarActiva();
    return transaccion_.get();
}

void Transaccion::exigirActiva() const
{
    if (!activa()) {
        throw Error("La transacción no está activa");
    }
}

void Transaccion::commit()
{
    exigirActiva();
    fb::Estado estado;
    transaccion_->commit(&estado);
    estado.comprobar();
    // After a full commit the handle is released, so activa turns false and the next handle() call
    // starts a new transaction.
    transaccion_.soltar();
}

void Transaccion::commitRetaining()
{
    exigirActiva();
    fb::Estado estado;
    // Commit retaining keeps the handle and its context, so activa stays true.
    transaccion_->commitRetaining(&estado);
    estado.comprobar();
}

void Transaccion::terminarPorDefecto()
{
    if (activa()) {
        commit();
    }
}

void Transaccion::abandonar()
{
    transaccion_.reiniciar();
    consultasAbiertas_ = 0;
}

void Transaccion::consultaAbierta()
{
    ++consultasAbiertas_;
}

void Transaccion::consultaOlvidada()
{
    // The count never goes below zero, so an extra drop is ignored.
    if (consultasAbiertas_ > 0) {
        --consultasAbiertas_;
    }
}

void Transaccion::consultaCerrada()
{
    // Only the close that takes the count from 1 to 0 acts, and only on an active transaction.
    // With two open queries, the first close leaves 1 and does nothing; the second runs the
    // action.
    if (consultasAbiertas_ > 0 && --consultasAbiertas_ == 0 && activa()) {
        switch (accionAlCerrar_) {
        case AccionAlCerrar::Nada:
            break;
        case AccionAlCerrar::CommitRetaining:
            commitRetaining();
            break;
        case AccionAlCerrar::Commit:
            commit();
            break;
        }
    }
}

} // namespace trivanta::db
