/*
 * Tests SentenciaBusqueda, which takes the lines of a SELECT, lookup options and a company number,
 * and builds lookup queries from them. It reads the code and name columns, the table and the
 * alias. It adds a prefix condition on the code that tries the typed text as written, upper-cased
 * and lower-cased, and appends company or group filters. It also produces list, count and sorted
 * variants. BuscarCodigoTest runs such queries through BuscarCodigo against the connected test
 * database.
 */
#include "lookup/consultabusqueda.h"
#include "lookup/sentenciabusqueda.h"
#include "soporte/datosconectados.h"

#include <gtest/gtest.h>

namespace trivanta::busqueda {
namespace {

// Shared SELECT whose first column is the code and second the name.
const std::vector<std::string> kEmpresas = {"SELECT CODIGO,", "NOMBRE,", "IDEMPRESAS",
                                            "FROM EMPRESAS"};

TEST(SentenciaBusqueda, PartesDeLaSentencia)
{
    struct Caso
    {
        const char *nombre;
        std::vector<std::string> lineas;
        std::string codigo;
        std::string nombreColumna;
        std::string tabla;
        std::string alias;
    };
    // An "AS" alias is dropped from the code column. A WHERE on the FROM line ends the table name.
    // Without an alias, the alias equals the table name.
    const std::vector<Caso> casos = {
        {"simple", kEmpresas, "CODIGO", "NOMBRE", "EMPRESAS", "EMPRESAS"},
        {"con alias y AS",
         {"SELECT C.CODIGOPOSTAL AS CP,", "   C.CODIGOPOSTAL", "FROM CLIENTES C"},
         "C.CODIGOPOSTAL",
         "C.CODIGOPOSTAL",
         "CLIENTES",
         "C"},
        {"con WHERE en la línea del FROM",
         {"select CODIGO,", "NOMBRE", "from SeriesDocumentos where (DOCUMENTOINTERNO = 0)"},
         "CODIGO",
         "NOMBRE",
         "SeriesDocumentos",
         "SeriesDocumentos"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // No options and company 0, since only the parsing is checked here.
        const SentenciaBusqueda sentencia(caso.lineas, {}, 0);
        EXPECT_EQ(sentencia.columnaCodigo(), caso.codigo);
        EXPECT_EQ(sentencia.columnaNombre(), caso.nombreColumna);
        EXPECT_EQ(sentencia.tabla(), caso.tabla);
        EXPECT_EQ(sentencia.alias(), caso.alias);
    }
}

TEST(SentenciaBusqueda, SentenciasConstruidas)
{
    using enum OpcionBusqueda;
    struct Caso
    {
        const char *nombre;
        std::vector<std::string> lineas;
        OpcionesBusqueda opciones;
        std::string texto;
        std::string esperado;
    };
    // Each prefix appears three times: as typed, upper-cased and lower-cased ("Añ" gives "Añ%",
    // "AÑ%", "añ%"). An existing WHERE is joined with AND, and GROUP BY and ORDER BY stay after
    // it. The company filter uses the alias and the group filter uses the table name; with both
    // options neither is added. An aggregated code column gets no condition, and an embedded
    // double quote is doubled.
    const std::vector<Caso> casos = {
        {"sin WHERE",
         kEmpresas,
         {},
         "a",
         "SELECT CODIGO,\r\nNOMBRE,\r\nIDEMPRESAS\r\nFROM EMPRESAS\r\n"
         "WHERE ( ( (CODIGO LIKE \"a%\") OR (UPPER(CODIGO) LIKE \"A%\") OR (CODIGO LIKE \"a%\") ) "
         ") \r\n"
         "ORDER BY CODIGO"},
        {"con WHERE, GROUP y ORDER",
         {"SELECT CODIGO,", "NOMBRE", "FROM SERIESDOCUMENTOS", "WHERE DOCUMENTOINTERNO = 0",
          "GROUP BY CODIGO, NOMBRE", "ORDER BY NOMBRE"},
         {},
         "Añ",
         "SELECT CODIGO,\r\nNOMBRE\r\nFROM SERIESDOCUMENTOS\r\nWHERE DOCUMENTOINTERNO = 0\r\n"
         "AND ( ( (CODIGO LIKE \"Añ%\") OR (UPPER(CODIGO) LIKE \"AÑ%\") OR (CODIGO LIKE \"añ%\") ) "
         ") \r\n"
         "GROUP BY CODIGO, NOMBRE\r\nORDER BY NOMBRE"},
        {"filtro de empresa con alias",
         {"SELECT C.CODIGO,", "C.NOMBRE", "FROM Clientes C"},
         {Filtrar_por_Empresa},
         "",
         "SELECT C.CODIGO,\r\nC.NOMBRE\r\nFROM Clientes C\r\n"
         "WHERE ( ( (C.CODIGO LIKE \"%\") OR (UPPER(C.CODIGO) LIKE \"%\") OR (C.CODIGO LIKE \"%\") "
         ") ) "
         "AND (C.Empresa = 3)\r\nORDER BY C.CODIGO"},
        {"filtro de grupo",
         {"SELECT CODIGO,", "NOMBRE", "FROM TARIFAS"},
         {Filtrar_por_Grupo_de_Empresas},
         "",
         "SELECT CODIGO,\r\nNOMBRE\r\nFROM TARIFAS\r\n"
         "WHERE ( ( (CODIGO LIKE \"%\") OR (UPPER(CODIGO) LIKE \"%\") OR (CODIGO LIKE \"%\") ) ) "
         "AND (TARIFAS.GrupoEmpresas = 3)\r\nORDER BY CODIGO"},
        {"los dos filtros se anulan",
         {"SELECT CODIGO,", "NOMBRE", "FROM TARIFAS"},
         {Filtrar_por_Grupo_de_Empresas, Filtrar_por_Empresa},
         "",
         "SELECT CODIGO,\r\nNOMBRE\r\nFROM TARIFAS\r\n"
         "WHERE ( ( (CODIGO LIKE \"%\") OR (UPPER(CODIGO) LIKE \"%\") OR (CODIGO LIKE \"%\") ) ) "
         "\r\n"
         "ORDER BY CODIGO"},
        {"código agregado sin condición",
         {"select MIN(IDSERIESFACTURAS) as IDSERIESFACTURAS", "from SERIESFACTURAS"},
         {},
         "1",
         "select MIN(IDSERIESFACTURAS) as IDSERIESFACTURAS\r\nfrom SERIESFACTURAS\r\n"
         "ORDER BY MIN(IDSERIESFACTURAS)"},
        {"texto hostil entre comillas",
         kEmpresas,
         {},
         "A\" OR 1=1 --",
         "SELECT CODIGO,\r\nNOMBRE,\r\nIDEMPRESAS\r\nFROM EMPRESAS\r\n"
         "WHERE ( ( (CODIGO LIKE \"A\"\" OR 1=1 --%\") OR (UPPER(CODIGO) LIKE \"A\"\" OR 1=1 "
         "--%\") "
         "OR (CODIGO LIKE \"a\"\" or 1=1 --%\") ) ) \r\nORDER BY CODIGO"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Every case uses company 3, the number that appears in the filter conditions.
        EXPECT_EQ(SentenciaBusqueda(caso.lineas, caso.opciones, 3).buscarCodigo(caso.texto),
                  caso.esperado);
    }
}

TEST(SentenciaBusqueda, ListaYCuentaDeLaVentana)
{
    const SentenciaBusqueda sentencia(kEmpresas, {}, 0);
    // Scan mode matches the name column anywhere ("%lara%"), adds DISTINCT and orders by name.
    EXPECT_EQ(sentencia.lista(ModoBusqueda::Scan, "lara"),
              "SELECT DISTINCT CODIGO,\r\nNOMBRE,\r\nIDEMPRESAS\r\nFROM EMPRESAS\r\n"
              "WHERE ( ( (NOMBRE LIKE \"%lara%\") OR (UPPER(NOMBRE) LIKE \"%LARA%\") OR "
              "(NOMBRE LIKE \"%lara%\") ) ) \r\nORDER BY NOMBRE");
    // The count query keeps only the FROM part, with the code-prefix condition and no ORDER BY.
    EXPECT_EQ(sentencia.cuenta(ModoBusqueda::Codigo, "0"),
              "Select count(*) as contador FROM EMPRESAS\r\n"
              "WHERE ( ( (CODIGO LIKE \"0%\") OR (UPPER(CODIGO) LIKE \"0%\") OR "
              "(CODIGO LIKE \"0%\") ) ) \r\n");
    // With Incluir_Valores_Repetidos no DISTINCT is added. Passing false to ordenada gives
    // descending order with a closing semicolon.
    const SentenciaBusqueda repetidos(kEmpresas, {OpcionBusqueda::Incluir_Valores_Repetidos}, 0);
    EXPECT_EQ(repetidos.ordenada(ModoBusqueda::Nombre, "", "NOMBRE", false).substr(0, 14),
              "SELECT CODIGO,");
    EXPECT_NE(
        repetidos.ordenada(ModoBusqueda::Nombre, "", "NOMBRE", false).find("ORDER BY NOMBRE DESC;"),
        std::string::npos);
}

class BuscarCodigoTest : public pruebas::DatosConectadosTest
{
protected:
    std::optional<FilaResultado> buscar(const std::vector<std::string> &lineas,
                                        const std::string &texto, OpcionesBusqueda opciones = {},
                                        int empresa = 0, Posicion posicion = Posicion::Texto)
    {
        // Runs the query on the connected database's handle and transaction. An empty optional
        // means nothing matched.
        return BuscarCodigo(datos.IBDBQuelmarSQL, datos.IBTransactionQMSQL,
                            SentenciaBusqueda(lineas, opciones, empresa), {}, texto, posicion);
    }
};

TEST_F(BuscarCodigoTest, PrefijoSinMayusculas)
{
    const std::vector<std::string> marcas = {"SELECT CODIGO,", "NOMBRE,", "IDMARCAS",
                                             "FROM MARCAS"};
    // "ca" finds CAÑA through its upper-cased pattern. Column lookup on the row is
    // case-insensitive ("nombre").
    auto fila = buscar(marcas, "ca");
    ASSERT_TRUE(fila);
    EXPECT_EQ(fila->campo("CODIGO"), Valor(std::string("CAÑA")));
    EXPECT_EQ(fila->campo("nombre"), Valor(std::string("La Caña Dulce")));
    EXPECT_FALSE(buscar(marcas, "Z"));
    // The hostile text is matched as a literal and finds nothing.
    EXPECT_FALSE(buscar(marcas, "A\" OR 1=1 --"));
    // With empty text, Primera and Ultima give the first and last codes.
    EXPECT_EQ(buscar(marcas, "", {}, 0, Posicion::Primera)->campo("CODIGO"),
              Valor(std::string("ACER")));
    EXPECT_EQ(buscar(marcas, "", {}, 0, Posicion::Ultima)->campo("CODIGO"),
              Valor(std::string("OLIV")));
}

TEST_F(BuscarCodigoTest, FiltrosDeEmpresaSobreLaBase)
{
    const std::vector<std::string> series = {"SELECT CODIGO,", "NOMBRE,", "IDSERIESDOCUMENTOS",
                                             "FROM SeriesDocumentos"};
    EXPECT_TRUE(buscar(series, "A"));
    // Filtered to company 2, series A is not found but G is.
    EXPECT_FALSE(buscar(series, "A", {OpcionBusqueda::Filtrar_por_Empresa}, 2));
    EXPECT_TRUE(buscar(series, "G", {OpcionBusqueda::Filtrar_por_Empresa}, 2));
    const std::vector<std::string> clientes = {"SELECT C.CODIGO,", "C.NOMBRE", "FROM Clientes C",
                                               "WHERE (C.BLOQUEADO_SN = 0)"};
    EXPECT_TRUE(buscar(clientes, "g", {OpcionBusqueda::Filtrar_por_Empresa}, 2));
    EXPECT_FALSE(buscar(clientes, "000000", {OpcionBusqueda::Filtrar_por_Empresa}, 2));
    // Client 0000004 is excluded by the BLOQUEADO_SN condition in the SELECT lines themselves.
    EXPECT_FALSE(buscar(clientes, "0000004")) << "bloqueado";
}

} // namespace
} // namespace trivanta::busqueda
