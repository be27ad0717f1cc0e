/*
 * Brings one table of an unpacked package into the target database. ImportarTabla loads the
 * table's file into IBCDSDatosImportacion, orders it and builds the insert and update column lists
 * from the catalogue. despachar then picks the importer for the table's level, and recorrer runs
 * it record by record. recorrer stores each source identifier beside its new one in the level's
 * translation list, so that later levels can translate their references through it. Trigger
 * switching and commits bracket the article, header and auxiliary levels, and terminarTabla
 * switches triggers off and empties the loaded table after each table, whether it ended normally
 * or in error.
 */
#include "motorimportacion.h"

#include "db/tdatostraspasos.h"
#include "shell/registro.h"

#include <filesystem>
#include <fstream>

namespace trivanta::importacion {

namespace {

// Shown only when the auxiliary sales-note walk fails with an error naming the table's identifier
// column.
const std::string kMensajeAuxiliares =
    "No se traspasarán los datos auxiliares de los Albaranes de Venta.\r\n\r\n"
    "Estos datos sólo se traspasan si las bases de datos Origen y Destino \r\n"
    "tienen la actualización correspondiente del Módulo de Transportes.";

// Lines are walked grouped by their document, whatever the order of the file.
std::string indiceDeRecorrido(const ArgumentosTabla &a, const paquete::ConjuntoDatos &datos)
{
    // Sales lines at level 12, and purchase lines at level 9, are walked by document and then line
    // number, e.g. a purchase order's lines by "PEDIDOCOMPRA;NUMEROLINEA"; every other table by
    // its first field.
    if (a.LadoLineas && (a.Nivel == 12 || (a.Nivel == 9 && a.EsCompra))) {
        if (a.EsCompra) {
            return a.EsPedido ? "PEDIDOCOMPRA;NUMEROLINEA" : "ALBARANCOMPRA;NUMEROLINEA";
        }
        return a.EsPedido ? "PEDIDOVENTA;NUMEROLINEA" : "ALBARANVENTA;NUMEROLINEA";
    }
    // A loaded table with no fields gives an empty index name.
    return datos.campos().empty() ? std::string{} : datos.campos().front().nombre;
}

// Received sales notes are stored as purchase notes, with the purchase tables' columns.
std::string tablaCatalogo(const ArgumentosTabla &a, bool modoVC)
{
    // Only in ModoVC: ALBARANESVENTA at level 10 takes the purchase header's columns, and the
    // other matching cases take the purchase lines' columns.
    if (modoVC && (a.Tabla == "ALBARANESVENTA" || a.Tabla == "LINEASALBARANVENTA")) {
        return a.Nivel == 10 && a.Tabla == "ALBARANESVENTA" ? "ALBARANESCOMPRA"
                                                            : "LINEASALBARANCOMPRA";
    }
    return a.Tabla;
}

// The catalogue's value list quotes the generator call as one item of the list; the
// statement needs it bare.
std::string sinComillasDelGenerador(std::string lista)
{
    // Removes at most the first two double quotes, e.g. a list `:A, "GEN_ID(G, 1)"` becomes `:A,
    // GEN_ID(G, 1)`; any later quote stays.
    for (int i = 0; i < 2; ++i) {
        if (const auto comilla = lista.find('"'); comilla != std::string::npos) {
            lista.erase(comilla, 1);
        }
    }
    return lista;
}

// A table whose importer this build lacks ends with a message instead of passing by silently.
[[noreturn]] void noDisponible(const std::string &tabla)
{
    throw Error("La importación de " + tabla + " no está disponible en esta versión.");
}

// Returns the importer unchanged; an empty one throws through noDisponible with the table's name.
Importador exigir(const Importador &importador, const std::string &tabla)
{
    if (!importador) {
        noDisponible(tabla);
    }
    return importador;
}

// Wraps a filled importer so that it receives the given name instead of the walked table's; an
// empty one comes back empty.
Importador conNombre(const Importador &importador, std::string nombre)
{
    if (!importador) {
        return importador;
    }
    return [importador, nombre](MotorImportacion &motor, int nivel, const std::string &,
                                bool soloNuevos) {
        return importador(motor, nivel, nombre, soloNuevos);
    };
}

} // namespace

// Only references are kept, so the database, message, progress and configuration objects must
// outlive the engine.
MotorImportacion::MotorImportacion(db::TDatosTraspasos &datos_, shell::Mensajes &mensajes_,
                                   shell::Progreso &progreso_, const Configuracion &configuracion_)
    : datos(datos_), mensajes(mensajes_), progreso(progreso_), configuracion(configuracion_)
{
}

MotorImportacion::~MotorImportacion() = default;

// Empties every translation list, including the invoicing entries, so no later reference can
// translate through identifiers of tables imported before.
void MotorImportacion::LimpiarListasIDs()
{
    for (auto &lista : IDsNivel) {
        lista.clear();
    }
    for (TRegistroIDs *lista : {&IDsTarifasArticulos, &IDsCabeceras, &IDsAuxiliares, &IDsLineas,
                                &IDsPartesAlmacen, &IDsNumerosSerie, &IDsLotes}) {
        lista->clear();
    }
    IDsFacturacion.clear();
}

// When the table's file is not found, the result comes back with encontrada false and nothing is
// loaded, logged or reset.
ResultadoTabla MotorImportacion::ImportarTabla(const ArgumentosTabla &argumentos)
{
    ResultadoTabla resultado{argumentos.Tabla};
    const auto fichero = paquete::buscarFicheroTabla(argumentos.Directorio, argumentos.Tabla);
    if (!fichero) {
        return resultado;
    }
    resultado.encontrada = true;
    // Counted by contarError for every failed record and returned in the result.
    erroresTabla_ = 0;
    datos.DirectorioImportacion = argumentos.Directorio;
    empezarRegistro(argumentos.Directorio);
    try {
        IBCDSDatosImportacion.cargar(*fichero);
        posicionarEmpresa();
        // The index is set before moving to the first record, so that the walk follows the order
        // chosen by indiceDeRecorrido.
        IBCDSDatosImportacion.ponerIndice(indiceDeRecorrido(argumentos, IBCDSDatosImportacion));
        datos.NumRegistros = static_cast<int>(IBCDSDatosImportacion.numeroRegistros());
        resultado.registros = datos.NumRegistros;
        IBCDSDatosImportacion.primero();
        // A level outside 1 to 16 is loaded and counted but nothing is imported.
        const bool nivelValido = argumentos.Nivel >= 1 && argumentos.Nivel <= 16;
        if (datos.NumRegistros > 0 && nivelValido) {
            // Cleared so that the first record of this table sets the statement texts anew;
            // construirSentencias skips them while the flag is set.
            sentenciasConstruidas = false;
            // Three lists come from the catalogue: the insert's columns, its value list with the
            // generator call unquoted, and the update's list.
            const std::string catalogo = tablaCatalogo(argumentos, datos.ModoVC);
            datos.CamposInsert =
                datos.ObtenerCamposTabla(catalogo, false, false, argumentos.ImportarOfertas);
            datos.ParametrosInsert = sinComillasDelGenerador(
                datos.ObtenerCamposTabla(catalogo, true, false, argumentos.ImportarOfertas));
            datos.CamposUpdate =
                datos.ObtenerCamposTabla(catalogo, false, true, argumentos.ImportarOfertas);
            despachar(argumentos);
            // The logged count is the loaded records; failed ones are not subtracted.
            EscribirLog(argumentos.Directorio,
                        argumentos.Tabla + " Actualizados: " + std::to_string(datos.NumRegistros) +
                            " ",
                        false);
        }
        if (datos.NumRegistros > 0 && datos.IBTransactionQMSQL.activa()) {
            datos.IBTransactionQMSQL.commit();
        }
    } catch (const ExcepcionDatosErroneos &) {
        terminarTabla();
        throw;
    } catch (const std::exception &error) {
        resultado.completa = false;
        mensajes.MostrarErrorBaseDatos(error);
    }
    terminarTabla();
    resultado.errores = erroresTabla_;
    return resultado;
}

void MotorImportacion::empezarRegistro(const std::string &directorio)
{
    // The log starts anew with the run, not with each of its first tables, so that the lines
    // of the tables before are kept.
    if (registroEmpezado_) {
        return;
    }
    registroEmpezado_ = true;
    // The temporary stream is closed at the end of the statement, leaving an empty file.
    std::ofstream(std::filesystem::path(directorio) / "Traspaso.log",
                  std::ios::binary | std::ios::trunc);
}

void MotorImportacion::terminarTabla()
{
    try {
        // A failure here is shown but does not stop the loaded table from being emptied.
        datos.ActivarTriggers(false);
    } catch (const std::exception &error) {
        mensajes.MostrarErrorBaseDatos(error);
    }
    IBCDSDatosImportacion.vaciar();
}

void MotorImportacion::posicionarEmpresa()
{
    // Reopening and locating by the configured IDEmpresa leaves the company query on the current
    // company's record.
    datos.qEmpresas.Cerrar();
    datos.qEmpresas.Abrir();
    datos.qEmpresas.localizar("IDEMPRESAS", std::int64_t{configuracion.IDEmpresa});
}

// Entry i of the list holds the source identifier from column "ID" plus the table name, the
// importer's new identifier and the record count. Entries from an earlier table in a shared list,
// such as IDsLineas at levels 12 and 14, are overwritten. Without an importer, only the source
// identifiers and totals are filled.
void MotorImportacion::recorrer(const ArgumentosTabla &a, TRegistroIDs *lista,
                                const Importador &importador,
                                const std::function<void(std::int32_t)> &despues)
{
    const auto total = static_cast<std::size_t>(datos.NumRegistros);
    if (lista != nullptr) {
        lista->resize(total);
    }
    const std::string columnaId = "ID" + a.Tabla;
    IBCDSDatosImportacion.primero();
    for (std::size_t i = 0; !IBCDSDatosImportacion.eof(); ++i) {
        if (lista != nullptr) {
            (*lista)[i].IdOrigen = static_cast<std::int32_t>(aEntero(campo(columnaId)));
        }
        if (importador) {
            const std::int32_t nuevo = importador(*this, a.Nivel, a.Tabla, a.SoloNuevos);
            if (lista != nullptr) {
                (*lista)[i].IdNuevo = nuevo;
            }
            if (despues) {
                // Runs while the record just imported is still current, so that the callback can
                // read its fields.
                despues(nuevo);
            }
        }
        if (lista != nullptr) {
            (*lista)[i].Total = static_cast<std::int32_t>(total);
        }
        IBCDSDatosImportacion.siguiente();
        // Reported after the move, with the zero-based index: three records report 0, 1 and 2 of
        // 3.
        MostrarProgreso(progreso, static_cast<long>(i), static_cast<long>(total), a.Titulo, false);
    }
}

void MotorImportacion::despachar(const ArgumentosTabla &a)
{
    const Importador maestro = ImportarMaestroPorCodigo;
    const int nivel = a.Nivel;
    const std::string &tabla = a.Tabla;
    // Levels 1 to 5 are coded master tables, each with its own translation slot.
    if (nivel >= 1 && nivel <= 5) {
        recorrer(a, &IDsNivel[nivel], maestro);
    } else if (nivel == 6) {
        // Only the chosen branch of the conditional is evaluated, so a missing importer for a
        // table not being walked does not throw.
        recorrer(a, &IDsNivel[6],
                 tabla == "FABRICANTES" ? maestro
                 : tabla == "CLIENTES"  ? exigir(importadores.Clientes, tabla)
                                        : exigir(importadores.Proveedores, tabla));
    } else if (nivel == 7) {
        recorrer(a, &IDsNivel[7],
                 tabla == "TABLAIVA" ? maestro : exigir(importadores.SeriesDocumentos, tabla));
    } else if (nivel == 8) {
        importarNivelArticulos(a);
    } else if (nivel == 9) {
        if (tabla == "DIRECCIONESENVIO") {
            // Here the records are walked with no importer: source identifiers are recorded, but
            // nothing is stored and the new identifiers stay as resized.
            const bool sinDirecciones = datos.ModoVC || a.EsCompra;
            recorrer(a, &IDsNivel[9],
                     sinDirecciones ? Importador{} : exigir(importadores.DireccionesEnvio, tabla));
        } else {
            recorrer(a, &IDsNivel[9],
                     tabla == "TARIFAS" ? maestro
                                        : exigir(importadores.LineasAlbaranCompra, tabla));
        }
    } else if (nivel == 10) {
        importarNivelCabeceras(a);
    } else if (nivel == 11) {
        importarNivelAuxiliar(a);
    } else if (nivel == 12) {
        // Orders come before the ModoVC check, so order lines use their own importer even in that
        // mode.
        const Importador lineas =
            a.EsPedido     ? exigir(importadores.LineasPedidoVenta, tabla)
            : datos.ModoVC ? conNombre(exigir(importadores.LineasAlbaranVentaComoCompra, tabla),
                                       "LINEASALBARANCOMPRA")
                           : exigir(importadores.LineasAlbaranVenta, tabla);
        recorrer(a, &IDsLineas, lineas);
    } else if (nivel == 13) {
        recorrer(a, &IDsPartesAlmacen, exigir(importadores.PartesAlmacen, tabla));
    } else if (nivel == 14) {
        recorrer(a, &IDsLineas, exigir(importadores.LineasParteAlmacen, tabla));
    } else if (nivel == 15) {
        recorrer(a, &IDsNumerosSerie, exigir(importadores.NumerosSerie, tabla));
    } else if (nivel == 16) {
        recorrer(a, &IDsLotes, exigir(importadores.Lotes, tabla));
    }
}

void MotorImportacion::importarNivelArticulos(const ArgumentosTabla &a)
{
    ktRxArticulosPV.clear();
    if (a.Tabla == "ARTICULOS") {
        const auto puntoVerde = importadores.ArticuloPuntoVerde;
        // Checked before triggers are switched on, so a missing importer ends the table with
        // nothing changed.
        const Importador articulos = exigir(importadores.Articulos, a.Tabla);
        datos.ActivarTriggers(true);
        commitYReinicio();
        // The fee articles go first, so that every article finds the one it refers to.
        for (IBCDSDatosImportacion.primero(); !IBCDSDatosImportacion.eof();
             IBCDSDatosImportacion.siguiente()) {
            // The first pass collects every record's identifier and code, and then runs the
            // fee-article importer when one is set. The full walk follows, and the list is cleared
            // once it ends.
            ktRxArticulosPV.push_back({aEntero(campo("IDARTICULOS")), aTexto(campo("CODIGO"))});
            if (puntoVerde) {
                puntoVerde(*this, a.Nivel, a.Tabla);
            }
        }
        recorrer(a, &IDsNivel[8], articulos);
    } else {
        recorrer(a, &IDsNivel[8], ImportarMaestroPorCodigo);
    }
    // Reached for articles and every other level-8 table alike.
    datos.ActivarTriggers(false);
    commitYReinicio();
    ktRxArticulosPV.clear();
}

void MotorImportacion::importarNivelCabeceras(const ArgumentosTabla &a)
{
    commitYReinicio();
    posicionarEmpresa();
    // Without ImportarPrecios nothing is walked, and IDsTarifasArticulos keeps its earlier
    // contents.
    if (a.Tabla == "TARIFASARTICULOS") {
        if (a.ImportarPrecios) {
            datos.ActivarTriggers(true);
            recorrer(a, &IDsTarifasArticulos, exigir(importadores.TarifasArticulos, a.Tabla));
        }
    } else if (a.EsCompra) {
        recorrer(a, &IDsCabeceras, exigir(importadores.AlbaranesCompra, a.Tabla));
    } else if (a.EsPedido) {
        recorrer(a, &IDsCabeceras, exigir(importadores.PedidosVenta, a.Tabla));
    } else {
        const Importador cabeceras =
            datos.ModoVC ? conNombre(exigir(importadores.AlbaranesVentaComoCompra, a.Tabla),
                                     "ALBARANESCOMPRA")
                         : exigir(importadores.AlbaranesVenta, a.Tabla);
        // Checked once per table: without that column no invoicing entry is recorded.
        const bool facturables =
            IBCDSDatosImportacion.indiceCampo("CAMPOFACTURAAPERTURA").has_value();
        recorrer(a, &IDsCabeceras, cabeceras, [&](std::int32_t nuevo) {
            if (!facturables) {
                return;
            }
            EntradaFacturacion entrada;
            entrada.IdAlbaran = nuevo;
            entrada.CampoFacturaApertura =
                static_cast<std::int32_t>(aEntero(campo("CAMPOFACTURAAPERTURA")));
            // One-based and counted across tables, since IDsFacturacion is only emptied by
            // LimpiarListasIDs: the first entry gets 1.
            entrada.Posicion = static_cast<std::int32_t>(IDsFacturacion.size() + 1);
            // The date is copied only when the field holds a FechaHora; otherwise the entry keeps
            // its default.
            if (const auto *fecha = std::get_if<FechaHora>(&campo("FECHAALBARAN"))) {
                entrada.FechaAlbaran = *fecha;
            }
            entrada.ImporteSatisfecho = aDoble(campo("IMPORTESATISFECHO"));
            IDsFacturacion.push_back(entrada);
        });
    }
    datos.ActivarTriggers(false);
    datos.qEmpresas.Cerrar();
    commitYReinicio();
}

void MotorImportacion::importarNivelAuxiliar(const ArgumentosTabla &a)
{
    if (a.Tabla == "INTERVALOSTARIFASARTICULOS") {
        if (a.ImportarPrecios) {
            importarIntervalos(a);
        }
    } else if (a.Tabla == "ALBARANESVENTA_AUX") {
        commitYReinicio();
        try {
            recorrer(a, &IDsAuxiliares, exigir(importadores.AlbaranesVentaAux, a.Tabla));
        } catch (const std::exception &error) {
            // A target or package without the transport module's columns has nothing to take.
            if (std::string(error.what()).find("ID" + a.Tabla) != std::string::npos) {
                mensajes.MostrarMensaje(kMensajeAuxiliares, shell::TipoMensaje::Informacion);
            }
        }
    }
    datos.ActivarTriggers(false);
    commitYReinicio();
}

// Both importers are checked before triggers change. Records whose price translates to 0 are
// skipped, which covers a missing column, a null value or a price with no translation. Progress
// still counts skipped records.
void MotorImportacion::importarIntervalos(const ArgumentosTabla &a)
{
    const auto borrar = importadores.BorrarIntervalosTarifa;
    const auto intervalos = importadores.IntervalosTarifas;
    if (!borrar || !intervalos) {
        noDisponible(a.Tabla);
    }
    datos.ActivarTriggers(true);
    commitYReinicio();
    std::int64_t anterior = 0;
    const auto total = static_cast<long>(datos.NumRegistros);
    long i = 0;
    for (IBCDSDatosImportacion.primero(); !IBCDSDatosImportacion.eof();
         IBCDSDatosImportacion.siguiente(), ++i) {
        const std::int64_t tarifaArticulo = traduccionCero(IDsTarifasArticulos, "TARIFAARTICULO");
        if (tarifaArticulo != 0) {
            // The intervals of one price follow each other, so each price is emptied once.
            if (tarifaArticulo != anterior) {
                borrar(*this, static_cast<std::int32_t>(tarifaArticulo));
                anterior = tarifaArticulo;
            }
            intervalos(*this, a.Nivel, a.Tabla);
        }
        MostrarProgreso(progreso, i, total, a.Titulo, false);
    }
}

} // namespace trivanta::importacion
