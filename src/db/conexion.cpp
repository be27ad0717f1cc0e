/*
 * Owns one attachment and the transactions registered on it. abrir builds a parameter block from
 * the stored parameters or from given credentials, attaches through the shared dispatcher and
 * bumps the generation. cerrar ends each registered transaction by its default ending before
 * detaching; if anything fails, it abandons them and drops the attachment anyway. Transaccion
 * objects enter and leave transacciones_ through registrar and olvidar.
 */
#include "conexion.h"

#include "db/transaccion.h"
#include "shell/codificacion.h"
#include "shell/error.h"

#include <algorithm>
#include <memory>

namespace trivanta::db {
namespace {

struct LiberarConstructor
{
    // The parameter builder is ended with dispose, not release, and this deleter does that
    // whenever abrir leaves, by return or by exception.
    void operator()(Firebird::IXpbBuilder *constructor) const { constructor->dispose(); }
};

// Value of the first "clave=..." entry: clave "lc_ctype" gives "ISO8859_1" from the default
// parameters, and an absent key gives an empty string.
std::string valorDe(const std::vector<std::string> &parametros, const std::string &clave)
{
    const std::string prefijo = clave + "=";
    for (const auto &parametro : parametros) {
        if (parametro.rfind(prefijo, 0) == 0) {
            return parametro.substr(prefijo.size());
        }
    }
    return {};
}

} // namespace

Conexion::Conexion() : parametros_{"user_name=SYSDBA", "lc_ctype=ISO8859_1"}
{
}

Conexion::~Conexion()
{
    // Nothing commits from a destructor: the transactions have rolled back by now (they are
    // destroyed first), and a detach that fails leaves the server to clean up.
    for (Transaccion *transaccion : transacciones_) {
        transaccion->abandonar();
    }
    if (abierta()) {
        fb::Estado estado;
        attachment_->detach(&estado);
        if (!estado.hayError()) {
            // A successful detach consumes the interface, so the owner only lets go; after a
            // failed detach the owner's destructor releases it.
            attachment_.soltar();
        }
    }
}

void Conexion::ponerNombre(const std::string &ruta)
{
    // Giving the same path again leaves an open attachment as it is.
    if (ruta == nombre_) {
        return;
    }
    if (abierta()) {
        cerrar();
    }
    nombre_ = ruta;
}

void Conexion::abrir(const std::optional<shell::Credenciales> &credenciales)
{
    if (abierta()) {
        return;
    }
    if (nombre_.empty()) {
        throw Error("No se ha indicado la ruta de la base de datos");
    }
    fb::Estado estado;
    std::unique_ptr<Firebird::IXpbBuilder, LiberarConstructor> dpb(
        fb::utilidades()->getXpbBuilder(&estado, Firebird::IXpbBuilder::DPB, nullptr, 0));
    estado.comprobar();
    const std::string usuario =
        credenciales ? credenciales->usuario : valorDe(parametros_, "user_name");
    dpb->insertString(&estado, isc_dpb_user_name, aWindows1252(usuario).c_str());
    if (credenciales) {
        dpb->insertString(&estado, isc_dpb_password, aWindows1252(credenciales->clave).c_str());
    }
    dpb->insertString(&estado, isc_dpb_lc_ctype, valorDe(parametros_, "lc_ctype").c_str());
    // The SQL dialect is always 1.
    dpb->insertInt(&estado, isc_dpb_sql_dialect, 1);
    estado.comprobar();

    Firebird::IAttachment *nuevo = fb::proveedor()->attachDatabase(
        &estado, nombre_.c_str(), dpb->getBufferLength(&estado), dpb->getBuffer(&estado));
    estado.comprobar();
    attachment_.reiniciar(nuevo);
    ++generacion_;
}

void Conexion::cerrar()
{
    if (!abierta()) {
        return;
    }
    try {
        for (Transaccion *transaccion : transacciones_) {
            transaccion->terminarPorDefecto();
        }
        fb::Estado estado;
        attachment_->detach(&estado);
        estado.comprobar();
        // detach consumed the interface, so it is only let go, not released.
        attachment_.soltar();
    } catch (...) {
        // A connection that cannot be closed cleanly (lost server) is given up all the same.
        for (Transaccion *transaccion : transacciones_) {
            transaccion->abandonar();
        }
        // Releases the attachment so abierta() turns false even though the detach failed, then
        // passes the error on to the caller.
        attachment_.reiniciar();
        throw;
    }
}

Firebird::IAttachment *Conexion::attachment() const
{
    if (!abierta()) {
        throw Error("La base de datos no está abierta");
    }
    return attachment_.get();
}

void Conexion::registrar(Transaccion *transaccion)
{
    transacciones_.push_back(transaccion);
}

void Conexion::olvidar(Transaccion *transaccion)
{
    // Removes every entry equal to the pointer.
    std::erase(transacciones_, transaccion);
}

} // namespace trivanta::db
