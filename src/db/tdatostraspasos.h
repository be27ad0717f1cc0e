#pragma once

#include "db/conexion.h"
#include "db/sentencia.h"
#include "db/tktibquery.h"
#include "db/tktibstoredproc.h"
#include "db/transaccion.h"
#include "shell/mensajes.h"

#include <string>

namespace trivanta::db {

// The data module: the one connection to the target database, its two transactions, the
// named statements, queries and procedures the engines use, and the engine's working state.
// Created first at start-up and alive for the whole run; passed to whoever needs it.
class TDatosTraspasos
{
public:
    explicit TDatosTraspasos(shell::Mensajes &mensajes);
    TDatosTraspasos(const TDatosTraspasos &) = delete;
    TDatosTraspasos &operator=(const TDatosTraspasos &) = delete;

    // Opens (or keeps open) the database at the path and tells whether the connection is open.
    // An empty path only settles the pending work. Commit mode on: nothing is committed when
    // a query closes; off: closing the last query commits retaining. The second attempt asks
    // for credentials; its failure propagates as ErrorBaseDatos.
    bool ConectarBaseDatos(const std::string &ruta, bool modoCommit);

    // Switches the article and tariff triggers off (true) or on (false), committed at once in
    // their own transaction.
    void ActivarTriggers(bool desactivar);

    // The column list of a table as the catalogue gives it, without the columns that never
    // travel, as qualified names, as the insert's value list (parameter mode) or as the
    // update's SET list (assignment mode).
    std::string ObtenerCamposTabla(const std::string &tabla, bool modoParametros,
                                   bool modoAsignacion, bool incluirOfertas);

    const std::string &UsuarioBD() const { return usuarioBD_; }
    shell::Mensajes &mensajes() const { return mensajes_; }

    Conexion IBDBQuelmarSQL;
    Transaccion IBTransactionQMSQL;
    Transaccion IBTTriggers;

    // The generic upsert's lookup, insert and update (texts set per table).
    Sentencia IBSQLSelect;
    Sentencia IBSQLInsert;
    Sentencia IBSQLEdit;
    TktIBQuery qConsultas;

    TktIBQuery qActivarTriggers;
    TktIBQuery qBuscarCliente;
    TktIBQuery qBuscarAgencia;
    TktIBQuery qEmpresas;
    TktIBQuery qBuscarAlmacen;
    TktIBQuery qBuscarSerieFacturacion;
    TktIBQuery qVtosIniciales;
    TktIBQuery qBuscarMovAlmacenLinea;
    TktIBQuery qDireccionEnvioPrincipal;
    TktIBQuery qRutaPrincipalDireccionEnvio;

    Sentencia IBSQLInsertarLotesLPA;
    Sentencia IBSQLInsertarLotesLAV;
    Sentencia IBSQLInsertarLotesLAC;
    Sentencia IBSQLInsertarIVA;
    Sentencia IBSQLInsertarArticulo;
    Sentencia sInsertarPedidoVenta;
    Sentencia IBSQLInsertarLineasPedidoVenta;

    TktIBStoredProc sObtenerNumeroParteAlmacen;
    TktIBStoredProc sObtenerNumeroAlbaranCompra;
    TktIBStoredProc sObtenerNumeroPedidoVenta;
    TktIBStoredProc sGenerarFacturaVentaAlbaran;
    TktIBStoredProc sCobrarAlbaranFacturado;
    TktIBStoredProc sGLNuevosVtosGirosFactVta;
    TktIBStoredProc sRegenerarVtosIniciales;
    TktIBStoredProc sCalculoPedidoVenta;
    TktIBStoredProc sComprarNumeroSerie;
    TktIBStoredProc sVenderNumeroSeriePA;
    TktIBStoredProc sVenderNumeroSerieAV;

    // Working state of an import or export run.
    std::string CamposInsert;
    std::string ParametrosInsert;
    std::string CamposUpdate;
    std::string DirectorioImportacion;
    int NumRegistros = 0;
    bool ModoVC = false;

private:
    shell::Mensajes &mensajes_;
    std::string usuarioBD_;
};

} // namespace trivanta::db
