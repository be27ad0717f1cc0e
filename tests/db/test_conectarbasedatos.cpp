/*
 * Tests TDatosTraspasos::ConectarBaseDatos against disposable test databases. They check the
 * connection parameters, that reconnecting to the same path keeps the connection while committing
 * pending work, that another path commits and closes the first database together with its open
 * query, and how failures are reported. The fixture's RegistroMensajes records each credential
 * request, which shows when a second attempt with credentials was made.
 */
#include "soporte/basedatosprueba.h"
#include "soporte/consultas.h"

#include "db/tdatostraspasos.h"
#include "shell/errorbasedatos.h"
#include "shell/registromensajes.h"

#include <gtest/gtest.h>

#include <fstream>

namespace trivanta::db {
namespace {

using pruebas::BaseDatosPrueba;
using pruebas::Observador;

class ConectarBaseDatosTest : public ::testing::Test
{
protected:
    shell::RegistroMensajes mensajes;
    TDatosTraspasos datos{mensajes};
    BaseDatosPrueba bd;
};

// With an empty path and nothing open, the call returns false without asking for credentials.
TEST_F(ConectarBaseDatosTest, RutaVaciaConLaConexionCerradaDevuelveFalso)
{
    EXPECT_FALSE(datos.ConectarBaseDatos("", false));
    EXPECT_FALSE(datos.IBDBQuelmarSQL.abierta());
    EXPECT_TRUE(mensajes.peticionesCredenciales.empty());
}

TEST_F(ConectarBaseDatosTest, AbreLaBaseConLosParametrosDelModulo)
{
    EXPECT_TRUE(datos.ConectarBaseDatos(bd.ruta(), false));
    EXPECT_EQ(datos.UsuarioBD(), "SYSDBA");
    EXPECT_EQ(datos.IBDBQuelmarSQL.parametros(),
              (std::vector<std::string>{"user_name=SYSDBA", "lc_ctype=ISO8859_1"}));
    EXPECT_EQ(aEntero(Observador(bd.ruta()).valor("SELECT COUNT(*) FROM EMPRESAS")), 2);
}

TEST_F(ConectarBaseDatosTest, LaMismaRutaMantieneLaConexionYConfirmaLoPendiente)
{
    ASSERT_TRUE(datos.ConectarBaseDatos(bd.ruta(), false));
    // generacion is compared before and after to show that the connection was not reopened.
    const unsigned generacion = datos.IBDBQuelmarSQL.generacion();
    pruebas::ejecutarSinConfirmar(
        datos, "INSERT INTO ZONAS (IDZONAS, CODIGO, NOMBRE) VALUES (50, 'Z50', 'Zona pendiente')");
    Observador otro(bd.ruta());
    EXPECT_EQ(otro.entero("SELECT COUNT(*) FROM ZONAS WHERE IDZONAS = 50"), 0);

    EXPECT_TRUE(datos.ConectarBaseDatos(bd.ruta(), false));
    EXPECT_EQ(datos.IBDBQuelmarSQL.generacion(), generacion);
    EXPECT_TRUE(datos.IBTransactionQMSQL.activa());
    EXPECT_EQ(otro.entero("SELECT COUNT(*) FROM ZONAS WHERE IDZONAS = 50"), 1);
}

TEST_F(ConectarBaseDatosTest, OtraRutaCierraLaPrimeraYAbreLaSegunda)
{
    BaseDatosPrueba segunda(pruebas::Plantilla::Vacia);
    ASSERT_TRUE(datos.ConectarBaseDatos(bd.ruta(), false));
    datos.qEmpresas.Abrir();
    EXPECT_EQ(datos.qEmpresas.filas().size(), 2u);
    pruebas::ejecutarSinConfirmar(
        datos,
        "INSERT INTO ZONAS (IDZONAS, CODIGO, NOMBRE) VALUES (51, 'Z51', 'Antes de cambiar')");

    EXPECT_TRUE(datos.ConectarBaseDatos(segunda.ruta(), false));
    EXPECT_EQ(datos.IBDBQuelmarSQL.nombre(), segunda.ruta());
    // The pending insert on the first database was committed before it was closed.
    EXPECT_EQ(Observador(bd.ruta()).entero("SELECT COUNT(*) FROM ZONAS WHERE IDZONAS = 51"), 1);
    // A query left open on the first database is closed with it.
    EXPECT_FALSE(datos.qEmpresas.activa());
    datos.qEmpresas.Abrir();
    EXPECT_EQ(datos.qEmpresas.filas().size(), 1u);
    datos.qEmpresas.Cerrar();
}

// Each failing path must throw ErrorBaseDatos with the expected code and a non-empty server
// message, after exactly one credential request for that path. The connection is then closed, yet
// it can still connect to the good database.
TEST_F(ConectarBaseDatosTest, UnFalloDaElCodigoDeFirebirdYLaSesionSigueUtil)
{
    const auto noEsBase = bd.carpeta() / "notas.fdb";
    {
        // Plain text under a .fdb name gives a file that exists but is not a database.
        std::ofstream texto(noEsBase);
        for (int i = 0; i < 4000; ++i) {
            texto << "Esto no es una base de datos, solo un fichero de texto.\n";
        }
    }
    struct Caso
    {
        const char *nombre;
        std::string ruta;
        long codigo;
    };
    const std::vector<Caso> casos = {
        {"fichero inexistente", (bd.carpeta() / "no-existe.fdb").string(), 335544344},
        {"fichero que no es una base", noEsBase.string(), 335544323},
        {"servidor que no escucha", "localhost/3059:/tmp/no-existe.fdb", 335544721},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        mensajes.peticionesCredenciales.clear();
        try {
            datos.ConectarBaseDatos(caso.ruta, false);
            ADD_FAILURE() << "debía fallar";
        } catch (const ErrorBaseDatos &error) {
            EXPECT_EQ(error.codigo(), caso.codigo) << error.what();
            EXPECT_FALSE(error.mensajeServidor().empty());
        }
        EXPECT_EQ(mensajes.peticionesCredenciales, std::vector<std::string>{caso.ruta});
        EXPECT_FALSE(datos.IBDBQuelmarSQL.abierta());
        EXPECT_TRUE(datos.ConectarBaseDatos(bd.ruta(), false));
    }
}

// When the credential prompt answers, the retry with those credentials also fails, and its error
// reaches the caller; the prompt is asked only once.
TEST_F(ConectarBaseDatosTest, ElSegundoIntentoUsaLasCredencialesYSuFalloSePropaga)
{
    mensajes.responderCredenciales(shell::Credenciales{"OFICINA", "clave"});
    const std::string ruta = (bd.carpeta() / "no-existe.fdb").string();
    try {
        datos.ConectarBaseDatos(ruta, false);
        ADD_FAILURE() << "debía fallar";
    } catch (const ErrorBaseDatos &error) {
        EXPECT_EQ(error.codigo(), 335544344);
    }
    EXPECT_EQ(mensajes.peticionesCredenciales.size(), 1u);
    EXPECT_TRUE(datos.ConectarBaseDatos(bd.ruta(), false));
}

} // namespace
} // namespace trivanta::db
