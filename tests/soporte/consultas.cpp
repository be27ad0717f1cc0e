/*
 * Observador reads a single value per query on its own connection, committing first, while
 * ejecutarSinConfirmar leaves the caller's transaction open.
 */
#include "consultas.h"

namespace trivanta::pruebas {

Observador::Observador(const std::string &ruta)
{
    datos_.ConectarBaseDatos(ruta, false);
}

Valor Observador::valor(const std::string &sql)
{
    // A fresh transaction per question, so that every committed change is seen.
    if (datos_.IBTransactionQMSQL.activa()) {
        datos_.IBTransactionQMSQL.commit();
    }
    db::Sentencia consulta(datos_.IBDBQuelmarSQL, datos_.IBTransactionQMSQL);
    consulta.ponerSql(sql);
    consulta.ejecutar();
    if (!consulta.siguiente()) {
        return {};
    }
    // Only the first column of the first row is kept, and the statement is closed before the value
    // is returned.
    Valor resultado = consulta.fila().front();
    consulta.cerrar();
    return resultado;
}

void ejecutarSinConfirmar(db::TDatosTraspasos &datos, const std::string &sql)
{
    db::Sentencia sentencia(datos.IBDBQuelmarSQL, datos.IBTransactionQMSQL);
    sentencia.ponerSql(sql);
    sentencia.ejecutar();
}

} // namespace trivanta::pruebas
