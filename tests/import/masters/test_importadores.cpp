/*
 * Tests the master-table importers run through an import engine. Each test writes a data-packet
 * file for one table into a temporary folder, imports that table at a given level, then reads the
 * destination database back through an Observador. It also checks the engine's per-level
 * translation lists in motor.IDsNivel. Some tests first fill the list for a lower level, so that
 * references in the imported rows (clients, families) translate to destination IDs. Each test
 * checks the error count, the collected messages and warnings, and the stored values.
 */
#include "import/masters/importadorescomerciales.h"
#include "import/masters/importadoresmaestros.h"

#include "import/paquetesprueba.h"
#include "soporte/carpetaprueba.h"
#include "soporte/consultas.h"
#include "soporte/datosconectados.h"
#include "soporte/progresoregistrado.h"

#include <gtest/gtest.h>

namespace trivanta::importacion {
namespace {

using pruebas::entero;
using pruebas::texto;

class ImportadoresTest : public pruebas::DatosConectadosTest
{
protected:
    void SetUp() override
    {
        // The base SetUp runs first. Then the master importers are registered on the engine before
        // any test calls ImportarTabla.
        DatosConectadosTest::SetUp();
        registrarImportadoresMaestros(motor.importadores);
    }

    // Builds the arguments for a single-table import. The table name also serves as the title.
    // soloNuevos defaults to false, so existing records may be updated as well as new ones added.
    ResultadoTabla importar(int nivel, const std::string &tabla, bool soloNuevos = false)
    {
        ArgumentosTabla argumentos;
        argumentos.Nivel = nivel;
        argumentos.Tabla = tabla;
        argumentos.Titulo = tabla;
        // The folder is passed as a string ending in a separator rather than as a path.
        argumentos.Directorio = carpeta.ruta().string() + "/";
        argumentos.SoloNuevos = soloNuevos;
        return motor.ImportarTabla(argumentos);
    }

