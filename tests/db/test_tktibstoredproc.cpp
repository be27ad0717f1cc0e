/*
 * Tests the stored procedure wrapper on the connected fixture, using the procedure that hands out
 * order numbers per series. A call binds the company, the series and an update flag, then runs
 * Preparar and Ejecutar. Output parameters are read back by name, and an Observador reading the
 * series table shows what each call committed.
 */
#include "soporte/consultas.h"
#include "soporte/datosconectados.h"

#include "db/tdatostraspasos.h"
#include "shell/errorbasedatos.h"
#include "shell/registromensajes.h"

#include <gtest/gtest.h>

namespace trivanta::db {
namespace {

class TktIBStoredProcTest : public pruebas::DatosConectadosTest
{
protected:
    // Parameters are bound before Preparar on every call, so the same member procedure is reused
    // with new values each time.
    void pedirNumero(std::int64_t serie, std::int64_t actualizar)
    {
        auto &procedimiento = datos.sObtenerNumeroPedidoVenta;
        procedimiento.ponerParametro("ParEmpresa", std::int64_t{1});
        procedimiento.ponerParametro("ParSerieDocumento", serie);
        procedimiento.ponerParametro("ParActualizar", actualizar);
        procedimiento.Preparar();
        procedimiento.Ejecutar();
    }

    pruebas::Observador observador{bd.ruta()};
};

TEST_F(TktIBStoredProcTest, NumeraYConfirmaCadaLlamada)
{
    pedirNumero(1, 1);
    // The call returns 45 and the stored counter reads 46, so a call with actualizar 1 both
    // advances the counter and commits.
    EXPECT_EQ(aEntero(datos.sObtenerNumeroPedidoVenta.parametro("ParNumeroPedido")), 45);
    EXPECT_EQ(observador.entero("SELECT PEDIDOVENTA FROM SERIESDOCUMENTOS "
                                "WHERE IDSERIESDOCUMENTOS = 1"),
              46);
    pedirNumero(1, 1);
    // The output name is given in upper case here, so output lookup must ignore case.
    EXPECT_EQ(aEntero(datos.sObtenerNumeroPedidoVenta.parametro("PARNUMEROPEDIDO")), 46);
    // With actualizar 0 the call still returns the next number, 47, but the stored counter stays
    // at 47 rather than moving to 48.
    pedirNumero(1, 0);
    EXPECT_EQ(aEntero(datos.sObtenerNumeroPedidoVenta.parametro("ParNumeroPedido")), 47);
    EXPECT_EQ(observador.entero("SELECT PEDIDOVENTA FROM SERIESDOCUMENTOS "
                                "WHERE IDSERIESDOCUMENTOS = 1"),
              47);
}

TEST_F(TktIBStoredProcTest, PrepararConfirmaLoPendiente)
{
    // The update is left pending; Preparar alone must commit it for the observer to read the new
    // name.
    pruebas::ejecutarSinConfirmar(
        datos, "UPDATE ZONAS SET NOMBRE = 'Sierra norte y valle' WHERE IDZONAS = 1");
    datos.sObtenerNumeroPedidoVenta.Preparar();
    EXPECT_EQ(aTexto(observador.valor("SELECT NOMBRE FROM ZONAS WHERE IDZONAS = 1")),
              "Sierra norte y valle");
}

TEST_F(TktIBStoredProcTest, UnFalloDelProcedimientoLlegaAlQueLlama)
{
    try {
        // Series 99 is expected to fail inside the procedure, and its exception must reach the
        // caller with the server code and the exception name in the message.
        pedirNumero(99, 1);
        ADD_FAILURE() << "debía fallar";
    } catch (const ErrorBaseDatos &error) {
        EXPECT_EQ(error.codigo(), 335544517) << error.what();
        EXPECT_NE(error.mensajeServidor().find("EXSERIEINEXISTENTE"), std::string::npos);
    }
    // The procedure stays usable after the failure.
    pedirNumero(1, 0);
    // After the failure the procedure still runs and returns 45, the same first number as in the
    // numbering test.
    EXPECT_EQ(aEntero(datos.sObtenerNumeroPedidoVenta.parametro("ParNumeroPedido")), 45);
}

TEST_F(TktIBStoredProcTest, ParametrosQueElProcedimientoNoTiene)
{
    // An unknown name is accepted when bound and only rejected at Preparar, unlike Sentencia,
    // which rejects it in ponerParametro.
    datos.sObtenerNumeroPedidoVenta.ponerParametro("ParInventado", std::int64_t{1});
    EXPECT_THROW(datos.sObtenerNumeroPedidoVenta.Preparar(), Error);
    // Reading an output parameter of a procedure that has not been run in this test throws.
    EXPECT_THROW(datos.sObtenerNumeroParteAlmacen.parametro("ParNumeroParte"), Error);
}

} // namespace
} // namespace trivanta::db
