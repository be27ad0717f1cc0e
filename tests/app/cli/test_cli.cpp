/*
 * Tests the command-line program at three levels: leerOrden turning words into an Orden or an
 * error text, ejecutarOrden running an Orden against a test database and folder, and the built
 * binary's exit codes. The fixture gives each test its own database, output folder, message
 * recorder and progress recorder, and builds each Orden with dates from 2000 to 2099.
 */
#include "app/cli/ejecutarorden.h"
#include "app/cli/lineaordenes.h"
#include "db/tdatostraspasos.h"
#include "shell/registromensajes.h"
#include "soporte/basedatosprueba.h"
#include "soporte/carpetaprueba.h"
#include "soporte/progresoregistrado.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

namespace trivanta::cli {
namespace {

using namespace std::chrono;

// Parses with a fixed default ini path, which an Orden keeps when --ini is absent.
std::variant<Orden, std::string> leer(std::vector<std::string> palabras)
{
    return leerOrden(palabras, "/opt/trivanta/Envio_XML.ini");
}

TEST(LineaOrdenes, OrdenesValidas)
{
    // Global options come before the action. --filtro takes ENTIDAD=DESDE:HASTA, and either side
    // may be empty: "iva=:21" leaves desde empty and sets hasta to 21.
    auto orden = std::get<Orden>(
        leer({"--ini", "/etc/t.ini", "--bd", "servidor:/datos/b.fdb", "exportar", "articulos",
              "--carpeta", "/paquetes", "--desde", "2024-02-01", "--hasta", "2024-02-29",
              "--sin-costes", "--fotos", "--filtro", "marcas=A:Z", "--filtro", "iva=:21"}));
    EXPECT_EQ(orden.ini, "/etc/t.ini");
    EXPECT_EQ(orden.bd, std::optional<std::string>("servidor:/datos/b.fdb"));
    EXPECT_EQ(orden.accion, Accion::ExportarArticulos);
    EXPECT_EQ(orden.carpeta, "/paquetes");
    EXPECT_EQ(orden.desde, FechaHora{local_days{year{2024} / 2 / 1}});
    EXPECT_TRUE(orden.sinCostes && orden.conFotos);
    const auto &marcas = orden.filtrosArticulos[exportacion::EntidadArticulos::Marcas];
    EXPECT_FALSE(marcas.todos);
    EXPECT_EQ(marcas.desde + "|" + marcas.hasta, "A|Z");
    EXPECT_EQ(orden.filtrosArticulos[exportacion::EntidadArticulos::TiposIVA].hasta, "21");
    EXPECT_TRUE(orden.filtrosArticulos[exportacion::EntidadArticulos::Gamas].todos);

    orden = std::get<Orden>(
        leer({"exportar", "clientes", "--carpeta", "/p", "--filtro", "codigopostal=28000:"}));
    EXPECT_EQ(orden.ini, "/opt/trivanta/Envio_XML.ini");
    EXPECT_EQ(orden.accion, Accion::ExportarClientes);
    EXPECT_EQ(orden.filtrosClientes[exportacion::EntidadClientes::CodigoPostal].desde, "28000");

    // --periodo is accepted for articles only; a case in UsosIncorrectos rejects it for clients.
    orden = std::get<Orden>(
        leer({"exportar", "articulos", "--carpeta", "/p", "--periodo", "trimestre"}));
    EXPECT_EQ(orden.periodo, exportacion::Periodo::Trimestre);
    EXPECT_EQ(std::get<Orden>(leer({"--help"})).accion, Accion::Ayuda);

    // For imports, --paquete fills the same carpeta field that --carpeta fills for exports.
    orden = std::get<Orden>(leer({"--empresa", "2", "importar", "articulos", "--paquete",
                                  "/p/a.zip", "--solo-nuevos", "--sin-ofertas"}));
    EXPECT_EQ(orden.accion, Accion::ImportarArticulos);
    EXPECT_TRUE(orden.soloNuevos && orden.sinOfertas);
    EXPECT_EQ(orden.empresa, std::optional<int>(2));
    EXPECT_EQ(orden.carpeta, "/p/a.zip");
    EXPECT_FALSE(orden.sinPrecios || orden.conFotos);
    EXPECT_EQ(std::get<Orden>(leer({"importar", "clientes", "--paquete", "/p"})).accion,
              Accion::ImportarClientes);
}

TEST(LineaOrdenes, UsosIncorrectos)
{
    // Each pair holds the words and the exact error text expected. The list covers a date that
    // matches the shape but does not exist in the calendar, a lone --desde, and --periodo mixed
    // with a date range, and an option is checked against the chosen action and entity.
    const std::vector<std::pair<std::vector<std::string>, std::string>> casos = {
        {{}, "falta la orden"},
        {{"enviar"}, "orden desconocida: enviar"},
        {{"importar"}, "falta qué importar: articulos o clientes"},
        {{"importar", "pedidos"}, "no se sabe importar pedidos: articulos o clientes"},
        {{"importar", "articulos"}, "falta --paquete"},
        {{"importar", "clientes", "--paquete", "/p", "--sin-precios"},
         "opción desconocida: --sin-precios"},
        {{"--empresa", "dos", "importar"}, "empresa no válida: dos"},
        {{"exportar", "pedidos"}, "no se sabe exportar pedidos: articulos o clientes"},
        {{"exportar", "clientes"}, "falta --carpeta"},
        {{"exportar", "clientes", "--carpeta"}, "falta el valor de --carpeta"},
        {{"exportar", "clientes", "--carpeta", "/p", "--periodo", "mes"},
         "opción desconocida: --periodo"},
        {{"exportar", "articulos", "--carpeta", "/p", "--periodo", "año"},
         "periodo desconocido: año (quincena, mes, trimestre o semestre)"},
        {{"exportar", "articulos", "--carpeta", "/p", "--desde", "2024-02-30", "--hasta",
          "2024-03-01"},
         "fecha no válida (AAAA-MM-DD): 2024-02-30"},
        {{"exportar", "articulos", "--carpeta", "/p", "--desde", "2024-02-01"},
         "--desde y --hasta van juntas"},
        {{"exportar", "articulos", "--carpeta", "/p", "--periodo", "mes", "--desde", "2024-02-01",
          "--hasta", "2024-02-02"},
         "--periodo no va con --desde y --hasta"},
        {{"exportar", "articulos", "--carpeta", "/p", "--filtro", "clientes=A:B"},
         "entidad de filtro desconocida: clientes"},
        {{"exportar", "clientes", "--carpeta", "/p", "--filtro", "bancos=A"},
         "filtro no válido (ENTIDAD=DESDE:HASTA): bancos=A"},
        {{"--modo", "x"}, "opción desconocida: --modo"},
    };
    // SCOPED_TRACE labels a failure with the expected text of the case.
    for (const auto &[palabras, motivo] : casos) {
        SCOPED_TRACE(motivo);
        const auto leida = leer(palabras);
        ASSERT_TRUE(std::holds_alternative<std::string>(leida));
        EXPECT_EQ(std::get<std::string>(leida), motivo);
    }
}

class EjecutarOrdenTest : public ::testing::Test
{
protected:
    // Every Orden points at the fixture's database and folder, takes its ini from the database's
    // folder, and covers 2000-01-01 to 2099-01-01.
    Orden orden(Accion accion)
    {
        Orden nueva;
        nueva.ini = (bd.carpeta() / "Envio_XML.ini").string();
        nueva.bd = bd.ruta();
        nueva.accion = accion;
        nueva.carpeta = destino.ruta().string();
        nueva.desde = FechaHora{local_days{year{2000} / 1 / 1}};
        nueva.hasta = FechaHora{local_days{year{2099} / 1 / 1}};
        return nueva;
    }

