/*
 * Tests for the prepared queries and insert statements held as members of the connected
 * TDatosTraspasos. Each query is driven by closing it, binding one named parameter, opening it,
 * reading one field and closing it again. Each insert is run, committed with commitRetaining, and
 * then checked through an Observador opened on the test database's path.
 */
#include "soporte/consultas.h"
#include "soporte/datosconectados.h"

#include "db/tdatostraspasos.h"
#include "shell/registromensajes.h"

#include <gtest/gtest.h>

namespace trivanta::db {
namespace {

using SentenciasNombradasTest = pruebas::DatosConectadosTest;

TEST_F(SentenciasNombradasTest, LasConsultasDelMaestroDevuelvenSusFilas)
{
    // Each case names a member query, the parameter to bind, its value, the field to read and the
    // value expected; an empty Valor as the expected value asks for a null field.
    struct Caso
    {
        const char *nombre;
        TktIBQuery *consulta;
        const char *parametro;
        Valor valor;
        const char *campo;
        Valor esperado;
    };
    const std::vector<Caso> casos = {
        {"cliente", &datos.qBuscarCliente, "ParIdCliente", std::int64_t{1}, "RAZONSOCIAL",
         std::string("Hostelería Cañón, S.L.")},
        {"agencia", &datos.qBuscarAgencia, "ParNOMBRE", std::string("Transportes Señorío"),
         "CODIGO", std::string("TRS")},
        {"almacén", &datos.qBuscarAlmacen, "ParCodigo", std::string("GUE"), "IDALMACENES",
         std::int64_t{3}},
        {"serie de facturas privada", &datos.qBuscarSerieFacturacion, "Privado", std::int64_t{1},
         "IDSERIESFACTURAS", std::int64_t{2}},
        {"serie de facturas inexistente", &datos.qBuscarSerieFacturacion, "Privado",
         std::int64_t{7}, "IDSERIESFACTURAS", Valor{}},
        {"dirección principal", &datos.qDireccionEnvioPrincipal, "IDCLIENTE", std::int64_t{3},
         "NOMBRE", std::string("La Pingüina - obrador")},
        {"ruta principal", &datos.qRutaPrincipalDireccionEnvio, "ParDireccionEnvio",
         std::int64_t{3}, "NOMBRERUTA", std::string("Margen izquierda")},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // The query is closed before binding so each case reopens it with its own value; the two
        // series cases reuse one query object.
        caso.consulta->Cerrar();
        caso.consulta->ponerParametro(caso.parametro, caso.valor);
        caso.consulta->Abrir();
        EXPECT_EQ(caso.consulta->campo(caso.campo), caso.esperado);
        caso.consulta->Cerrar();
    }
}

TEST_F(SentenciasNombradasTest, InsertarArticuloRellenaLasConstantes)
{
    auto &insercion = datos.IBSQLInsertarArticulo;
    // Only identifiers and texts are bound; the five columns checked below are not parameters, so
    // the statement itself must supply them.
    insercion.ponerParametro("IDARTICULOS", std::int64_t{200});
    insercion.ponerParametro("CODIGO", std::string("NUEVO-200"));
    insercion.ponerParametro("NOMBRE", std::string("Artículo creado al vuelo"));
    insercion.ponerParametro("GrupoEmpresas", std::int64_t{1});
    insercion.ponerParametro("DobleStock", std::int64_t{0});
    insercion.ponerParametro("Ubicaciones", std::int64_t{1});
    insercion.ponerParametro("IVA", std::int64_t{2});
    insercion.ponerParametro("IVA_INTRACOMUNITARIO", Valor{});
    insercion.ejecutar();
    // commitRetaining makes the row visible to the Observador while keeping the fixture's
    // transaction open for later work.
    datos.IBTransactionQMSQL.commitRetaining();

    pruebas::Observador observador(bd.ruta());
    // The five columns are concatenated into one string, so a single comparison checks all of them
    // in column order.
    EXPECT_EQ(aTexto(observador.valor("SELECT TIPODIMENSIONARTICULO || IMPRIMIR_SN || "
                                      "AFECTASTOCK || USOVENTA || OFERTA_WEB "
                                      "FROM ARTICULOS WHERE IDARTICULOS = 200")),
              "A1110");
    const auto compra = std::get<FechaHora>(
        observador.valor("SELECT FECHAULTIMACOMPRA FROM ARTICULOS WHERE IDARTICULOS = 200"));
    // The last-purchase timestamp must have been set to about now, within one minute of ahora().
    EXPECT_LT(std::chrono::abs(compra - ahora()), std::chrono::minutes{1});
}

TEST_F(SentenciasNombradasTest, InsertarIvaUsaElIdentificadorDado)
{
    auto &insercion = datos.IBSQLInsertarIVA;
    // The key 70 is passed explicitly and the read back selects by that same key, so the test
    // fails if the insert draws a key of its own.
    insercion.ponerParametro("IDTABLAIVA", std::int64_t{70});
    insercion.ponerParametro("CODIGO", std::string("70"));
    insercion.ponerParametro("NOMBRE", std::string("IVA 7.5"));
    insercion.ponerParametro("PORCENTAJEIVA", 7.5);
    insercion.ponerParametro("PORCENTAJERECARGO", 1.0);
    insercion.ponerParametro("GRUPOEMPRESAS", std::int64_t{1});
    insercion.ejecutar();
    datos.IBTransactionQMSQL.commitRetaining();
    EXPECT_EQ(aDoble(pruebas::Observador(bd.ruta()).valor(
                  "SELECT PORCENTAJEIVA FROM TABLAIVA WHERE IDTABLAIVA = 70")),
              7.5);
}

} // namespace
} // namespace trivanta::db
