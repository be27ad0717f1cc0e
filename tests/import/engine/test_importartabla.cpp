/*
 * Tests MotorImportacion::ImportarTabla one table at a time against a connected test database
 * supplied by DatosConectadosTest. Each test writes a package for one table into a temporary
 * folder, imports it at a given level and checks the ResultadoTabla counts. It also checks the
 * source-to-new identifier lists in IDsNivel, the rows through an Observador and the Traspaso.log
 * written beside the package. Tables imported earlier in the same engine supply the lists that
 * later tables translate their references through, so the order of the calls within a test
 * matters. Some tests replace entries in motor.importadores with recording lambdas to check which
 * importer runs, in what order and with which table name.
 */
#include "import/engine/motorimportacion.h"

#include "import/paquetesprueba.h"
#include "shell/codificacion.h"
#include "soporte/carpetaprueba.h"
#include "soporte/consultas.h"
#include "soporte/datosconectados.h"
#include "soporte/progresoregistrado.h"

#include <gtest/gtest.h>

namespace trivanta::importacion {
namespace {

using paquete::DefinicionCampo;
using paquete::TipoCampo;
using pruebas::definicion;
using pruebas::entero;
using pruebas::leerFichero;
using pruebas::texto;

// Titulo is copied from tabla before tabla is moved into Tabla; in the other order Titulo would
// receive a moved-from string.
ArgumentosTabla argumentosDe(int nivel, std::string tabla)
{
    ArgumentosTabla argumentos;
    argumentos.Nivel = nivel;
    argumentos.Titulo = tabla;
    argumentos.Tabla = std::move(tabla);
    return argumentos;
}

class ImportarTablaTest : public pruebas::DatosConectadosTest
{
protected:
    void escribirPaquete(const std::string &tabla, std::vector<DefinicionCampo> campos,
                         const std::vector<std::vector<Valor>> &filas)
    {
        pruebas::escribirPaquete(carpeta.ruta(), tabla, std::move(campos), filas);
    }

    // Builds the arguments and hands them to the overload below, which is the one place Directorio
    // is filled, so every import reads from the fixture's folder.
    ResultadoTabla importar(int nivel, const std::string &tabla, bool soloNuevos = false)
    {
        ArgumentosTabla argumentos = argumentosDe(nivel, tabla);
        argumentos.SoloNuevos = soloNuevos;
        return importar(argumentos);
    }
    ResultadoTabla importar(ArgumentosTabla argumentos)
    {
        argumentos.Directorio = directorio();
        return motor.ImportarTabla(argumentos);
    }
    std::string directorio() const { return carpeta.ruta().string() + "/"; }
    // The engine writes its log into the same folder it reads the package from.
    std::string registro() const { return leerFichero(carpeta / "Traspaso.log"); }

