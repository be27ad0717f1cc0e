/*
 * Imports one record of a master table keyed by CODIGO. The search and update statements find the
 * existing row by code, and the insert is built from the table. motor.upsert then runs them,
 * binding the code and fixing per-table columns that cannot be copied as they come: they are
 * emptied, translated through the engine's ID levels, or replaced by a default.
 */
#include "motorimportacion.h"

#include "db/tdatostraspasos.h"

namespace trivanta::importacion {

namespace {

// The columns of each coded master that cannot be copied as they come.
void corregirColumnas(MotorImportacion &motor, const std::string &tabla, db::Sentencia &s,
                      bool insercion)
{
    if (tabla == "CARTERAS") {
        // The receipt model is always left null.
        s.ponerParametro("MODELORECIBOCOBRO", Valor{});
    } else if (tabla == "FORMASPAGO") {
        // The cartera is translated through the level-4 IDs.
        s.ponerParametro("CARTERA", motor.traduccionEstricta(motor.IDsNivel[4], "CARTERA"));
    } else if (tabla == "FAMILIASARTICULOS") {
        if (insercion) {
            s.ponerParametro("GRUPOFAMILIA",
                             motor.traduccionEstricta(motor.IDsNivel[2], "GRUPOFAMILIA"));
        } else {
            // An existing family keeps a valid group: the first one when its own has no match.
            const Valor grupo = motor.traduccionAnulable(motor.IDsNivel[2], "GRUPOFAMILIA");
            // A group with no match, or with 0, becomes 1. A translated group, say 7, is kept.
            s.ponerParametro("GRUPOFAMILIA",
                             esNulo(grupo) || aEntero(grupo) == 0 ? Valor{std::int64_t{1}} : grupo);
        }
        // A null incoming activity stays null; any other is translated through the level-1 IDs.
        s.ponerParametro("ACTIVIDAD",
                         esNulo(motor.campo("ACTIVIDAD"))
                             ? Valor{}
                             : Valor{motor.traduccionEstricta(motor.IDsNivel[1], "ACTIVIDAD")});
    } else if (tabla == "REGIMENESIVA") {
        s.ponerParametro("TIPOIVAFIJO", Valor{});
    } else if (tabla == "TABLAIVA") {
        // An old ID of 0 becomes null, and a null one is left as it is.
        if (!esNulo(s.parametro("ID_ANTIGUOTABLAIVA")) &&
            aEntero(s.parametro("ID_ANTIGUOTABLAIVA")) == 0) {
            s.ponerParametro("ID_ANTIGUOTABLAIVA", Valor{});
        }
    }
}

} // namespace

// The unnamed int is ignored. soloNuevos is passed straight to upsert.
std::int32_t ImportarMaestroPorCodigo(MotorImportacion &motor, int, const std::string &tabla,
                                      bool soloNuevos)
{
    // The update sets the columns listed in datos.CamposUpdate on the row with the same code.
    motor.construirSentencias(motor.textoBusqueda(tabla, tabla + ".CODIGO = :ParCodigo"),
                              motor.textoInsercion(tabla),
                              "UPDATE " + tabla + " SET " + motor.datos.CamposUpdate +
                                  "\r\nWHERE " + tabla + ".CODIGO = :ParCodigo");
    // The code is read once as text, before upsert runs. Both lambdas capture it by reference to
    // bind ParCodigo.
    const Valor codigo = aTexto(motor.campo("CODIGO"));
    return motor.upsert(
        tabla, soloNuevos, [&](db::Sentencia &s) { s.ponerParametro("ParCodigo", codigo); },
        [&](db::Sentencia &s, bool insercion) { corregirColumnas(motor, tabla, s, insercion); });
}

} // namespace trivanta::importacion
