/*
 * Tests how TktIBQuery affects the shared transaction, checked by counting rows through a separate
 * Observador. The fixture connects in a chosen modoCommit mode and inserts zones without
 * committing, so the counts show whether opening or closing a query committed the pending work.
 * Other cases cover locating a row, case-insensitive field names, parameters, empty results and
 * prepare errors reported to the message log.
 */
#include "soporte/basedatosprueba.h"
#include "soporte/consultas.h"

#include "db/tdatostraspasos.h"
#include "shell/errorbasedatos.h"
#include "shell/registromensajes.h"

#include <gtest/gtest.h>

namespace trivanta::db {
namespace {

class TktIBQueryTest : public ::testing::Test
{
protected:
    // An ASSERT inside a helper only returns from the helper, so a failed connect does not stop
    // the calling test by itself.
    void conectar(bool modoCommit) { ASSERT_TRUE(datos.ConectarBaseDatos(bd.ruta(), modoCommit)); }
    std::int64_t zonasConfirmadas(int id)
    {
        // The id is pasted into the SQL text; callers pass only small integer literals.
        return observador.entero("SELECT COUNT(*) FROM ZONAS WHERE IDZONAS = " +
                                 std::to_string(id));
    }
    void insertarZona(int id)
    {
        // Writes through the shared transaction without committing, so the row stays out of the
        // observer's count until something commits it.
        pruebas::ejecutarSinConfirmar(
            datos, "INSERT INTO ZONAS (IDZONAS, CODIGO, NOMBRE) VALUES (" + std::to_string(id) +
                       ", 'Z" + std::to_string(id) + "', 'Zona de prueba')");
    }

    shell::RegistroMensajes mensajes;
    TDatosTraspasos datos{mensajes};
    pruebas::BaseDatosPrueba bd;
    // Declared after bd, so bd.ruta() is ready when the observer is built.
    pruebas::Observador observador{bd.ruta()};
};

TEST_F(TktIBQueryTest, AbrirConfirmaLoEscritoAntes)
{
    conectar(false);
    insertarZona(60);
    // Zero before Abrir and one after: opening the query commits the pending insert, while the
    // transaction stays active.
    EXPECT_EQ(zonasConfirmadas(60), 0);
    datos.qEmpresas.Abrir();
    EXPECT_EQ(zonasConfirmadas(60), 1);
    EXPECT_TRUE(datos.IBTransactionQMSQL.activa());
    datos.qEmpresas.Cerrar();
}

TEST_F(TktIBQueryTest, CerrarLaUltimaConsultaSegunElModoCommit)
{
    struct Caso
    {
        const char *nombre;
        bool modoCommit;
        std::int64_t confirmadas;
    };
    const std::vector<Caso> casos = {{"modo commit apagado: commit retaining", false, 1},
                                     {"modo commit encendido: nada", true, 0}};
    // Each case uses its own id, so the row committed in the first case cannot affect the count in
    // the second.
    int id = 61;
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Each case reconnects in its own commit mode.
        conectar(caso.modoCommit);
        datos.qEmpresas.Abrir();
        insertarZona(id);
        datos.qEmpresas.Cerrar();
        // With modoCommit off, closing the last query commits the insert; with it on, the insert
        // stays uncommitted and the count is 0.
        EXPECT_EQ(zonasConfirmadas(id), caso.confirmadas);
        ++id;
    }
}

TEST_F(TktIBQueryTest, EmpresasSeLocalizaPorIdentificador)
{
    conectar(false);
    datos.qEmpresas.Abrir();
    ASSERT_TRUE(datos.qEmpresas.localizar("IDEMPRESAS", std::int64_t{2}));
    EXPECT_EQ(aTexto(datos.qEmpresas.campo("NOMBRE")), "Almacenes Güeñes, S.A.");
    // The field name is written in mixed case, so the test expects field lookup to ignore case.
    EXPECT_EQ(aDoble(datos.qEmpresas.campo("PorcentajeIvaPortes")), 21.0);
    // A failed localizar leaves the cursor on the row found before, which the next check confirms
    // is id 2.
    EXPECT_FALSE(datos.qEmpresas.localizar("IDEMPRESAS", std::int64_t{99}));
    EXPECT_EQ(aEntero(datos.qEmpresas.campo("IDEMPRESAS")), 2);
    datos.qEmpresas.Cerrar();
}

TEST_F(TktIBQueryTest, ConsultasConParametroYSinFilas)
{
    conectar(false);
    datos.qBuscarCliente.ponerParametro("ParIdCliente", std::int64_t{3});
    datos.qBuscarCliente.Abrir();
    EXPECT_EQ(aTexto(datos.qBuscarCliente.campo("NOMBRE")), "Cafetería La Pingüina");
    datos.qBuscarCliente.Cerrar();

    datos.qBuscarAlmacen.ponerParametro("ParCodigo", std::string("NADA"));
    datos.qBuscarAlmacen.Abrir();
    // With no rows, eof is true right after Abrir, and reading a field throws instead of returning
    // null.
    EXPECT_TRUE(datos.qBuscarAlmacen.eof());
    EXPECT_THROW(datos.qBuscarAlmacen.campo("IDALMACENES"), Error);
    datos.qBuscarAlmacen.Cerrar();
}

TEST_F(TktIBQueryTest, UnErrorAlPrepararSeMuestraYLaAperturaFalla)
{
    conectar(false);
    // The query is built with the log, so a prepare error is both shown there and thrown; the test
    // expects one message naming the bad column and the query left inactive.
    TktIBQuery erronea(datos.IBDBQuelmarSQL, datos.IBTransactionQMSQL, mensajes);
    erronea.ponerSql({"SELECT NOEXISTE FROM EMPRESAS"});
    EXPECT_THROW(erronea.Abrir(), ErrorBaseDatos);
    ASSERT_EQ(mensajes.textos.size(), 1u);
    EXPECT_NE(mensajes.textos.front().find("NOEXISTE"), std::string::npos);
    EXPECT_FALSE(erronea.activa());
}

} // namespace
} // namespace trivanta::db
