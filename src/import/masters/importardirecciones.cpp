/*
 * Imports shipping addresses. An address matches an existing one by NOMBRE and by its translated
 * CLIENTE; IS NOT DISTINCT FROM lets two addresses without a client match each other. The update,
 * unlike the search, is keyed by the target identifier that the search found. CLIENTE is
 * translated once per record through IDsNivel[6] and is used both as a search key and as the
 * written value, and ZONA is always cleared. Error lines name the client, address, town and
 * province of the failing statement.
 */
#include "importadorescomerciales.h"

#include "db/tdatostraspasos.h"

namespace trivanta::importacion {

std::int32_t ImportarDireccionesEnvio(MotorImportacion &motor, int, const std::string &t,
                                      bool soloNuevos)
{
    // An address is the same one when it has the same name and belongs to the same client:
    // two clients may each have an address called "Almacén".
    motor.construirSentencias(
        motor.textoBusqueda(t, t + ".NOMBRE = :ParNombre AND " + t +
                                   ".CLIENTE IS NOT DISTINCT FROM :ParCliente"),
        motor.textoInsercion(t),
        "UPDATE " + t + " SET " + motor.datos.CamposUpdate + "\r\nWHERE ID" + t + " = :PARID");
    // Translated once, so the search key and the stored client are the same value.
    const Valor cliente = motor.traduccionAnulable(motor.IDsNivel[6], "CLIENTE");
    const auto ajustes = [&](db::Sentencia &s) {
        s.ponerParametro("CLIENTE", cliente);
        s.ponerParametro("ZONA", Valor{});
    };
    const auto lineaDeError = [](const std::string &inicio) {
        return [inicio](const db::Sentencia &s) {
            std::string linea = inicio;
            for (const char *columna : {"CLIENTE", "DIRECCION", "LOCALIDAD", "PROVINCIA"}) {
                linea += aTexto(s.parametro(columna)) + " ";
            }
            return linea;
        };
    };
    return motor.segunExista(
        [&](db::Sentencia &s) {
            s.ponerParametro("ParNombre", motor.campo("NOMBRE"));
            s.ponerParametro("ParCliente", cliente);
        },
        soloNuevos,
        [&](const Valor &id) {
            // Updates the row found by the search, passing its identifier as PARID.
            return motor.actualizar(
                t, id, ajustes, [&](db::Sentencia &s) { s.ponerParametro("PARID", id); },
                lineaDeError("Al editar, ocurrió el Error: "));
        },
        [&] { return motor.insertar(ajustes, lineaDeError("Al añadir, ocurrió el Error: ")); });
}

} // namespace trivanta::importacion
