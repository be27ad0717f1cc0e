/*
 * Imports the prices of articles in tariffs, and the quantity intervals of those prices. A price
 * is matched by its translated tariff and article and is always updated when it exists. Intervals
 * are counted by translated tariff price and DESDE, then updated or inserted.
 * BorrarIntervalosTarifa removes every interval of a price except the one ending at
 * f_TopeIntervalo(). Errors in the interval code are shown as exceptions rather than recorded
 * against the record.
 */
#include "importadoresarticulos.h"

#include "db/tdatostraspasos.h"

namespace trivanta::importacion {

std::int32_t ImportarTarifasArticulos(MotorImportacion &motor, int, const std::string &t)
{
    // Tariffs are translated through level 9 and articles through level 8.
    const std::int64_t tarifa = motor.traduccionCero(motor.IDsNivel[9], "TARIFA");
    const std::int64_t articulo = motor.traduccionCero(motor.IDsNivel[8], "ARTICULO");
    // A price whose article has no translation is skipped, and the database is not touched.
    if (articulo == 0) {
        return 0;
    }
    // The search and the update share this condition, so the update hits the row the search
    // counted.
    const std::string donde =
        "(" + t + ".TARIFA = :ParTarifa) AND \r\n      (" + t + ".ARTICULO = :ParArticulo)";
    motor.construirSentencias(motor.textoBusqueda(t, donde), motor.textoInsercion(t),
                              "UPDATE " + t + " SET " + motor.datos.CamposUpdate + "\r\nWHERE " +
                                  donde);
    // An existing price is always brought up to date, whatever the window's options.
    return motor.upsert(
        t, false,
        [&](db::Sentencia &s) {
            // The search keys are the translated identifiers.
            s.ponerParametro("ParTarifa", tarifa);
            s.ponerParametro("ParArticulo", articulo);
        },
        [&](db::Sentencia &s, bool) {
            // The written columns take the translated identifiers in place of the packet's source
            // ones.
            s.ponerParametro("TARIFA", tarifa);
            s.ponerParametro("ARTICULO", articulo);
        });
}

void BorrarIntervalosTarifa(MotorImportacion &motor, std::int32_t IdTarifaArticulo)
{
    try {
        // Runs on the triggers transaction and commits it only when it is active.
        db::Transaccion &transaccion = motor.datos.IBTTriggers;
        db::Sentencia &borrado = motor.sentenciaPropia(
            "DELETE FROM INTERVALOSTARIFASARTICULOS\r\n"
            "WHERE (TARIFAARTICULO = :TarifaArticulo) AND (HASTA != f_TopeIntervalo())",
            transaccion);
        borrado.ponerParametro("TarifaArticulo", std::int64_t{IdTarifaArticulo});
        borrado.ejecutar();
        if (transaccion.activa()) {
            transaccion.commit();
        }
    } catch (const std::exception &error) {
        // The error is shown to the user and nothing is counted.
        motor.mensajes.MostrarExcepcion(error);
    }
}

void ImportarIntervalosTarifas(MotorImportacion &motor, int, const std::string &t)
{
    // The tariff price is translated through the list kept for tariff prices, not through a level
    // list.
    const std::int64_t tarifaArticulo =
        motor.traduccionCero(motor.IDsTarifasArticulos, "TARIFAARTICULO");
    const double desde = aDoble(motor.campo("DESDE"));
    const double hasta = aDoble(motor.campo("HASTA"));
    // The update's condition also includes HASTA, so it only changes a row with the same DESDE and
    // HASTA as the record.
    motor.construirSentencias("SELECT COUNT(TARIFAARTICULO) AS CUENTA FROM " + t + "\r\nWHERE (" +
                                  t + ".TARIFAARTICULO = :ParTarifaArticulo)\r\nAND (" + t +
                                  ".DESDE = :ParDesde)",
                              motor.textoInsercion(t),
                              "UPDATE " + t + "\r\nSET " + motor.datos.CamposUpdate +
                                  "\r\nWHERE (TARIFAARTICULO = :ParTarifaArticulo) AND\r\n"
                                  "      (DESDE = :ParDesde) AND (HASTA = :ParHasta)");
    db::Transaccion &transaccion = motor.datos.IBTransactionQMSQL;
    transaccion.asegurarActiva();
    const auto encontrado = motor.buscar([&](db::Sentencia &s) {
        s.ponerParametro("ParTarifaArticulo", tarifaArticulo);
        s.ponerParametro("ParDesde", desde);
    });
    try {
        transaccion.asegurarActiva();
        // A count above 0 chooses the update statement; otherwise the record is inserted.
        db::Sentencia &s = encontrado.cuenta > 0 ? motor.datos.IBSQLEdit : motor.datos.IBSQLInsert;
        AsignarParametros(motor.IBCDSDatosImportacion, s);
        s.ponerParametro("TARIFAARTICULO", tarifaArticulo);
        if (encontrado.cuenta > 0) {
            // The update's key parameters.
            s.ponerParametro("ParTarifaArticulo", tarifaArticulo);
            s.ponerParametro("ParDesde", desde);
            s.ponerParametro("ParHasta", hasta);
        } else {
            // The insertion's own DESDE and HASTA columns.
            s.ponerParametro("Desde", desde);
            s.ponerParametro("Hasta", hasta);
        }
        s.ejecutar();
        // A full commit, unlike the commitRetaining used by the other importers.
        transaccion.commit();
    } catch (const std::exception &error) {
        motor.mensajes.MostrarExcepcion(error);
    }
}

} // namespace trivanta::importacion
