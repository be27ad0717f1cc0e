/*
 * Builds the data module. It constructs the connection, its two transactions and every statement,
 * query and stored-procedure wrapper bound to them, then gives each statement its fixed SQL text.
 * The helpers in the anonymous namespace assemble the longer texts: unirLineas joins lines with
 * CRLF, palabras splits a space-separated name list, and the insert builders turn column lists
 * into INSERT or EXECUTE PROCEDURE texts. Their :Nombre parameters are then resolved by name,
 * case-blind. All texts are set once here, so callers only fill in parameters and run the
 * statements.
 */
#include "tdatostraspasos.h"

#include <string_view>
#include <vector>

namespace trivanta::db {
namespace {

// Lines are joined with "\r\n" between them and no break after the last; for example, {"a", "b"}
// gives "a\r\nb".
std::string unirLineas(std::initializer_list<std::string_view> lineas)
{
    std::string texto;
    for (const auto linea : lineas) {
        if (!texto.empty()) {
            texto += "\r\n";
        }
        texto += linea;
    }
    return texto;
}

std::vector<std::string_view> palabras(std::string_view texto)
{
    std::vector<std::string_view> resultado;
    // Runs of spaces and leading or trailing spaces yield no empty words; for example, " A  B "
    // gives {"A", "B"}.
    std::size_t desde = texto.find_first_not_of(' ');
    while (desde != std::string_view::npos) {
        const std::size_t hasta = texto.find(' ', desde);
        resultado.push_back(texto.substr(desde, hasta - desde));
        // After the last word, hasta is npos, so substr takes the rest of the text and
        // find_first_not_of from npos returns npos, which ends the loop.
        desde = texto.find_first_not_of(' ', hasta);
    }
    return resultado;
}

// One column of an insert: its name and the expression placed for it in VALUES, either a ":X"
// parameter or a literal.
struct Columna
{
    std::string nombre;
    std::string valor;
};

// "insert into T (c1, c2, ...)" and "values (v1, v2, ...)" on two lines.
std::string insercion(const std::string &cabecera, const std::vector<Columna> &columnas,
                      const std::string &valuesYFin)
{
    // Both lists grow in step, so the i-th name always lines up with the i-th value.
    std::string nombres;
    std::string valores;
    for (const auto &columna : columnas) {
        if (!nombres.empty()) {
            nombres += ", ";
            valores += ", ";
        }
        nombres += columna.nombre;
        valores += columna.valor;
    }
    // Example: cabecera "INSERT INTO T" with {A, :A} and {B, 0} gives "INSERT INTO T (A,
    // B)\r\nVALUES (:A, 0)" when valuesYFin is "VALUES".
    return cabecera + " (" + nombres + ")\r\n" + valuesYFin + " (" + valores + ")";
}

std::string insertarLotes(const std::string &tabla, const std::string &columnaLinea)
{
    // For LOTESLINEAPARTEALMACEN, the four parameters are :LOTE, :LINEAPARTEALMACEN,
    // :CANTIDADPEDIDASTOCK1 and :CANTIDADPEDIDASTOCK2, named like their columns.
    return unirLineas(
        {"insert into " + tabla,
         "  (LOTE, " + columnaLinea + ", CANTIDADPEDIDASTOCK1, CANTIDADPEDIDASTOCK2)", "values",
         "  (:LOTE, :" + columnaLinea + ", :CANTIDADPEDIDASTOCK1, :CANTIDADPEDIDASTOCK2)"});
}

std::string insertarArticulo()
{
    // Of the 30 columns, only eight take a parameter: IDARTICULOS, CODIGO, NOMBRE, DobleStock,
    // Ubicaciones, IVA, GrupoEmpresas and IVA_INTRACOMUNITARIO. The rest are fixed literals. The
    // mixed-case names still match any spelling, because parameter lookup is case-blind.
    const std::vector<Columna> columnas = {
        {"IDARTICULOS", ":IDARTICULOS"},
        {"CODIGO", ":CODIGO"},
        {"NOMBRE", ":NOMBRE"},
        {"PaginaCatalogo", "0"},
        {"Compuesto", "0"},
        {"NumerosSerie", "0"},
        {"Lotes", "0"},
        {"Descatalogado", "0"},
        {"Bloqueado", "0"},
        {"ArticulosVarios", "0"},
        {"Concepto", "1"},
        {"USOCOMPRA", "1"},
        {"USOVENTA", "1"},
        {"DobleStock", ":DobleStock"},
        {"Ubicaciones", ":Ubicaciones"},
        {"DESTACADOS_WEB", "0"},
        {"SUPEROFERTAS_WEB", "0"},
        {"REGISTRO_SANITARIO_SN", "0"},
        {"IVA", ":IVA"},
        // Dialect 1: "NOW" is a text literal that the server reads as the current moment.
        {"FechaUltimaCompra", "\"NOW\""},
        {"TIPODIMENSIONARTICULO", "'A'"},
        {"PUBLICAR_ARTICULO_WEB", "0"},
        {"OFERTA_WEB", "0"},
        {"NOVEDAD_WEB", "0"},
        {"Imprimir_SN", "1"},
        {"GrupoEmpresas", ":GrupoEmpresas"},
        {"GASTOMEDIOINICIAL", "0"},
        {"IVA_INTRACOMUNITARIO", ":IVA_INTRACOMUNITARIO"},
        {"ENVIAR_A_PORTAVEN", "1"},
        {"AFECTASTOCK", "1"},
    };
    // The result has the form "INSERT INTO ARTICULOS (IDARTICULOS, ...)\r\nVALUES (:IDARTICULOS,
    // ..., 1);".
    return insercion("INSERT INTO ARTICULOS", columnas, "VALUES") + ";";
}

std::string insertarPedidoVenta()
{
    constexpr std::string_view nombres =
        "IDPEDIDOSVENTA NUMERO REFERENCIAPEDIDO FECHAPEDIDO NOMBRECLIENTE RAZONSOCIALCLIENTE "
        "DOMICILIOCLIENTE LOCALIDADCLIENTE PROVINCIACLIENTE CODIGOPOSTALCLIENTE NIFCLIENTE "
        "ESTADO CAMBIODIVISA PORTES GASTOS IMPORTEENTREGADOINICIAL PORCENTAJEFINANCIACION "
        "IMPORTEFINANCIACION TIPODESCUENTOPP IMPORTEDESCUENTOPP PORCENTAJEDESCUENTOPP "
        "TIPODESCUENTOCOMERCIAL IMPORTEDESCUENTOCOMERCIAL IMPORTEDESCUENTOLINEAS "
        "IMPORTEDESCUENTOS IMPORTEGASTOS IMPORTECOMISIONES IMPORTEBRUTO BASEIMPONIBLE "
        "IMPORTEIVA IMPORTERECARGO IMPORTEPEDIDO NOTASPEDIDO NOTASINTERNAS PRECIOSCONIVA "
        "APLICARIVASN APLICARRECARGOSN FECHAALTA EMPRESA SERIEDOCUMENTO FORMAPAGO ALMACEN "
        "CLIENTE ESTADO2 PORTES_FIJOS NIF_EXTRANJERO GDOCUMENTALSN ISP_DOC_ACOGIDO_SN RUTA "
        "REGIMENIVA CARTERA MONEDAEMPRESA DIVISA USUARIOALTA PORCENTAJEIVAPORTESGASTOS "
        "PORCENTAJERECARGOPORTESGA NIF_NUM_IDENT_PAIS_RESI NIF_CODIGOPAIS "
        "NIF_CLAVE_IDENT_PAIS_RESI DIRECCIONENVIO ENVIOA ENVIOA_CPOSTAL FORMAENVIO "
        "APLICARDTOSOBREIVA APLICARFINCSOBREIVA PORCENTAJEDESCUENTOCOMER";
    std::vector<Columna> columnas;
    // Each column gets the parameter ":PAR" plus its own name; for example, NUMERO takes
    // :PARNUMERO, so callers set "PARNUMERO", not "NUMERO".
    for (const auto nombre : palabras(nombres)) {
        const bool constante =
            nombre == "PORTES_FIJOS" || nombre == "GDOCUMENTALSN" || nombre == "ISP_DOC_ACOGIDO_SN";
        // PORTES_FIJOS, GDOCUMENTALSN and ISP_DOC_ACOGIDO_SN are always inserted as 0 and have no
        // parameter to set.
        columnas.push_back({std::string(nombre), constante ? "0" : ":PAR" + std::string(nombre)});
    }
    return insercion("insert into PEDIDOSVENTA", columnas, "values");
}

std::string insertarLineaPedidoVenta()
{
    constexpr std::string_view parametros =
        "NUMEROLINEA NOMBREARTICULO CANTIDADPEDIDASTOCK1 CANTIDADPEDIDASTOCK2 "
        "CANTIDADSERVIDASTOCK1 CANTIDADSERVIDASTOCK2 PRECIO PRECIODIVISA PORCENTAJEIVA "
        "PORCENTAJERECARGO DESCUENTO1 DESCUENTO2 DESCUENTO3 PORCENTAJEDESCUENTOS "
        "IMPORTEDESCUENTOS IMPORTEIVA IMPORTERECARGO IMPORTEBRUTO BASEIMPONIBLE IMPORTELINEA "
        "BASECOMISION IMPORTECOMISIONES CANTIDADFORMATO UNIDADESFORMATOSTOCK1 "
        "UNIDADESFORMATOSTOCK2 CANTIDADCAJAS UNIDADESCAJA NUMEROBULTOS UNIDADESSUELTAS ESTADO "
        "OBSERVACIONES TIPODEVOLUCION PRECIOMEDIOCOSTE PORCENTAJEMINMARGEN PEDIDOVENTA "
        "ARTICULO IVA ALMACEN CAUSADEVOLUCION FORMATO LARGO ANCHO ALTO UNIDADES "
        "TIPODIMENSIONARTICULO FECHAENTREGA CANTIDADCANCELADASTOCK1 CANTIDADCANCELADASTOCK2 "
        "CANTIDADALBARANARSTOCK1 CANTIDADALBARANARSTOCK2";
    // Procedure arguments are bound by position, so the order of the words above is the order of
    // the procedure's inputs.
    std::string texto = "EXECUTE PROCEDURE PRINSERTARLINEAPEDIDOVENTA(";
    for (const auto parametro : palabras(parametros)) {
        // Every name is followed by ", ", so the list needs one more argument to close it.
        texto += ":" + std::string(parametro) + ", ";
    }
    // The final 0 is that last positional argument; the text ends "..., :CANTIDADALBARANARSTOCK2,
    // 0);".
    return texto + "0);";
}

} // namespace

// Members are built in their declaration order, which puts IBDBQuelmarSQL and then both
// transactions ahead of every statement that takes references to them. Reordering the members
// would hand out references to unbuilt objects.
TDatosTraspasos::TDatosTraspasos(shell::Mensajes &mensajes)
    : IBTransactionQMSQL(IBDBQuelmarSQL), IBTTriggers(IBDBQuelmarSQL),
      IBSQLSelect(IBDBQuelmarSQL, IBTransactionQMSQL),
      IBSQLInsert(IBDBQuelmarSQL, IBTransactionQMSQL),
      IBSQLEdit(IBDBQuelmarSQL, IBTransactionQMSQL),
      qConsultas(IBDBQuelmarSQL, IBTransactionQMSQL, mensajes),
      qActivarTriggers(IBDBQuelmarSQL, IBTTriggers, mensajes),
      qBuscarCliente(IBDBQuelmarSQL, IBTransactionQMSQL, mensajes),
      qBuscarAgencia(IBDBQuelmarSQL, IBTransactionQMSQL, mensajes),
      qEmpresas(IBDBQuelmarSQL, IBTransactionQMSQL, mensajes),
      qBuscarAlmacen(IBDBQuelmarSQL, IBTransactionQMSQL, mensajes),
      qBuscarSerieFacturacion(IBDBQuelmarSQL, IBTransactionQMSQL, mensajes),
      qVtosIniciales(IBDBQuelmarSQL, IBTransactionQMSQL, mensajes),
      qBuscarMovAlmacenLinea(IBDBQuelmarSQL, IBTransactionQMSQL, mensajes),
      qDireccionEnvioPrincipal(IBDBQuelmarSQL, IBTransactionQMSQL, mensajes),
      qRutaPrincipalDireccionEnvio(IBDBQuelmarSQL, IBTransactionQMSQL, mensajes),
      IBSQLInsertarLotesLPA(IBDBQuelmarSQL, IBTransactionQMSQL),
      IBSQLInsertarLotesLAV(IBDBQuelmarSQL, IBTransactionQMSQL),
      IBSQLInsertarLotesLAC(IBDBQuelmarSQL, IBTransactionQMSQL),
      IBSQLInsertarIVA(IBDBQuelmarSQL, IBTransactionQMSQL),
      IBSQLInsertarArticulo(IBDBQuelmarSQL, IBTransactionQMSQL),
      sInsertarPedidoVenta(IBDBQuelmarSQL, IBTransactionQMSQL),
      IBSQLInsertarLineasPedidoVenta(IBDBQuelmarSQL, IBTransactionQMSQL),
      sObtenerNumeroParteAlmacen(IBDBQuelmarSQL, IBTransactionQMSQL,
                                 "PROBTENERNUMEROEPARTEALMACEN"),
      sObtenerNumeroAlbaranCompra(IBDBQuelmarSQL, IBTransactionQMSQL,
                                  "PROBTENERNUMEROALBARANCOMPRA"),
      sObtenerNumeroPedidoVenta(IBDBQuelmarSQL, IBTransactionQMSQL, "PROBTENERNUMEROPEDIDOVENTA"),
      sGenerarFacturaVentaAlbaran(IBDBQuelmarSQL, IBTransactionQMSQL,
                                  "PRGENERARFACTURAVENTAALBARAN"),
      sCobrarAlbaranFacturado(IBDBQuelmarSQL, IBTransactionQMSQL, "PRCOBRARALBARANFACTURADO"),
      sGLNuevosVtosGirosFactVta(IBDBQuelmarSQL, IBTransactionQMSQL, "PRGLNUEVOSVTOSGIROSFACTVTA"),
      sRegenerarVtosIniciales(IBDBQuelmarSQL, IBTransactionQMSQL, "PRREGENERARVTOSINICIALES"),
      sCalculoPedidoVenta(IBDBQuelmarSQL, IBTransactionQMSQL, "PRCALCULOPEDIDOVENTA"),
      sComprarNumeroSerie(IBDBQuelmarSQL, IBTransactionQMSQL, "PRCOMPRARNUMEROSERIE"),
      sVenderNumeroSeriePA(IBDBQuelmarSQL, IBTransactionQMSQL, "PRINSERTARMOVNSERIEPALMACEN"),
      sVenderNumeroSerieAV(IBDBQuelmarSQL, IBTransactionQMSQL, "PRINSERTARMOVNSERIEVENTA"),
      mensajes_(mensajes)
{
    // Until the first connection sets the commit mode, closing the last query commits.
    IBTransactionQMSQL.ponerAccionAlCerrar(AccionAlCerrar::Commit);
    // The trigger transaction starts with the same close action as the main one; qActivarTriggers
    // is the only query bound to it.
    IBTTriggers.ponerAccionAlCerrar(AccionAlCerrar::Commit);

    // Firebird 3 keeps its system tables read-only, so the trigger switch reads the names of
    // the three trigger families here and alters each trigger (see ActivarTriggers).
    qActivarTriggers.ponerSql(
        {"SELECT RDB$TRIGGER_NAME FROM RDB$TRIGGERS ",
         "WHERE (RDB$TRIGGER_NAME LIKE \"TRINTERVALOSTARIFASARTICULOS%\")  OR "
         "(RDB$TRIGGER_NAME LIKE \"TRTARIFASARTICULOS2%\") OR "
         "(RDB$TRIGGER_NAME LIKE \"TRARTICULOS6%\")"});

    // :ParIdCliente is registered as PARIDCLIENTE. The joined lines put "REGIMENIVA," and
    // "TRANSPORTEINCLUIDO" on separate lines of the same select list.
    qBuscarCliente.ponerSql(
        {"SELECT IDCLIENTES, CODIGO, NOMBRE, DIRECCION, LOCALIDAD, PROVINCIA, PAIS, TELEFONO1, "
         "TELEFONO2, FAX, EMAIL1, NIF, CODIGOPOSTAL, OBSERVACIONES, RAZONSOCIAL, FORMAPAGO, "
         "REGIMENIVA,",
         "TRANSPORTEINCLUIDO", "FROM Clientes", "WHERE (IDCLIENTES = :ParIdCliente);"});
    qBuscarAgencia.ponerSql({"SELECT IDAGENCIASTRANSPORTE, CODIGO, NOMBRE, TRACKING",
                             "FROM AGENCIASTRANSPORTE", "WHERE (NOMBRE = :ParNOMBRE);"});
    // qEmpresas has no parameters. The left outer join keeps a company with no matching TABLAIVA
    // row, and its two portes percentages then come back null.
    qEmpresas.ponerSql({"select E.IDEMPRESAS, E.CODIGO, E.NOMBRE, ",
                        "          E.APLICARDTOPPSOBREIVA,", "          E.APLICARFINCSOBREIVA,",
                        "          E.MONEDABASE, E.IVAFINANCIACION, E.IVAPORTES,",
                        "          TIVA.PORCENTAJEIVA as PorcentajeIvaPortes, ",
                        "          TIVA.PORCENTAJERECARGO as PorcentajeRecargoPortes",
                        "from EMPRESAS E", "  left outer join TABLAIVA TIVA",
                        "  on (E.IVAPORTES = TIVA.IDTABLAIVA)"});
    // SELECT * makes the column set follow the table, so its fields must be read by name.
    qBuscarAlmacen.ponerSql({"SELECT * FROM ALMACENES", "WHERE CODIGO = :ParCodigo"});
    // As an aggregate, MIN returns one row even when no series matches, with a null
    // IDSERIESFACTURAS.
    qBuscarSerieFacturacion.ponerSql({"select MIN(IDSERIESFACTURAS) as IDSERIESFACTURAS",
                                      "from SERIESFACTURAS", "where (PRIVADOSN = :Privado)"});
    // In dialect 1, " " is the one-space text literal, so this counts the invoice's lines whose
    // ESTADO is anything other than a single space.
    qVtosIniciales.ponerSql({"SELECT COUNT(*)", "FROM  LineasGirosFacturaVenta",
                             "WHERE ((ESTADO <>  \" \") AND (FACTURAVENTA = :Factura));"});
    // COALESCE turns a line without a warehouse movement into 0; a line id that does not exist
    // gives no row at all.
    qBuscarMovAlmacenLinea.ponerSql({"SELECT COALESCE(MOVIMIENTOALMACEN,0) as MOVIMIENTOALMACEN",
                                     "FROM LINEASALBARANVENTA",
                                     "WHERE (IDLINEASALBARANVENTA = :ParLinea)"});
    // Only the address flagged PRINCIPALSN = 1 is selected; more than one flagged address would
    // give more than one row.
    qDireccionEnvioPrincipal.ponerSql(
        {"SELECT DE.NOMBRE, DE.DIRECCION, DE.CODIGOPOSTAL,",
         "DE.LOCALIDAD, DE.PROVINCIA, DE.TELEFONO1, DE.TELEFONO2,",
         "DE.FAX, DE.IDDIRECCIONESENVIO, DE.PAIS", "FROM DireccionesEnvio DE",
         "WHERE (DE.CLIENTE = :IDCLIENTE) AND (DE.PRINCIPALSN = 1);"});
    qRutaPrincipalDireccionEnvio.ponerSql(
        {"select RD.DIRECCIONENVIO, ", "          RD.RUTA,", "          RD.PRINCIPAL,",
         "          R.CODIGO as CODIGORUTA,", "          R.NOMBRE as NOMBRERUTA",
         "from RUTASDIRECCIONES RD", "  left outer join RUTAS R", "  on (RD.RUTA = R.IDRUTAS)",
         "where (RD.DIRECCIONENVIO = :ParDireccionEnvio)AND(RD.PRINCIPAL = 1)"});

    // The three lot tables share one shape and differ only in the table name and the column
    // linking each lot to its line.
    IBSQLInsertarLotesLPA.ponerSql(insertarLotes("LOTESLINEAPARTEALMACEN", "LINEAPARTEALMACEN"));
    IBSQLInsertarLotesLAV.ponerSql(insertarLotes("LOTESLINEAALBVENTA", "LINEAALBVENTA"));
    IBSQLInsertarLotesLAC.ponerSql(insertarLotes("LOTESLINEAALBCOMPRA", "LINEAALBCOMPRA"));
    // The parameter names equal the column names.
    IBSQLInsertarIVA.ponerSql(unirLineas(
        {"INSERT INTO TABLAIVA (IDTABLAIVA, CODIGO, NOMBRE, PORCENTAJEIVA, PORCENTAJERECARGO, "
         "GRUPOEMPRESAS)",
         "VALUES (:IDTABLAIVA, :CODIGO, :NOMBRE, :PORCENTAJEIVA, :PORCENTAJERECARGO, "
         ":GRUPOEMPRESAS)"}));
    IBSQLInsertarArticulo.ponerSql(insertarArticulo());
    // The order insert uses the PAR-prefixed parameter names built by insertarPedidoVenta.
    sInsertarPedidoVenta.ponerSql(insertarPedidoVenta());
    IBSQLInsertarLineasPedidoVenta.ponerSql(insertarLineaPedidoVenta());

    // These five inputs hold 0 until a caller overwrites them.
    for (const auto *nombre : {"PARIDEMPRESA", "PARIDALBARANVENTA", "PARIDSERIEDOCUMENTO",
                               "PARNUMEROFACTURA", "PARIDUSUARIO"}) {
        sGenerarFacturaVentaAlbaran.ponerParametro(nombre, std::int64_t{0});
    }
    // A date-time of 0 is the suite's day zero.
    sGenerarFacturaVentaAlbaran.ponerParametro(
        "PARFECHAFACTURA", FechaHora{std::chrono::local_days{std::chrono::year{1899} / 12 / 30}});
}

} // namespace trivanta::db
