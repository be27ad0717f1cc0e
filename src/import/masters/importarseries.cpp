/*
 * Imports document series matched by CODIGO. A new series takes the packet's columns, then its own
 * data, the target's invoice series, 1 in every document flag and null in every print model. An
 * existing series only gets CODIGO, NOMBRE and DOCUMENTOINTERNO updated. Both paths return the
 * target identifier, or 0 after recording an error. The same file provides the invoice-series and
 * warehouse lookups through one helper that reopens a prepared query.
 */
#include "importadorescomerciales.h"

#include "db/tdatostraspasos.h"

namespace trivanta::importacion {

namespace {

// Each of these columns is set to 1 on insert.
const char *const kDocumentosDeLaSerie[] = {
    "ALBARANVENTASN",   "TICKETVENTASN",   "PEDIDOVENTASN",     "PEDIDOCOMPRASN",
    "ENTRADAALMACENSN", "SALIDAALMACENSN", "ALBARANCOMPRASN",   "PRESUPUESTOVENTASN",
    "DEPOSITOVENTASN",  "TICKETCOMPRASN",  "PARTEPRODUCCIONSN", "ALBARANVENTA",
    "TICKETVENTA",      "PEDIDOVENTA",     "PEDIDOCOMPRA",      "ENTRADAALMACEN",
    "SALIDAALMACEN",    "ALBARANCOMPRA",   "PRESUPUESTOVENTA",  "DEPOSITOVENTA",
    "TICKETCOMPRA",     "PARTEPRODUCCION"};

// Each of these model columns is set to null on insert.
const char *const kModelosDeLaSerie[] = {
    "MODELOPRESUPUESTOSVENTA",   "MODELOPRESUPUESTOSVENTAP", "MODELOPEDIDOSVENTA",
    "MODELOPEDIDOSVENTAP",       "MODELOPEDIDOSCOMPRA",      "MODELOPEDIDOSCOMPRAP",
    "MODELOALBARANESVENTA",      "MODELOALBARANESVENTAP",    "MODELOALBARANESCOMPRA",
    "MODELOALBARANESCOMPRAP",    "MODELOFACTURAOFICIAL",     "MODELOFACTURAPRIVADO",
    "MODELOFACTURACOMPRAOFICIA", "MODELOFACTURACOMPRAPRIVAD"};

// Shared by insert and update; CODIGO and NOMBRE are written as text and DOCUMENTOINTERNO as an
// integer.
void datosPropios(MotorImportacion &motor, db::Sentencia &s)
{
    s.ponerParametro("CODIGO", aTexto(motor.campo("CODIGO")));
    s.ponerParametro("NOMBRE", aTexto(motor.campo("NOMBRE")));
    s.ponerParametro("DOCUMENTOINTERNO", aEntero(motor.campo("DOCUMENTOINTERNO")));
}

// A new series invoices through the target's own invoice series and numbers every document.
std::int32_t insertarSerie(MotorImportacion &motor)
{
    db::Sentencia &insercion = motor.datos.IBSQLInsert;
    std::int32_t serieCompra = 0;
    try {
        // The packet's columns go in first, so the lines below overwrite them.
        AsignarParametros(motor.IBCDSDatosImportacion, insercion);
        datosPropios(motor, insercion);
        // DOCUMENTOINTERNO is passed as the Privado kind of the invoice-series lookup.
        const auto interno = static_cast<std::int32_t>(aEntero(motor.campo("DOCUMENTOINTERNO")));
        const std::int64_t serieFactura = BuscarSerieFacturacion(motor.datos, interno);
        insercion.ponerParametro("SERIEFACTURAOFICIAL", serieFactura);
        insercion.ponerParametro("SERIEFACTURAPRIVADO", serieFactura);
        // The same lookup with the same argument as serieFactura, so all three series columns get
        // one identifier.
        serieCompra = BuscarSerieFacturacion(motor.datos, interno);
        insercion.ponerParametro("SERIEFACTURACOMPRAOFICIAL", std::int64_t{serieCompra});
        insercion.ponerParametro("Empresa", std::int64_t{motor.configuracion.IDEmpresa});
        insercion.ponerParametro("FECHAALTA", ahora());
        for (const char *columna : kDocumentosDeLaSerie) {
            insercion.ponerParametro(columna, std::int64_t{1});
        }
        for (const char *columna : kModelosDeLaSerie) {
            insercion.ponerParametro(columna, Valor{});
        }
    } catch (const std::exception &error) {
        motor.errorDeRegistro(error);
        // A failure while setting parameters is recorded and nothing is inserted.
        return 0;
    }
    try {
        insercion.ejecutar();
    } catch (const std::exception &error) {
        // A failed insert is reported as a plain record error only when an invoice series was
        // found.
        if (serieCompra != 0) {
            motor.errorDeRegistro(error);
            return 0;
        }
        const std::string aviso = "NO existe la Serie de Factura de Compra enlazada a la Serie " +
                                  aTexto(motor.campo("CODIGO"));
        // With no invoice series, the failure is counted and a warning naming the series code is
        // also shown to the user.
        motor.contarError("Ocurrió el Error: " + aviso);
        motor.mensajes.MostrarMensaje(aviso, shell::TipoMensaje::Aviso);
        return 0;
    }
    try {
        // The new identifier is the first column of the row the insert returns; an empty row or
        // null gives 0.
        const Valor nuevo = insercion.fila().empty() ? Valor{} : insercion.fila().front();
        motor.datos.IBTransactionQMSQL.commitRetaining();
        return esNulo(nuevo) ? 0 : static_cast<std::int32_t>(aEntero(nuevo));
    } catch (const std::exception &error) {
        motor.errorDeRegistro(error);
        return 0;
    }
}

// Only the series' own data changes; its invoicing and numbering stay the target's.
std::int32_t actualizarSerie(MotorImportacion &motor, const Valor &id)
{
    try {
        db::Sentencia &actualizacion = motor.datos.IBSQLEdit;
        datosPropios(motor, actualizacion);
        actualizacion.ponerParametro("PARID", id);
        actualizacion.ejecutar();
        motor.datos.IBTransactionQMSQL.commitRetaining();
        // Returns the identifier it was given, as an int32.
        return static_cast<std::int32_t>(aEntero(id));
    } catch (const std::exception &error) {
        motor.errorDeRegistro(error);
        return 0;
    }
}

// The identifier the lookup query finds for the value; 0 when it finds none.
std::int32_t identificadorBuscado(db::TktIBQuery &consulta, std::string_view parametro, Valor valor,
                                  const char *columna)
{
    // Closed before the parameter is set so the reopened query uses the new value, and closed
    // again below so it is left closed.
    consulta.Cerrar();
    consulta.ponerParametro(parametro, std::move(valor));
    consulta.Abrir();
    const auto id = static_cast<std::int32_t>(
        consulta.eof() || esNulo(consulta.campo(columna)) ? 0 : aEntero(consulta.campo(columna)));
    consulta.Cerrar();
    return id;
}

} // namespace

std::int32_t ImportarSeriesDocumentos(MotorImportacion &motor, int, const std::string &t,
                                      bool soloNuevos)
{
    // The search keys on CODIGO, but the update keys on ParID, the identifier the search found.
    motor.construirSentencias(motor.textoBusqueda(t, t + ".CODIGO = :ParCodigo"),
                              motor.textoInsercion(t),
                              "UPDATE " + t +
                                  " SET CODIGO = :CODIGO,\r\n"
                                  "NOMBRE = :NOMBRE, DOCUMENTOINTERNO = :DOCUMENTOINTERNO\r\n"
                                  "WHERE ID" +
                                  t + "= :ParID");
    return motor.segunExista(
        [&](db::Sentencia &s) { s.ponerParametro("ParCodigo", aTexto(motor.campo("CODIGO"))); },
        soloNuevos, [&](const Valor &id) { return actualizarSerie(motor, id); },
        [&] { return insertarSerie(motor); });
}

std::int32_t BuscarSerieFacturacion(db::TDatosTraspasos &datos, std::int32_t Privado)
{
    // Privado selects official (0) or private (1) series; the identifier is read from
    // IDSERIESFACTURAS.
    return identificadorBuscado(datos.qBuscarSerieFacturacion, "Privado", std::int64_t{Privado},
                                "IDSERIESFACTURAS");
}

std::int32_t BuscarAlmacenPorCodigo(db::TDatosTraspasos &datos, const std::string &codigo)
{
    // The identifier is read from IDALMACENES.
    return identificadorBuscado(datos.qBuscarAlmacen, "ParCodigo", codigo, "IDALMACENES");
}

} // namespace trivanta::importacion