    pruebas::CarpetaPrueba carpeta;
    pruebas::ProgresoRegistrado progreso;
    Configuracion configuracion;
    // Declared after progreso and configuracion, which it takes as constructor arguments, so those
    // are already constructed when motor is built.
    MotorImportacion motor{datos, mensajes, progreso, configuracion};
};

// The client row leaves ACCESO_WEB and DESCUENTO1 null. Its FORMAPAGO 5 and ZONA 1 point at
// records that were not imported in this run.
TEST_F(ImportadoresTest, ClienteNuevoTomaLaMonedaDeLaEmpresaYLosValoresPorDefecto)
{
    pruebas::escribirPaquete(
        carpeta.ruta(), "CLIENTES",
        {entero("IDCLIENTES"), texto("CODIGO"), texto("NOMBRE"), entero("MONEDA"),
         entero("ACCESO_WEB"), pruebas::definicion("DESCUENTO1", paquete::TipoCampo::R8),
         entero("FORMAPAGO"), entero("ZONA")},
        {{std::int64_t{70}, std::string("N001"), std::string("Cliente nuevo"), std::int64_t{2},
          Valor{}, Valor{}, std::int64_t{5}, std::int64_t{1}}});

    const ResultadoTabla resultado = importar(6, "CLIENTES");

    // The first warning's long text is streamed only when the count fails, to show why the import
    // failed.
    EXPECT_EQ(resultado.errores, 0) << (mensajes.avisos.empty() ? "" : mensajes.avisos[0].largo);
    pruebas::Observador observador(bd.ruta());
    const std::string cliente = " from CLIENTES where CODIGO = 'N001'";
    // The packet says currency 2, but 1 is stored: the company's currency replaces the incoming
    // one.
    EXPECT_EQ(observador.entero("select MONEDA" + cliente), 1);
    EXPECT_EQ(observador.entero("select ACCESO_WEB" + cliente), 1);
    EXPECT_EQ(observador.entero("select DESCUENTO1" + cliente), 0);
    // No payment methods came in this run, so the reference is left empty rather than wrong.
    EXPECT_TRUE(esNulo(observador.valor("select FORMAPAGO" + cliente)));
    // The zone reference is also left null, for the same reason as the payment method.
    EXPECT_TRUE(esNulo(observador.valor("select ZONA" + cliente)));
    // The new client's destination ID is recorded as the first entry of level 6's translation
    // list.
    EXPECT_EQ(motor.IDsNivel[6][0].IdNuevo, observador.entero("select IDCLIENTES" + cliente));
}

TEST_F(ImportadoresTest, DosClientesConDireccionesDelMismoNombreConservanLasSuyas)
{
    // Seeds the client translations with source 11 mapped to destination 1 and source 12 mapped to
    // 3; the queries below filter on those destination IDs. The third value of each entry is not
    // checked here.
    motor.IDsNivel[6] = {{11, 1, 2}, {12, 3, 2}};
    pruebas::escribirPaquete(
        carpeta.ruta(), "DIRECCIONESENVIO",
        {entero("IDDIRECCIONESENVIO"), entero("CLIENTE"), texto("NOMBRE"), texto("DIRECCION")},
        {{std::int64_t{1}, std::int64_t{11}, std::string("Almacén"), std::string("Calle A")},
         {std::int64_t{2}, std::int64_t{12}, std::string("Almacén"), std::string("Calle B")},
         {std::int64_t{3}, std::int64_t{11}, std::string("Almacén"), std::string("Calle A2")}});

    // Rows 1 and 3 share a client and a name, so row 3 lands on row 1's record. Row 2 has the same
    // name but another client, so it gets its own record.
    const ResultadoTabla resultado = importar(9, "DIRECCIONESENVIO");

    EXPECT_EQ(resultado.errores, 0);
    pruebas::Observador observador(bd.ruta());
    EXPECT_EQ(
        aTexto(observador.valor(
            "select DIRECCION from DIRECCIONESENVIO where NOMBRE = 'Almacén' and CLIENTE = 1")),
        "Calle A2");
    EXPECT_EQ(
        aTexto(observador.valor(
            "select DIRECCION from DIRECCIONESENVIO where NOMBRE = 'Almacén' and CLIENTE = 3")),
        "Calle B");
    // Rows 1 and 3 translate to one destination ID and row 2 to a different one.
    EXPECT_EQ(motor.IDsNivel[9][0].IdNuevo, motor.IDsNivel[9][2].IdNuevo);
    EXPECT_NE(motor.IDsNivel[9][0].IdNuevo, motor.IDsNivel[9][1].IdNuevo);
}

TEST_F(ImportadoresTest, UnaSerieExistenteSoloCambiaSusDatosYUnaNuevaFactura)
{
    // Series A already exists in the destination, while N is new. Both rows carry
    // SERIEFACTURAOFICIAL 9 and ALBARANVENTA 999, and the checks below show neither value is
    // stored as it comes.
    pruebas::escribirPaquete(carpeta.ruta(), "SERIESDOCUMENTOS",
                             {entero("IDSERIESDOCUMENTOS"), texto("CODIGO"), texto("NOMBRE"),
                              entero("DOCUMENTOINTERNO"), entero("SERIEFACTURAOFICIAL"),
                              entero("ALBARANVENTA")},
                             {{std::int64_t{1}, std::string("A"), std::string("Serie renombrada"),
                               std::int64_t{0}, std::int64_t{9}, std::int64_t{999}},
                              {std::int64_t{2}, std::string("N"), std::string("Serie nueva"),
                               std::int64_t{1}, std::int64_t{9}, std::int64_t{999}}});

    const ResultadoTabla resultado = importar(7, "SERIESDOCUMENTOS");

    EXPECT_EQ(resultado.errores, 0);
    pruebas::Observador observador(bd.ruta());
    EXPECT_EQ(aTexto(observador.valor("select NOMBRE from SERIESDOCUMENTOS where CODIGO = 'A'")),
              "Serie renombrada");
    // The existing series keeps its own 120 instead of the packet's 999; only its name changes.
    EXPECT_EQ(observador.entero("select ALBARANVENTA from SERIESDOCUMENTOS where CODIGO = 'A'"),
              120);
    // The new series has DOCUMENTOINTERNO 1 and gets SERIEFACTURAOFICIAL 2. That matches what
    // BuscarSerieFacturacion returns for 1 in the last test.
    EXPECT_EQ(
        observador.entero("select SERIEFACTURAOFICIAL from SERIESDOCUMENTOS where CODIGO = 'N'"),
        2);
    EXPECT_EQ(observador.entero("select ALBARANVENTA from SERIESDOCUMENTOS where CODIGO = 'N'"), 1);
    // The new series is assigned to company 1, since the packet has no EMPRESA column.
    EXPECT_EQ(observador.entero("select EMPRESA from SERIESDOCUMENTOS where CODIGO = 'N'"), 1);
}

TEST_F(ImportadoresTest, UnaSerieSinFacturaDeCompraSeAvisaYSigue)
{
    // Switches datos to an empty-template database, where the series has no purchase-invoice
    // series to link to.
    pruebas::BaseDatosPrueba vacia(pruebas::Plantilla::Vacia);
    ASSERT_TRUE(datos.ConectarBaseDatos(vacia.ruta(), false));
    pruebas::escribirPaquete(
        carpeta.ruta(), "SERIESDOCUMENTOS",
        {entero("IDSERIESDOCUMENTOS"), texto("CODIGO"), texto("NOMBRE"),
         entero("DOCUMENTOINTERNO")},
        {{std::int64_t{1}, std::string("X"), std::string("Sin facturas"), std::int64_t{1}}});

    const ResultadoTabla resultado = importar(7, "SERIESDOCUMENTOS");

    EXPECT_EQ(resultado.errores, 1);
    // The failed row keeps destination ID 0 in the translation list.
    EXPECT_EQ(motor.IDsNivel[7][0].IdNuevo, 0);
    // The streamed text is evaluated only when the check fails, that is, when a warning exists.
    EXPECT_TRUE(mensajes.avisos.empty()) << mensajes.avisos[0].largo;
    // The missing link is reported as a single plain message, not as a warning.
    ASSERT_EQ(mensajes.mensajes.size(), 1U);
    EXPECT_EQ(mensajes.mensajes[0].texto,
              "NO existe la Serie de Factura de Compra enlazada a la Serie X");
}

TEST_F(ImportadoresTest, UnClienteQueChocaConOtroDelDestinoSeAnotaYLosDemasLleganIgual)
{
    // Client names are unique without regard to case: the first record is new by its code, so
    // only its insert can tell.
    pruebas::escribirPaquete(
        carpeta.ruta(), "CLIENTES", {entero("IDCLIENTES"), texto("CODIGO"), texto("NOMBRE")},
        {{std::int64_t{70}, std::string("N070"), std::string("mesón el cañón")},
         {std::int64_t{71}, std::string("N071"), std::string("Bien")}});

    const ResultadoTabla resultado = importar(6, "CLIENTES");

    // The clash counts as one error, yet the table is still reported complete.
    EXPECT_EQ(resultado.errores, 1);
    EXPECT_TRUE(resultado.completa);
    // Shown with the database's own text, and logged in the Windows code page.
    ASSERT_EQ(mensajes.avisos.size(), 1U);
    // The warning names the violated index.
    EXPECT_NE(mensajes.avisos[0].largo.find("IDXCLIENTES4"), std::string::npos);
    EXPECT_NE(pruebas::leerFichero(carpeta.ruta() / "Traspaso.log")
                  .find("Ocurri\xF3 el Error: attempt to store duplicate value"),
              std::string::npos);
    pruebas::Observador observador(bd.ruta());
    // N070's insert is rejected and N071 is stored. Their translations are 0 and non-zero
    // respectively.
    EXPECT_EQ(observador.entero("select count(*) from CLIENTES where CODIGO = 'N070'"), 0);
    EXPECT_EQ(observador.entero("select count(*) from CLIENTES where CODIGO = 'N071'"), 1);
    ASSERT_EQ(motor.IDsNivel[6].size(), 2U);
    EXPECT_EQ(motor.IDsNivel[6][0].IdNuevo, 0);
    EXPECT_NE(motor.IDsNivel[6][1].IdNuevo, 0);
}

TEST_F(ImportadoresTest, ArticulosSinEnvaseNiPuntoVerdeSeImportanConNulos)
{
    // Family 40 translates to destination 4. No other family is known, so the 99 in row 2 has no
    // translation.
    motor.IDsNivel[3] = {{40, 4, 1}};
    pruebas::escribirPaquete(
        carpeta.ruta(), "ARTICULOS",
        {entero("IDARTICULOS"), texto("CODIGO"), texto("NOMBRE"), entero("FAMILIA"),
         entero("ESARTICULOPUNTOVERDE"), entero("ARTICULOPUNTOVERDE"), entero("ENVASEASOCIADO"),
         entero("AFECTASTOCK")},
        {{std::int64_t{1}, std::string("NUEVO-1"), std::string("Nuevo"), std::int64_t{40}, Valor{},
          Valor{}, Valor{}, Valor{}},
         {std::int64_t{2}, std::string("NUEVO-2"), std::string("Envasado"), std::int64_t{99},
          std::int64_t{0}, std::int64_t{0}, std::int64_t{1}, std::int64_t{0}}});

    const ResultadoTabla resultado = importar(8, "ARTICULOS");

    EXPECT_EQ(resultado.errores, 0) << (mensajes.avisos.empty() ? "" : mensajes.avisos[0].largo);
    pruebas::Observador observador(bd.ruta());
    const std::string primero = " from ARTICULOS where CODIGO = 'NUEVO-1'";
    const std::string segundo = " from ARTICULOS where CODIGO = 'NUEVO-2'";
    EXPECT_EQ(observador.entero("select FAMILIA" + primero), 4);
    // AFECTASTOCK comes in null and is stored as 1.
    EXPECT_EQ(observador.entero("select AFECTASTOCK" + primero), 1);
    EXPECT_TRUE(esNulo(observador.valor("select ENVASEASOCIADO" + primero)));
    // A family without translation leaves the reference empty; the container walked before is
    // found.
    EXPECT_TRUE(esNulo(observador.valor("select FAMILIA" + segundo)));
    // ENVASEASOCIADO 1 is the source ID of the first row, imported earlier in the same run. It
    // resolves through that row's entry at IDsNivel[8][0].
    EXPECT_EQ(observador.entero("select ENVASEASOCIADO" + segundo), motor.IDsNivel[8][0].IdNuevo);
    EXPECT_EQ(observador.entero("select AFECTASTOCK" + segundo), 0);
}

TEST_F(ImportadoresTest, BusquedasDeSerieYAlmacen)
{
    // Against the connected test database, document flag 0 gives series 1 and flag 1 gives series
    // 2. An unknown warehouse code gives 0.
    EXPECT_EQ(BuscarSerieFacturacion(datos, 0), 1);
    EXPECT_EQ(BuscarSerieFacturacion(datos, 1), 2);
    EXPECT_EQ(BuscarAlmacenPorCodigo(datos, "ZZZZ"), 0);
}

} // namespace
} // namespace trivanta::importacion
