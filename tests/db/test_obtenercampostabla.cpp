/*
 * Tests ObtenerCamposTabla, which builds a comma-separated column list for a table from the
 * catalogue. Its flags choose among qualified names, :NAME parameters and NAME=:NAME assignments,
 * with assignment taking priority over parameters; the last flag adds the offer columns. In
 * parameter form a column fed by a generator becomes a quoted GEN_ID call. Certain columns of
 * CLIENTES and ARTICULOS are left out in every form.
 */
#include "soporte/consultas.h"
#include "soporte/datosconectados.h"

#include "db/tdatostraspasos.h"
#include "shell/registromensajes.h"

#include <gtest/gtest.h>

namespace trivanta::db {
namespace {

using ObtenerCamposTablaTest = pruebas::DatosConectadosTest;

TEST_F(ObtenerCamposTablaTest, LasTresFormasDeLaLista)
{
    struct Caso
    {
        const char *nombre;
        std::string tabla;
        bool parametros;
        bool asignacion;
        std::string esperado;
    };
    // Example: GAMAS in parameter form gives the generator call for IDGAMAS, then :CODIGO onward.
    // INTERVALOSTARIFASARTICULOS has no generator, so every column becomes a parameter, and an
    // unknown table gives an empty string.
    const std::vector<Caso> casos = {
        {"columnas cualificadas", "MARCAS", false, false,
         "MARCAS.IDMARCAS,MARCAS.CODIGO,MARCAS.NOMBRE,MARCAS.GRUPOEMPRESAS,MARCAS.FECHAALTA"},
        {"asignaciones", "GAMAS", false, true,
         "IDGAMAS=:IDGAMAS,CODIGO=:CODIGO,NOMBRE=:NOMBRE,GRUPOEMPRESAS=:GRUPOEMPRESAS,"
         "FECHAALTA=:FECHAALTA"},
        {"la asignación manda sobre los parámetros", "ZONAS", true, true,
         "IDZONAS=:IDZONAS,CODIGO=:CODIGO,NOMBRE=:NOMBRE,GRUPOEMPRESAS=:GRUPOEMPRESAS"},
        {"parámetros con la llamada al generador entre comillas", "GAMAS", true, false,
         "\"GEN_ID(GENIDGAMAS, 1)\",:CODIGO,:NOMBRE,:GRUPOEMPRESAS,:FECHAALTA"},
        {"intervalos sin generador", "INTERVALOSTARIFASARTICULOS", true, false,
         ":TARIFAARTICULO,:DESDE,:HASTA,:PRECIO,:DESCUENTO"},
        {"histórico de tickets con su generador", "HISTORICOCABECERASTICKET", true, false,
         "\"GEN_ID(GENIDHISTORICOTICKET, 1)\",:NUMERO,:FECHA,:CLIENTE,:IMPORTE,:EMPRESA"},
        {"tabla inexistente", "NOEXISTE", false, false, ""},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_EQ(datos.ObtenerCamposTabla(caso.tabla, caso.parametros, caso.asignacion, false),
                  caso.esperado);
    }
}

TEST_F(ObtenerCamposTablaTest, ColumnasQueNuncaViajan)
{
    const std::string clientes = datos.ObtenerCamposTabla("CLIENTES", false, false, true);
    const std::string articulos = datos.ObtenerCamposTabla("ARTICULOS", false, false, true);
    for (const char *columna :
         {"CLIENTES.IBAN_COMPLETO", "CLIENTES.CLAVE_WEB", "CLIENTES.OBSERVACIONES",
          "CLIENTES.NOTAS", "CLIENTES.USUARIOALTA", "CLIENTES.FECHAMODIFICACION"}) {
        EXPECT_EQ(clientes.find(columna), std::string::npos) << columna;
    }
    for (const char *columna : {"ARTICULOS.FOTO", "ARTICULOS.FORMATO_PRODUCTO_UNIDADES",
                                "ARTICULOS.CODIGOBARRASINTERNO", "ARTICULOS.USUARIOMODIFICACION"}) {
        EXPECT_EQ(articulos.find(columna), std::string::npos) << columna;
    }
    // rfind from position 0 returning 0 is a starts-with check.
    EXPECT_EQ(clientes.rfind("CLIENTES.IDCLIENTES,CLIENTES.CODIGO,CLIENTES.NOMBRE,", 0), 0u);
    EXPECT_NE(clientes.find("CLIENTES.FECHAALTA"), std::string::npos);
    EXPECT_NE(articulos.find("ARTICULOS.PRECIOMEDIOCOSTE,"), std::string::npos);
}

TEST_F(ObtenerCamposTablaTest, LasOfertasSoloCuandoSePiden)
{
    for (const bool parametros : {false, true}) {
        for (const bool asignacion : {false, true}) {
            const std::string con =
                datos.ObtenerCamposTabla("TARIFASARTICULOS", parametros, asignacion, true);
            const std::string sin =
                datos.ObtenerCamposTabla("TARIFASARTICULOS", parametros, asignacion, false);
            SCOPED_TRACE(con);
            EXPECT_NE(con.find("PRECIOOFERTA"), std::string::npos);
            EXPECT_NE(con.find("FECHAFINOFERTA"), std::string::npos);
            // Searching for OFERTA alone checks that no offer column of any name appears when
            // offers are not requested.
            EXPECT_EQ(sin.find("OFERTA"), std::string::npos);
        }
    }
    EXPECT_NE(datos.ObtenerCamposTabla("ARTICULOS", true, false, true).find(":SUPEROFERTAS_WEB"),
              std::string::npos);
    EXPECT_EQ(datos.ObtenerCamposTabla("ARTICULOS", true, false, true)
                  .rfind("\"GEN_ID(GENIDARTICULOS, 1)\",:CODIGO,", 0),
              0u);
}

TEST_F(ObtenerCamposTablaTest, TablaSinColumnasQuePasenLosFiltros)
{
    pruebas::ejecutarSinConfirmar(
        datos, "CREATE TABLE SOLOAUDITORIA (USUARIOALTA TKTID, NOTAS TKTMEMO, SINDOMINIO INTEGER)");
    // Firebird does not see DDL until it is committed; the catalogue query commits first.
    EXPECT_EQ(datos.ObtenerCamposTabla("SOLOAUDITORIA", false, false, true), "");
    // Another connection sees the new table, so the call committed the DDL; the empty result comes
    // from all three columns being filtered out.
    EXPECT_EQ(pruebas::Observador(bd.ruta()).entero(
                  "SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'SOLOAUDITORIA'"),
              1);
}

} // namespace
} // namespace trivanta::db
