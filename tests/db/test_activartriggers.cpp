/*
 * Checks that ActivarTriggers(true) deactivates triggers of three name families and that false
 * reactivates them, with each switch committed apart from the main transaction. Trigger state is
 * read from RDB$TRIGGERS, and the rows an article insert leaves in TARIFASARTICULOS show whether
 * the triggers fired. The fixture keeps one prepared INSERT and commits with commitRetaining after
 * each row, so the same statement is reused across both switches.
 */
#include "soporte/consultas.h"
#include "soporte/datosconectados.h"

#include "db/tdatostraspasos.h"
#include "shell/registromensajes.h"

#include <gtest/gtest.h>

namespace trivanta::db {
namespace {

// Counts inactive triggers whose names start with any of the three prefixes; the test expects 4
// after switching off and 0 after switching back on.
constexpr const char *kTriggersInactivos =
    "SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_INACTIVE = 1 AND "
    "(RDB$TRIGGER_NAME LIKE 'TRINTERVALOSTARIFASARTICULOS%' OR "
    "RDB$TRIGGER_NAME LIKE 'TRTARIFASARTICULOS2%' OR RDB$TRIGGER_NAME LIKE 'TRARTICULOS6%')";

class ActivarTriggersTest : public pruebas::DatosConectadosTest
{
protected:
    // Inserts an article the way the import does, with a statement that stays prepared.
    void insertarArticulo(std::int64_t id)
    {
        insercion.ponerParametro("ID", id);
        insercion.ponerParametro("CODIGO", "T" + std::to_string(id));
        insercion.ejecutar();
        datos.IBTransactionQMSQL.commitRetaining();
    }
    std::int64_t preciosDe(std::int64_t id)
    {
        return observador.entero("SELECT COUNT(*) FROM TARIFASARTICULOS WHERE ARTICULO = " +
                                 std::to_string(id));
    }

    // Reads through its own connection, so it sees only committed data.
    pruebas::Observador observador{bd.ruta()};
    Sentencia insercion{datos.IBDBQuelmarSQL, datos.IBTransactionQMSQL};
};

TEST_F(ActivarTriggersTest, ApagaYEnciendeLasTresFamiliasEnSuPropiaTransaccion)
{
    insercion.ponerSql("INSERT INTO ARTICULOS (IDARTICULOS, CODIGO, NOMBRE, GRUPOEMPRESAS) "
                       "VALUES (:ID, :CODIGO, 'Artículo de prueba', 1)");
    insercion.preparar();
    insertarArticulo(100);
    EXPECT_EQ(preciosDe(100), 2);

    // This uncommitted change shows whether ActivarTriggers also commits the main transaction: the
    // observer must still read the old name.
    pruebas::ejecutarSinConfirmar(datos, "UPDATE ZONAS SET NOMBRE = 'Pendiente' WHERE IDZONAS = 1");
    datos.ActivarTriggers(true);
    EXPECT_EQ(observador.entero(kTriggersInactivos), 4);
    // The switch is committed on its own; the main transaction's work is still pending.
    EXPECT_EQ(aTexto(observador.valor("SELECT NOMBRE FROM ZONAS WHERE IDZONAS = 1")),
              "Sierra norte");
    insertarArticulo(101);
    EXPECT_EQ(preciosDe(101), 0);

    datos.ActivarTriggers(false);
    EXPECT_EQ(observador.entero(kTriggersInactivos), 0);
    insertarArticulo(102);
    EXPECT_EQ(preciosDe(102), 2);
}

} // namespace
} // namespace trivanta::db