    pruebas::CarpetaPrueba carpeta;
    pruebas::ProgresoRegistrado progreso;
    Configuracion configuracion;
    // Declared after carpeta, progreso and configuracion and built from them, so it relies on
    // members being initialised in declaration order; datos and mensajes come from the base class
    // and exist before it.
    MotorImportacion motor{datos, mensajes, progreso, configuracion};
};

// Runs once per SoloNuevos value. The package holds source 10 with code OLIV, which already exists
// and maps to new id 1, and source 40 with code NUEV, which is inserted. Without SoloNuevos OLIV
// takes the package's name; with it OLIV keeps the name already stored.
TEST_F(ImportarTablaTest, MaestroPorCodigoActualizaInsertaOConservaSegunSoloNuevos)
{
    struct Caso
    {
        bool soloNuevos;
        const char *nombreDeOLIV;
    };
    for (const Caso caso : {Caso{false, "Olivares Renovado"}, Caso{true, "Olivares del Sur"}}) {
        SCOPED_TRACE(caso.soloNuevos ? "solo nuevos" : "todos");
        // Each pass gets a fresh copy of the database and its own engine and connection, so the
        // rename done by the first pass cannot decide the second.
        pruebas::BaseDatosPrueba copia;
        db::TDatosTraspasos otros{mensajes};
        ASSERT_TRUE(otros.ConectarBaseDatos(copia.ruta(), false));
        MotorImportacion propio{otros, mensajes, progreso, configuracion};
        escribirPaquete(
            "MARCAS", {entero("IDMARCAS"), texto("CODIGO"), texto("NOMBRE")},
            {{std::int64_t{40}, std::string("NUEV"), std::string("Marca nueva")},
             {std::int64_t{10}, std::string("OLIV"), std::string("Olivares Renovado")}});
        ArgumentosTabla argumentos = argumentosDe(5, "MARCAS");
        argumentos.Directorio = directorio();
        argumentos.SoloNuevos = caso.soloNuevos;

        const ResultadoTabla resultado = propio.ImportarTabla(argumentos);

        EXPECT_TRUE(resultado.encontrada && resultado.completa);
        EXPECT_EQ(resultado.registros, 2);
        // On failure the first warning's long text is printed to show why a record failed.
        EXPECT_EQ(resultado.errores, 0)
            << (mensajes.avisos.empty() ? "" : mensajes.avisos[0].largo);
        pruebas::Observador observador(copia.ruta());
        const auto &lista = propio.IDsNivel[5];
        ASSERT_EQ(lista.size(), 2U);
        // Walked by source identifier, so the list comes out sorted.
        EXPECT_EQ(lista[0].IdOrigen, 10);
        EXPECT_EQ(lista[0].IdNuevo, 1);
        EXPECT_EQ(lista[1].IdOrigen, 40);
        EXPECT_EQ(lista[1].IdNuevo,
                  observador.entero("select IDMARCAS from MARCAS where CODIGO = 'NUEV'"));
        EXPECT_GT(lista[1].IdNuevo, 4);
        // Total on each entry equals the number of records in the package, 2 here.
        EXPECT_EQ(lista[1].Total, 2);
        EXPECT_EQ(aTexto(observador.valor("select NOMBRE from MARCAS where CODIGO = 'OLIV'")),
                  caso.nombreDeOLIV);
        // Existing rows that are kept unchanged under SoloNuevos are still counted in
        // "Actualizados".
        EXPECT_NE(leerFichero(carpeta / "Traspaso.log").find("MARCAS Actualizados: 2 \r\n"),
                  std::string::npos);
        // The last progress line counts records as "n de total".
        EXPECT_EQ(progreso.estado.second, "Nº Registro: 2 de 2");
    }
    // Checked after both passes: neither pass raised a warning.
    EXPECT_TRUE(mensajes.avisos.empty());
}

// CARTERAS is imported at level 4 first, so FORMASPAGO can translate CARTERA through that level's
// list. XX1 points to source 999, which is not in it; its entry stays with IdNuevo 0, no row is
// inserted and one warning is raised. XX2 points to 100, which becomes new id 1.
TEST_F(ImportarTablaTest, UnRegistroFallidoQuedaConCeroYElRestoSigue)
{
    escribirPaquete(
        "CARTERAS",
        {entero("IDCARTERAS"), texto("CODIGO"), texto("NOMBRE"), entero("MODELORECIBOCOBRO")},
        {{std::int64_t{100}, std::string("EFE"), std::string("Efectivo"), std::int64_t{7}}});
    escribirPaquete(
        "FORMASPAGO", {entero("IDFORMASPAGO"), texto("CODIGO"), texto("NOMBRE"), entero("CARTERA")},
        {{std::int64_t{1}, std::string("XX1"), std::string("Sin cartera"), std::int64_t{999}},
         {std::int64_t{2}, std::string("XX2"), std::string("Con cartera"), std::int64_t{100}}});

    importar(4, "CARTERAS");
    const ResultadoTabla resultado = importar(5, "FORMASPAGO");

    EXPECT_TRUE(resultado.completa);
    EXPECT_EQ(resultado.errores, 1);
    // Entry 0 is source 1 (XX1) because the list is sorted by source identifier.
    EXPECT_EQ(motor.IDsNivel[5][0].IdNuevo, 0);
    EXPECT_NE(motor.IDsNivel[5][1].IdNuevo, 0);
    pruebas::Observador observador(bd.ruta());
    EXPECT_EQ(observador.entero("select CARTERA from FORMASPAGO where CODIGO = 'XX2'"), 1);
    EXPECT_EQ(observador.entero("select count(*) from FORMASPAGO where CODIGO = 'XX1'"), 0);
    // MODELORECIBOCOBRO 7 is not translated, so it is stored as null.
    EXPECT_TRUE(
        esNulo(observador.valor("select MODELORECIBOCOBRO from CARTERAS where CODIGO = 'EFE'")));
    EXPECT_EQ(mensajes.avisos.size(), 1U);
    // The lines of the earlier table of the run are kept.
    const std::string log = registro();
    EXPECT_NE(log.find("CARTERAS Actualizados: 1 \r\n"), std::string::npos);
    // The log is written in the package's code page.
    EXPECT_NE(log.find(aWindows1252("Ocurrió el Error: ")), std::string::npos);
    // The failed record is still counted in the table's "Actualizados" line.
    EXPECT_NE(log.find("FORMASPAGO Actualizados: 2 \r\n"), std::string::npos);
}

// Group 77 has no translation. The existing family ACEI then takes group 1, while the new family
// NUEV fails and is not inserted, leaving 0 in its entry.
TEST_F(ImportarTablaTest, FamiliaExistenteSinGrupoTraducidoTomaElPrimeroYUnaNuevaFalla)
{
    escribirPaquete("FAMILIASARTICULOS",
                    {entero("IDFAMILIASARTICULOS"), texto("CODIGO"), texto("NOMBRE"),
                     entero("GRUPOFAMILIA"), entero("ACTIVIDAD"),
                     definicion("MARGEN", TipoCampo::R8)},
                    {{std::int64_t{1}, std::string("ACEI"), std::string("Aceites"),
                      std::int64_t{77}, Valor{}, Valor{}},
                     {std::int64_t{2}, std::string("NUEV"), std::string("Nueva"), std::int64_t{77},
                      Valor{}, 3.5}});

    const ResultadoTabla resultado = importar(3, "FAMILIASARTICULOS");

    EXPECT_EQ(resultado.errores, 1);
    pruebas::Observador observador(bd.ruta());
    EXPECT_EQ(observador.entero("select GRUPOFAMILIA from FAMILIASARTICULOS where CODIGO = 'ACEI'"),
              1);
    EXPECT_TRUE(
        esNulo(observador.valor("select ACTIVIDAD from FAMILIASARTICULOS where CODIGO = 'ACEI'")));
    // A null floating-point field is written as 0.
    EXPECT_EQ(observador.entero("select MARGEN from FAMILIASARTICULOS where CODIGO = 'ACEI'"), 0);
    EXPECT_EQ(observador.entero("select count(*) from FAMILIASARTICULOS where CODIGO = 'NUEV'"), 0);
    EXPECT_EQ(motor.IDsNivel[3][0].IdNuevo, 1);
    EXPECT_EQ(motor.IDsNivel[3][1].IdNuevo, 0);
}

// Without a package file nothing is found and no log file is created. Levels 0 and 17 still read
// and count the one record, but nothing is written and no "Actualizados" line reaches the log.
TEST_F(ImportarTablaTest, FicheroAusenteONivelFueraDeRangoNoImportanNada)
{
    EXPECT_FALSE(importar(1, "ACTIVIDADESARTICULOS").encontrada);
    EXPECT_FALSE(std::filesystem::exists(carpeta / "Traspaso.log"));

    escribirPaquete("MARCAS", {entero("IDMARCAS"), texto("CODIGO")},
                    {{std::int64_t{1}, std::string("ZZZ")}});
    for (const int nivel : {0, 17}) {
        const ResultadoTabla resultado = importar(nivel, "MARCAS");
        EXPECT_TRUE(resultado.encontrada);
        EXPECT_EQ(resultado.registros, 1);
    }
    pruebas::Observador observador(bd.ruta());
    EXPECT_EQ(observador.entero("select count(*) from MARCAS where CODIGO = 'ZZZ'"), 0);
    EXPECT_EQ(registro().find("Actualizados"), std::string::npos);
    EXPECT_TRUE(mensajes.avisos.empty());
}

// Level 6 with CLIENTES has no importer. The run ends with completa false, a single warning and no
// "Actualizados" line.
TEST_F(ImportarTablaTest, UnaTablaSinImportadorTerminaConAviso)
{
    escribirPaquete("CLIENTES", {entero("IDCLIENTES"), texto("CODIGO")},
                    {{std::int64_t{1}, std::string("C1")}});

    const ResultadoTabla resultado = importar(6, "CLIENTES");

    EXPECT_FALSE(resultado.completa);
    ASSERT_EQ(mensajes.avisos.size(), 1U);
    EXPECT_NE((mensajes.avisos[0].corto + mensajes.avisos[0].largo).find("no está disponible"),
              std::string::npos);
    EXPECT_EQ(registro().find("CLIENTES Actualizados"), std::string::npos);
}

// With EsCompra at level 9, shipping addresses are only listed. Each entry keeps IdNuevo 0 and
// Total 2, the list comes out sorted by source id (3 before 8, though the package has 8 first),
// and the table's row count does not change.
TEST_F(ImportarTablaTest, DireccionesEnUnPlanDeComprasSoloSeCuentan)
{
    escribirPaquete("DIRECCIONESENVIO",
                    {entero("IDDIRECCIONESENVIO"), entero("CLIENTE"), texto("NOMBRE")},
                    {{std::int64_t{8}, std::int64_t{1}, std::string("Almacén")},
                     {std::int64_t{3}, std::int64_t{1}, std::string("Tienda")}});
    pruebas::Observador antes(bd.ruta());
    const auto direcciones = antes.entero("select count(*) from DIRECCIONESENVIO");
    ArgumentosTabla argumentos = argumentosDe(9, "DIRECCIONESENVIO");
    argumentos.EsCompra = true;

    importar(argumentos);

    // Only IdOrigen of these entries is compared; the other two fields are checked against
    // constants in the loop.
    const TRegistroIDs esperada{{3, 0, 2}, {8, 0, 2}};
    ASSERT_EQ(motor.IDsNivel[9].size(), 2U);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(motor.IDsNivel[9][i].IdOrigen, esperada[i].IdOrigen);
        EXPECT_EQ(motor.IDsNivel[9][i].IdNuevo, 0);
        EXPECT_EQ(motor.IDsNivel[9][i].Total, 2);
    }
    pruebas::Observador despues(bd.ruta());
    EXPECT_EQ(despues.entero("select count(*) from DIRECCIONESENVIO"), direcciones);
}

TEST_F(ImportarTablaTest, LasLineasSeRecorrenPorDocumentoYNumeroDeLinea)
{
    escribirPaquete("LINEASALBARANVENTA",
                    {entero("IDLINEASALBARANVENTA"), entero("ALBARANVENTA"), entero("NUMEROLINEA")},
                    {{std::int64_t{1}, std::int64_t{20}, std::int64_t{2}},
                     {std::int64_t{2}, std::int64_t{10}, std::int64_t{1}},
                     {std::int64_t{3}, std::int64_t{20}, std::int64_t{1}},
                     {std::int64_t{4}, std::int64_t{10}, std::int64_t{2}}});
    std::vector<std::string> llamadas;
    auto anotar = [&](std::string quien) {
        return [&llamadas, quien](MotorImportacion &m, int, const std::string &tabla, bool) {
            llamadas.push_back(quien + ":" + tabla + ":" + aTexto(m.campo("IDLINEASALBARANVENTA")));
            return static_cast<std::int32_t>(100 + aEntero(m.campo("IDLINEASALBARANVENTA")));
        };
    };
    motor.importadores.LineasAlbaranVenta = anotar("venta");
    motor.importadores.LineasPedidoVenta = anotar("pedido");
    motor.importadores.LineasAlbaranVentaComoCompra = anotar("compra");
    ArgumentosTabla argumentos = argumentosDe(12, "LINEASALBARANVENTA");
    argumentos.LadoLineas = true;

    importar(argumentos);
    // With ModoVC set, the purchase importer runs instead, under the table name
    // LINEASALBARANCOMPRA, in the same order.
    datos.ModoVC = true;
    importar(argumentos);
    // ModoVC is still set here, yet with EsPedido and a PEDIDOVENTA column the order-line importer
    // runs, under the sales table name.
    argumentos.EsPedido = true;
    escribirPaquete("LINEASALBARANVENTA",
                    {entero("IDLINEASALBARANVENTA"), entero("PEDIDOVENTA"), entero("NUMEROLINEA")},
                    {{std::int64_t{5}, std::int64_t{1}, std::int64_t{1}}});
    importar(argumentos);

    const std::vector<std::string> esperadas{
        "venta:LINEASALBARANVENTA:2",   "venta:LINEASALBARANVENTA:4",
        "venta:LINEASALBARANVENTA:3",   "venta:LINEASALBARANVENTA:1",
        "compra:LINEASALBARANCOMPRA:2", "compra:LINEASALBARANCOMPRA:4",
        "compra:LINEASALBARANCOMPRA:3", "compra:LINEASALBARANCOMPRA:1",
        "pedido:LINEASALBARANVENTA:5"};
    EXPECT_EQ(llamadas, esperadas);
    // IDsLineas holds only the single line of the last run, with the value returned by its
    // recorder.
    EXPECT_EQ(motor.IDsLineas.size(), 1U);
    EXPECT_EQ(motor.IDsLineas[0].IdNuevo, 105);
}

// Price 1 maps to 501 and price 2 to 502. Rows 1 and 2 share price 1, so its intervals are deleted
// once before both are imported. Row 3 points to untranslated price 9 and is skipped. Row 4
// deletes 502's intervals and is imported.
TEST_F(ImportarTablaTest, LosIntervalosBorranUnaVezPorPrecioYSaltanLosNoTraducidos)
{
    motor.IDsTarifasArticulos = {{1, 501, 2}, {2, 502, 2}};
    escribirPaquete("INTERVALOSTARIFASARTICULOS",
                    {entero("IDINTERVALOSTARIFASARTICULOS"), entero("TARIFAARTICULO")},
                    {{std::int64_t{1}, std::int64_t{1}},
                     {std::int64_t{2}, std::int64_t{1}},
                     {std::int64_t{3}, std::int64_t{9}},
                     {std::int64_t{4}, std::int64_t{2}}});
    std::vector<std::string> llamadas;
    motor.importadores.BorrarIntervalosTarifa = [&](MotorImportacion &, std::int32_t id) {
        llamadas.push_back("borrar " + std::to_string(id));
    };
    motor.importadores.IntervalosTarifas = [&](MotorImportacion &m, int, const std::string &) {
        llamadas.push_back("intervalo " + aTexto(m.campo("IDINTERVALOSTARIFASARTICULOS")));
    };
    ArgumentosTabla argumentos = argumentosDe(11, "INTERVALOSTARIFASARTICULOS");

    importar(argumentos);
    // Without ImportarPrecios neither callback is called.
    EXPECT_TRUE(llamadas.empty()) << "sin precios no se importa";
    argumentos.ImportarPrecios = true;
    importar(argumentos);

    const std::vector<std::string> esperadas{"borrar 501", "intervalo 1", "intervalo 2",
                                             "borrar 502", "intervalo 4"};
    EXPECT_EQ(llamadas, esperadas);
    // The skipped row is still counted among the 4 updated.
    EXPECT_NE(registro().find("INTERVALOSTARIFASARTICULOS Actualizados: 4 "), std::string::npos);
}

} // namespace
} // namespace trivanta::importacion
