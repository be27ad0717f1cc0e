/*
 * Tests for db::Sentencia against the connected database from DatosConectadosTest. Each test
 * builds a statement on the fixture's shared database and transaction, sets SQL and named
 * parameters, calls ejecutar, then reads fields row by row with siguiente. The cases check that
 * the value kinds used survive an insert and a read back, and that double-quoted text in SQL is
 * matched as a string. They also check that a bound value containing quotes cannot alter the
 * statement, that server errors surface as ErrorBaseDatos with their code and server message, and
 * that an unknown parameter or unsendable text raises a plain Error.
 */
#include "soporte/consultas.h"
#include "soporte/datosconectados.h"

#include "db/tdatostraspasos.h"
#include "shell/errorbasedatos.h"
#include "shell/registromensajes.h"

#include <gtest/gtest.h>

#include <memory>

namespace trivanta::db {
namespace {

using namespace std::chrono;

// Adds a factory over the fixture's connection, so each test gets a fresh statement without
// repeating the database and transaction arguments.
class SentenciaTest : public pruebas::DatosConectadosTest
{
protected:
    // Returns a caller-owned statement with its SQL already set; the caller binds any parameters
    // before ejecutar.
    std::unique_ptr<Sentencia> nueva(const std::string &sql)
    {
        auto sentencia =
            std::make_unique<Sentencia>(datos.IBDBQuelmarSQL, datos.IBTransactionQMSQL);
        sentencia->ponerSql(sql);
        return sentencia;
    }
};

TEST_F(SentenciaTest, CadaTipoVaYVuelveIntacto)
{
    // The timestamp carries a 250 ms fraction, so the round trip also checks that sub-second
    // precision is kept.
    const FechaHora alta = FechaHora{local_days{year{2026} / 3 / 4}} + hours{13} + minutes{14} +
                           seconds{15} + milliseconds{250};
    // The explicit length of 5 keeps the embedded NUL and the bytes after it in the blob; the
    // plain const char* constructor would stop at the NUL.
    const Binario foto{std::string("BM\0\x01\xFF", 5)};
    Sentencia insercion(datos.IBDBQuelmarSQL, datos.IBTransactionQMSQL);
    // GEN_ID draws the key from the generator and RETURNING hands it back, so after ejecutar the
    // new key is read with campo instead of a second query.
    insercion.ponerSql("INSERT INTO ARTICULOS (IDARTICULOS, CODIGO, NOMBRE, PRECIOMEDIOCOSTE, "
                       "AFECTASTOCK, TIPOARTICULO, FECHAALTA, FOTO, OBSERVACIONES, FAMILIA) "
                       "VALUES (GEN_ID(GENIDARTICULOS, 1), :CODIGO, :NOMBRE, :PRECIO, :AFECTA, "
                       ":TIPO, :ALTA, :FOTO, :OBSERVACIONES, :FAMILIA) RETURNING IDARTICULOS");
    // The names are given as codigo and Nombre against upper-case placeholders, so the test
    // expects parameter matching to ignore case.
    insercion.ponerParametro("codigo", std::string("PIÑA-Ü"));
    insercion.ponerParametro("Nombre", std::string("Piña en almíbar Nº 3 – “lata”"));
    insercion.ponerParametro("PRECIO", 1.25);
    insercion.ponerParametro("AFECTA", std::int64_t{1});
    insercion.ponerParametro("TIPO", std::string("N"));
    insercion.ponerParametro("ALTA", alta);
    insercion.ponerParametro("FOTO", foto);
    insercion.ponerParametro("OBSERVACIONES", std::string("Texto largo en un blob: áéíóú"));
    // An empty Valor binds SQL NULL, which the read back checks with esNulo.
    insercion.ponerParametro("FAMILIA", Valor{});
    insercion.ejecutar();
    const std::int64_t id = aEntero(insercion.campo("IDARTICULOS"));
    // The expected key depends on the generator's state in the fixture database.
    EXPECT_EQ(id, 9);

    // Each campo is compared with a Valor of the same C++ type it was written with, so a change of
    // type on the way back fails the equality even when the text looks alike.
    auto lectura = nueva("SELECT CODIGO, NOMBRE, PRECIOMEDIOCOSTE, AFECTASTOCK, TIPOARTICULO, "
                         "FECHAALTA, FOTO, OBSERVACIONES, FAMILIA FROM ARTICULOS "
                         "WHERE IDARTICULOS = :ID");
    lectura->ponerParametro("ID", id);
    lectura->ejecutar();
    ASSERT_TRUE(lectura->siguiente());
    EXPECT_EQ(lectura->campo("CODIGO"), Valor(std::string("PIÑA-Ü")));
    EXPECT_EQ(lectura->campo("NOMBRE"), Valor(std::string("Piña en almíbar Nº 3 – “lata”")));
    EXPECT_EQ(lectura->campo("PRECIOMEDIOCOSTE"), Valor(1.25));
    EXPECT_EQ(lectura->campo("AFECTASTOCK"), Valor(std::int64_t{1}));
    EXPECT_EQ(lectura->campo("TIPOARTICULO"), Valor(std::string("N")));
    EXPECT_EQ(lectura->campo("FECHAALTA"), Valor(alta));
    EXPECT_EQ(lectura->campo("FOTO"), Valor(foto));
    EXPECT_EQ(lectura->campo("OBSERVACIONES"), Valor(std::string("Texto largo en un blob: áéíóú")));
    EXPECT_TRUE(esNulo(lectura->campo("FAMILIA")));
    // Exactly one row matches the key, so a second siguiente must report the end.
    EXPECT_FALSE(lectura->siguiente());
}

TEST_F(SentenciaTest, LasComillasDoblesSonLiteralesEnDialectoUno)
{
    // The test expects one matching row, so the connection must treat "CAÑA" in double quotes as a
    // string literal rather than an identifier.
    auto consulta = nueva("SELECT COUNT(*) AS CUANTAS FROM MARCAS WHERE CODIGO = \"CAÑA\"");
    consulta->ejecutar();
    ASSERT_TRUE(consulta->siguiente());
    EXPECT_EQ(aEntero(consulta->campo("cuantas")), 1);

    // The server's current moment must lie within five seconds of trivanta::ahora(), which allows
    // for query time and small clock differences.
    auto ahora = nueva("SELECT CAST(\"NOW\" AS TIMESTAMP) AS MOMENTO FROM RDB$DATABASE");
    ahora->ejecutar();
    ASSERT_TRUE(ahora->siguiente());
    EXPECT_LT(abs(duration_cast<seconds>(std::get<FechaHora>(ahora->campo("MOMENTO")) - trivanta::ahora())
                      .count()),
              5);
}

TEST_F(SentenciaTest, UnCodigoConComillasNoCambiaLaSentencia)
{
    auto consulta = nueva("SELECT COUNT(*) FROM CLIENTES WHERE NOMBRE = :Nombre");
    // Bound as a parameter, the quote and the OR 1=1 -- are matched as plain text, so no client
    // name equals the value and the count is 0.
    consulta->ponerParametro("Nombre", std::string("A\" OR 1=1 --"));
    consulta->ejecutar();
    ASSERT_TRUE(consulta->siguiente());
    // COUNT(*) has no alias here, so the value is taken by position from the row.
    EXPECT_EQ(aEntero(consulta->fila().front()), 0);
}

TEST_F(SentenciaTest, ErroresDeLaBaseLlevanSuCodigo)
{
    // Each case pairs a statement and one bound value with the server code expected and a fragment
    // that the server message must contain.
    struct Caso
    {
        const char *nombre;
        std::string sql;
        Valor valor;
        long codigo;
        std::string enMensaje;
    };
    const std::vector<Caso> casos = {
        {"código de cliente repetido",
         "INSERT INTO CLIENTES (IDCLIENTES, CODIGO, NOMBRE) VALUES (90, :V, 'Otro nombre')",
         std::string("0000001"), 335544349, "IDXCLIENTES1"},
        {"nombre de cliente repetido",
         "INSERT INTO CLIENTES (IDCLIENTES, CODIGO, NOMBRE) VALUES (91, 'X91', :V)",
         std::string("Mesón El Cañón"), 335544349, "IDXCLIENTES2"},
        {"texto más largo que la columna",
         "INSERT INTO ZONAS (IDZONAS, CODIGO, NOMBRE) VALUES (92, :V, 'Z')",
         std::string("DEMASIADO"), 335544569, "expected length 4, actual 9"},
        {"referencia inexistente",
         "INSERT INTO FORMASPAGO (IDFORMASPAGO, CODIGO, NOMBRE, CARTERA) VALUES (93, 'F93', 'F', "
         ":V)",
         std::int64_t{999}, 335544466, ""},
        {"texto que no es número",
         "INSERT INTO ZONAS (IDZONAS, CODIGO, NOMBRE) VALUES (:V, 'Z94', 'Z')",
         std::string("noventa"), 335544569, "conversion error from string"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        auto sentencia = nueva(caso.sql);
        // ADD_FAILURE marks a case whose statement unexpectedly succeeds; only ErrorBaseDatos is
        // caught, so any other exception fails the whole test.
        sentencia->ponerParametro("V", caso.valor);
        try {
            sentencia->ejecutar();
            ADD_FAILURE() << "debía fallar";
        } catch (const ErrorBaseDatos &error) {
            EXPECT_EQ(error.codigo(), caso.codigo) << error.what();
            EXPECT_NE(error.mensajeServidor().find(caso.enMensaje), std::string::npos)
                << error.mensajeServidor();
        }
    }
}

TEST_F(SentenciaTest, ParametrosDesconocidosYTextoImposible)
{
    auto sentencia = nueva("UPDATE ZONAS SET NOMBRE = :Nombre WHERE IDZONAS = 1");
    // An unknown name is rejected at ponerParametro, before anything is executed.
    EXPECT_THROW(sentencia->ponerParametro("Otro", std::int64_t{1}), Error);
    sentencia->ponerParametro("NOMBRE", std::string("Ωmega"));
    // Handlers are tried in order, so the ErrorBaseDatos clause is checked before the general
    // Error clause; the test expects the failure to be a plain Error raised before the server is
    // involved.
    try {
        sentencia->ejecutar();
        ADD_FAILURE() << "debía fallar";
    } catch (const ErrorBaseDatos &) {
        ADD_FAILURE() << "no es un error de la base";
    } catch (const Error &) {
    }
}

} // namespace
} // namespace trivanta::db
