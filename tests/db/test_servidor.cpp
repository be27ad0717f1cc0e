/*
 * Tests connecting TDatosTraspasos through a network server, using a host:path string built from
 * the environment, instead of opening the local file. Each test is skipped when the host or
 * password variable is missing. One test overwrites the password variable, and TearDown writes the
 * saved value back so later tests see the good one.
 */
#include "soporte/basedatosprueba.h"

#include "db/tdatostraspasos.h"
#include "shell/errorbasedatos.h"
#include "shell/registromensajes.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace trivanta::db {
namespace {

// The server is started by the test command, which exports TRIVANTA_FB_SERVIDOR (the host)
// and the client's ISC_USER / ISC_PASSWORD.
class ServidorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // With host h and database path /p, the connection string becomes h:/p.
        const char *host = std::getenv("TRIVANTA_FB_SERVIDOR");
        const char *clave = std::getenv("ISC_PASSWORD");
        if (host == nullptr || clave == nullptr) {
            GTEST_SKIP() << "Sin servidor Firebird: ./test.sh lo arranca";
        }
        ruta = std::string(host) + ":" + bd.ruta();
        claveBuena = clave;
    }
    // claveBuena stays empty when SetUp skipped, so in that case there is nothing to restore.
    void TearDown() override
    {
        if (!claveBuena.empty()) {
            setenv("ISC_PASSWORD", claveBuena.c_str(), 1);
        }
    }

    shell::RegistroMensajes mensajes;
    // Members are built in declaration order, so mensajes exists before TDatosTraspasos is
    // constructed with it.
    TDatosTraspasos datos{mensajes};
    pruebas::BaseDatosPrueba bd;
    std::string ruta;
    std::string claveBuena;
};

TEST_F(ServidorTest, ConectaPorElServidorConLasCredencialesDelEntorno)
{
    // Connecting with the environment's credentials must never ask the message log for
    // credentials.
    ASSERT_TRUE(datos.ConectarBaseDatos(ruta, false));
    EXPECT_TRUE(mensajes.peticionesCredenciales.empty());
    datos.qEmpresas.Abrir();
    ASSERT_TRUE(datos.qEmpresas.localizar("IDEMPRESAS", std::int64_t{1}));
    EXPECT_EQ(aTexto(datos.qEmpresas.campo("NOMBRE")), "Distribuciones Peñalara, S.L.");
    datos.qEmpresas.Cerrar();
    // With these flags the field list is an insert value list: the key column becomes a quoted
    // GEN_ID call and the others become named placeholders.
    EXPECT_EQ(datos.ObtenerCamposTabla("ZONAS", true, false, false),
              "\"GEN_ID(GENIDZONAS, 1)\",:CODIGO,:NOMBRE,:GRUPOEMPRESAS");
}

TEST_F(ServidorTest, ClaveErroneaPideCredencialesYElDialogoLaCorrige)
{
    // The wrong password makes the connect throw with the server's code and leaves the database
    // closed.
    setenv("ISC_PASSWORD", "clave-equivocada", 1);
    try {
        datos.ConectarBaseDatos(ruta, false);
        ADD_FAILURE() << "debía fallar";
    } catch (const ErrorBaseDatos &error) {
        EXPECT_EQ(error.codigo(), 335544472) << error.what();
    }
    EXPECT_FALSE(datos.IBDBQuelmarSQL.abierta());

    // The queued credentials answer the next request; the test expects two credential requests
    // across both attempts and a session as SYSDBA afterwards.
    mensajes.responderCredenciales(shell::Credenciales{"SYSDBA", claveBuena});
    EXPECT_TRUE(datos.ConectarBaseDatos(ruta, false));
    EXPECT_EQ(mensajes.peticionesCredenciales.size(), 2u);
    EXPECT_EQ(datos.UsuarioBD(), "SYSDBA");
}

} // namespace
} // namespace trivanta::db