    pruebas::BaseDatosPrueba bd;
    pruebas::CarpetaPrueba destino;
    shell::RegistroMensajes mensajes;
    pruebas::ProgresoRegistrado progreso;
};

// Both exports must end Correcto and write their package, and mensajes.vistas must stay empty.
TEST_F(EjecutarOrdenTest, TodoExportado)
{
    EXPECT_EQ(ejecutarOrden(orden(Accion::ExportarArticulos), mensajes, progreso), Correcto);
    EXPECT_TRUE(std::filesystem::exists(destino / "Articulos_y_Precios.zip"));
    EXPECT_EQ(ejecutarOrden(orden(Accion::ExportarClientes), mensajes, progreso), Correcto);
    EXPECT_TRUE(std::filesystem::exists(destino / "Clientes.zip"));
    EXPECT_TRUE(mensajes.vistas.empty());
}

TEST_F(EjecutarOrdenTest, UnaTablaQueFalta)
{
    {
        shell::RegistroMensajes otros;
        db::TDatosTraspasos datos(otros);
        ASSERT_TRUE(datos.ConectarBaseDatos(bd.ruta(), false));
        // The two triggers are dropped before the table, each statement committed with
        // commitRetaining; datos is destroyed at the end of the block, before ejecutarOrden
        // connects.
        for (const char *ddl :
             {"DROP TRIGGER TRTARIFASARTICULOS2_AI", "DROP TRIGGER TRTARIFASARTICULOS2_AU",
              "DROP TABLE INTERVALOSTARIFASARTICULOS"}) {
            db::Sentencia sentencia(datos.IBDBQuelmarSQL, datos.IBTransactionQMSQL);
            sentencia.ponerSql(ddl);
            sentencia.ejecutar();
            datos.IBTransactionQMSQL.commitRetaining();
        }
    }
    // With one table gone, the export ends ConFallos with exactly one warning, yet it still writes
    // the package.
    EXPECT_EQ(ejecutarOrden(orden(Accion::ExportarArticulos), mensajes, progreso), ConFallos);
    EXPECT_EQ(mensajes.avisos.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(destino / "Articulos_y_Precios.zip"));
}

TEST_F(EjecutarOrdenTest, LoExportadoSeImportaDeVuelta)
{
    // The import reads the package the export just wrote, so the export must succeed first.
    ASSERT_EQ(ejecutarOrden(orden(Accion::ExportarClientes), mensajes, progreso), Correcto);

    EXPECT_EQ(ejecutarOrden(orden(Accion::ImportarClientes), mensajes, progreso), Correcto);
    EXPECT_EQ(mensajes.mensajes.back().texto, "¡¡ Actualización completada !!");
    ASSERT_TRUE(std::filesystem::exists(destino / "Clientes.zip"));
    // The package may also be named by its file, whatever its name.
    std::filesystem::rename(destino / "Clientes.zip", destino / "copia.zip");
    Orden porFichero = orden(Accion::ImportarClientes);
    porFichero.carpeta = (destino / "copia.zip").string();
    EXPECT_EQ(ejecutarOrden(porFichero, mensajes, progreso), Correcto);
    // The folder now holds only copia.zip, so an import of articles from it ends NoRealizado.
    EXPECT_EQ(ejecutarOrden(orden(Accion::ImportarArticulos), mensajes, progreso), NoRealizado);
}

TEST_F(EjecutarOrdenTest, NadaQueHacer)
{
    // Three ways to do nothing: a database file that does not exist, no database path at all, and
    // desde after hasta; the last also writes no package.
    Orden sinBase = orden(Accion::ExportarClientes);
    sinBase.bd = (bd.carpeta() / "no-existe.fdb").string();
    EXPECT_EQ(ejecutarOrden(sinBase, mensajes, progreso), NoRealizado);
    ASSERT_EQ(mensajes.avisos.size(), 1u);
    EXPECT_EQ(mensajes.avisos[0].corto, "Error al abrir la Base de Datos");

    Orden sinRuta = orden(Accion::ExportarClientes);
    sinRuta.bd.reset();
    EXPECT_EQ(ejecutarOrden(sinRuta, mensajes, progreso), NoRealizado);

    Orden alReves = orden(Accion::ExportarArticulos);
    std::swap(alReves.desde, alReves.hasta);
    EXPECT_EQ(ejecutarOrden(alReves, mensajes, progreso), NoRealizado);
    EXPECT_FALSE(std::filesystem::exists(destino / "Articulos_y_Precios.zip"));
}

// Runs the built binary through the shell with all output discarded. Returns its exit code, or -1
// if it did not exit normally, for example when killed by a signal.
int ejecutar(const std::string &argumentos)
{
    const int estado =
        std::system((std::string(TRIVANTA_CLI) + " " + argumentos + " > /dev/null 2>&1").c_str());
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

// Help and completed work exit with 0; a usage error, a missing database and an articles import
// with no package exit with 2. The order matters because the clients import reads the package the
// export before it wrote.
TEST_F(EjecutarOrdenTest, ElProgramaDevuelveSuEstado)
{
    EXPECT_EQ(ejecutar("--help"), 0);
    EXPECT_EQ(ejecutar("exportar"), 2);
    EXPECT_EQ(
        ejecutar("--bd " + bd.ruta() + " exportar clientes --carpeta " + destino.ruta().string()),
        0);
    EXPECT_EQ(
        ejecutar("--bd /no/existe.fdb exportar clientes --carpeta " + destino.ruta().string()), 2);
    EXPECT_EQ(
        ejecutar("--bd " + bd.ruta() + " importar clientes --paquete " + destino.ruta().string()),
        0);
    EXPECT_EQ(
        ejecutar("--bd " + bd.ruta() + " importar articulos --paquete " + destino.ruta().string()),
        2);
}

} // namespace
} // namespace trivanta::cli
