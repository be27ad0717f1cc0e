/*
 * Wraps a Sentencia as a buffered query. Abrir commits the transaction's pending work with
 * retaining, prepares, runs, and copies every row into filas_. campo, eof and localizar then work
 * on that copy, with filaActual_ as the current row. Each open and close is reported to the
 * transaction, and the connection generation recorded at open makes a query from an earlier
 * connection count as closed.
 */
#include "tktibquery.h"

#include "db/conexion.h"
#include "db/transaccion.h"
#include "shell/error.h"

namespace trivanta::db {

TktIBQuery::TktIBQuery(Conexion &conexion, Transaccion &transaccion, shell::Mensajes &mensajes)
    : sentencia_(conexion, transaccion), mensajes_(mensajes)
{
}

TktIBQuery::~TktIBQuery()
{
    // Only a query still open on the current connection is reported to the transaction.
    if (activa()) {
        sentencia_.transaccion().consultaOlvidada();
    }
}

void TktIBQuery::ponerSql(const std::vector<std::string> &lineas)
{
    std::string texto;
    for (const auto &linea : lineas) {
        if (!texto.empty()) {
            texto += "\r\n";
        }
        texto += linea;
    }
    sentencia_.ponerSql(std::move(texto));
}

void TktIBQuery::ponerParametro(std::string_view nombre, Valor valor)
{
    sentencia_.ponerParametro(nombre, std::move(valor));
}

const Valor &TktIBQuery::parametro(std::string_view nombre) const
{
    return sentencia_.parametro(nombre);
}

void TktIBQuery::Preparar()
{
    sentencia_.preparar();
}

void TktIBQuery::Abrir()
{
    if (activa()) {
        return;
    }
    // A query left active on an earlier connection also reaches this point, and is reopened
    // without a close being reported for it.
    activa_ = false;
    Transaccion &transaccion = sentencia_.transaccion();
    if (transaccion.activa()) {
        transaccion.commitRetaining();
    }
    try {
        Preparar();
        if (antesDeAbrir) {
            antesDeAbrir();
        }
    } catch (const std::exception &error) {
        // Shown and passed over: running the statement raises the error again if it is real.
        mensajes_.MostrarTexto(error.what());
    }
    // An error from here on propagates with activa_ still false, so the transaction is never told
    // of an open query.
    sentencia_.ejecutar();
    filas_.clear();
    while (sentencia_.siguiente()) {
        filas_.push_back(sentencia_.fila());
    }
    // An EXECUTE PROCEDURE has no cursor; its single output row, left by ejecutar, becomes the
    // only buffered row.
    if (filas_.empty() && !sentencia_.fila().empty()) {
        filas_.push_back(sentencia_.fila());
    }
    filaActual_ = 0;
    activa_ = true;
    generacion_ = sentencia_.conexion().generacion();
    // The transaction is told of the open only once the query is fully open.
    transaccion.consultaAbierta();
}

void TktIBQuery::Cerrar()
{
    const bool contaba = activa();
    activa_ = false;
    filas_.clear();
    filaActual_ = 0;
    sentencia_.cerrar();
    // A stale or already closed query is not counted a second time.
    if (contaba) {
        sentencia_.transaccion().consultaCerrada();
    }
}

bool TktIBQuery::activa() const
{
    return activa_ && generacion_ == sentencia_.conexion().generacion();
}

bool TktIBQuery::localizar(std::string_view campo, const Valor &valor)
{
    // An unknown column throws before the scan, even when there are no rows.
    const std::size_t indice = indiceCampo(campo);
    for (std::size_t i = 0; i < filas_.size(); ++i) {
        if (filas_[i][indice] == valor) {
            filaActual_ = i;
            return true;
        }
    }
    return false;
}

std::size_t TktIBQuery::indiceCampo(std::string_view nombre) const
{
    const auto indice = sentencia_.indiceCampo(nombre);
    if (!indice) {
        throw Error("No existe el campo " + std::string(nombre));
    }
    return *indice;
}

const Valor &TktIBQuery::campo(std::string_view nombre) const
{
    if (eof()) {
        throw Error("La consulta no tiene fila actual para leer " + std::string(nombre));
    }
    return filas_[filaActual_][indiceCampo(nombre)];
}

} // namespace trivanta::db
