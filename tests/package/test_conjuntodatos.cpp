/*
 * Tests the data set that holds typed rows under a field list and saves and loads them as an XML
 * data packet. A sample set of seven fields and three rows is saved and compared byte for byte
 * with a golden file written by hand. It is then read back and compared row by row through the
 * primero/eof/siguiente cursor. Other tests read packets in looser layouts, with a change log, or
 * broken, and check that a failed load leaves the earlier contents intact. The rest cover the sort
 * index, editing values in memory and finding a table's file by name.
 */
#include "package/conjuntodatos.h"
#include "package/lectorpaquete.h"
#include "shell/error.h"
#include "soporte/carpetaprueba.h"

#include <gtest/gtest.h>

#include <limits>

namespace trivanta::paquete {
namespace {

using namespace std::chrono;
using pruebas::CarpetaPrueba;
using pruebas::escribirFichero;
using pruebas::leerFichero;

// Midnight of the sample date, so the first row's ALTA is written with no time part, as 20260304
// in the golden file.
const FechaHora kMarzo4{local_days{year{2026} / 3 / 4}};

// The third value becomes WIDTH, the fifth the required flag and the sixth SUBTYPE, as the
// matching FIELD elements of the golden file show.
std::vector<DefinicionCampo> camposDeEjemplo()
{
    return {
        {"ID", TipoCampo::I4, 0, 0, true, ""},
        {"CODIGO", TipoCampo::String, 18, 0, false, ""},
        {"PRECIO", TipoCampo::R8, 0, 0, false, ""},
        {"ALTA", TipoCampo::DateTime, 0, 0, false, ""},
        {"NOTA", TipoCampo::String, 50, 0, false, ""},
        {"ACTIVO", TipoCampo::I2, 0, 0, false, ""},
        {"FOTO", TipoCampo::BinHex, 0, 0, false, "Binary"},
    };
}

ConjuntoDatos conjuntoDeEjemplo()
{
    ConjuntoDatos datos;
    datos.definirCampos(camposDeEjemplo());
    // Row 1 fills every type: CODIGO holds XML metacharacters, NOTA holds CR, LF, tab, a backslash
    // and non-ASCII letters, and FOTO is four raw bytes including a zero, which appear
    // base64-encoded in the golden file's FOTO.
    datos.anyadirFila(std::vector<Valor>{std::int64_t{1}, std::string("A<&>\"'"), 12.5, kMarzo4,
                                         std::string("línea 1\r\nlínea 2\t\\ 5€"), std::int64_t{1},
                                         Binario{std::string("BM\0\x01", 4)}});
    // Row 2 mixes nulls with a negative fraction and a time with milliseconds, so null fields must
    // be left out of the element and the time written as 20260304T15:08:05123.
    datos.anyadirFila(
        std::vector<Valor>{std::int64_t{2}, Valor{}, -0.001,
                           kMarzo4 + hours{15} + minutes{8} + seconds{5} + milliseconds{123},
                           Valor{}, std::int64_t{0}, Valor{}});
    // Seven default values make an all-null row, which is written as an empty ROW element.
    datos.anyadirFila(std::vector<Valor>(7));
    return datos;
}

// Written by hand from the format: no whitespace, nulls as absent attributes, single bytes.
const std::string kFicheroDorado =
    "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
    "<FIELD attrname=\"ID\" fieldtype=\"i4\" required=\"true\"/>"
    "<FIELD attrname=\"CODIGO\" fieldtype=\"string\" WIDTH=\"18\"/>"
    "<FIELD attrname=\"PRECIO\" fieldtype=\"r8\"/>"
    "<FIELD attrname=\"ALTA\" fieldtype=\"dateTime\"/>"
    "<FIELD attrname=\"NOTA\" fieldtype=\"string\" WIDTH=\"50\"/>"
    "<FIELD attrname=\"ACTIVO\" fieldtype=\"i2\"/>"
    "<FIELD attrname=\"FOTO\" fieldtype=\"bin.hex\" SUBTYPE=\"Binary\"/>"
    "</FIELDS><PARAMS/></METADATA><ROWDATA>"
    "<ROW ID=\"1\" CODIGO=\"A&lt;&amp;&gt;&quot;&apos;\" PRECIO=\"12.5\" ALTA=\"20260304\" "
    "NOTA=\"l\xED"
    "nea 1&#013;&#010;l\xED"
    "nea 2&#009;&#092; 5\x80\" ACTIVO=\"1\" FOTO=\"Qk0AAQ==\"/>"
    "<ROW ID=\"2\" PRECIO=\"-0.001\" ALTA=\"20260304T15:08:05123\" ACTIVO=\"0\"/>"
    "<ROW/>"
    "</ROWDATA></DATAPACKET>";

// Leaves the cursor past the last record, so a caller that reads a value afterwards must call
// primero again.
std::vector<std::vector<Valor>> todasLasFilas(ConjuntoDatos &datos)
{
    std::vector<std::vector<Valor>> filas;
    for (datos.primero(); !datos.eof(); datos.siguiente()) {
        filas.push_back(datos.registro());
    }
    return filas;
}

// The saved bytes must equal the golden file exactly: Windows-1252 text, three-digit character
// references for control characters and no whitespace between elements. The directory count then
// shows that no temporary or backup file is left beside the saved one.
TEST(ConjuntoDatos, GuardaExactamenteLaFormaDelFormato)
{
    CarpetaPrueba carpeta;
    conjuntoDeEjemplo().guardar(carpeta / "EJEMPLO.xml");
    EXPECT_EQ(leerFichero(carpeta / "EJEMPLO.xml"), kFicheroDorado);
    // Nothing but the file is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(carpeta.ruta()),
                            std::filesystem::directory_iterator()),
              1);
}

// Save then load: required flag, width and every value of every type must survive, compared
// through the same cursor walk.
TEST(ConjuntoDatos, IdaYVueltaDeCadaTipo)
{
    CarpetaPrueba carpeta;
    ConjuntoDatos original = conjuntoDeEjemplo();
    original.guardar(carpeta / "EJEMPLO.xml");
    ConjuntoDatos leido;
    leido.cargar(carpeta / "EJEMPLO.xml");
    ASSERT_EQ(leido.numeroRegistros(), 3u);
    EXPECT_EQ(leido.campos().size(), 7u);
    EXPECT_TRUE(leido.campos()[0].requerido);
    EXPECT_EQ(leido.campos()[1].ancho, 18);
    EXPECT_EQ(todasLasFilas(leido), todasLasFilas(original));
    // todasLasFilas left the cursor at eof, so it is rewound first; the lowercase name checks that
    // field lookup ignores case, and the text comes back as the original UTF-8.
    leido.primero();
    EXPECT_EQ(leido.valor("nota"), Valor(std::string("línea 1\r\nlínea 2\t\\ 5€")));
}

// A packet in a looser layout: single-quoted attributes, CRLF and indentation between elements,
// attributes the checks never look at such as readonly, hidden, linkfield and LCID, and a row
// split over several lines.
TEST(ConjuntoDatos, LeeLoQueEscribenOtrasInstalaciones)
{
    CarpetaPrueba carpeta;
    escribirFichero(
        carpeta / "TABLA.XML",
        "<?xml version='1.0' standalone='yes'?>\r\n"
        "<DATAPACKET Version='2.0'>\r\n <METADATA>\r\n  <FIELDS>\r\n"
        "   <FIELD attrname='A' fieldtype='i1'/><FIELD attrname='B' fieldtype='i8'/>\r\n"
        "   <FIELD attrname='C' fieldtype='ui1'/><FIELD attrname='D' fieldtype='ui2'/>\r\n"
        "   <FIELD attrname='E' fieldtype='ui4' readonly='true' hidden='true'/>\r\n"
        "   <FIELD attrname='F' fieldtype='fixed' WIDTH='15' DECIMALS='2'/>\r\n"
        "   <FIELD attrname='G' fieldtype='SQLdateTime'/><FIELD attrname='H' fieldtype='date'/>\r\n"
        "   <FIELD attrname='I' fieldtype='time'/><FIELD attrname='J' fieldtype='string.uni' "
        "WIDTH='10'/>\r\n"
        "   <FIELD attrname='K' fieldtype='boolean'/><FIELD attrname='L' fieldtype='bin.hex' "
        "SUBTYPE='Text'/>\r\n"
        "   <FIELD attrname='Precio_neto' fieldname='Precio neto' fieldtype='r8' "
        "linkfield='true'/>\r\n"
        "  </FIELDS>\r\n  <PARAMS LCID='3082' DEFAULT_ORDER='1'/>\r\n </METADATA>\r\n"
        " <ROWDATA>\r\n"
        "  <ROW A='-5' B='9000000000' C='200' D='65000' E='4000000000' F='1234.56'\r\n"
        "       G='20250101T08:00:00000' H='20250102' I='12:30:15500' J='&#209;o&#8364;'\r\n"
        "       K='TRUE' L='Q2HxYQ==' Precio_neto='1.5E3'/>\r\n"
        "  <ROW K='FALSE' />\r\n"
        " </ROWDATA>\r\n</DATAPACKET>\r\n");
    // The table is found by name even though the extension is in capitals.
    const auto fichero = buscarFicheroTabla(carpeta.ruta(), "TABLA");
    ASSERT_TRUE(fichero);
    ConjuntoDatos datos;
    datos.cargar(*fichero);
    ASSERT_EQ(datos.numeroRegistros(), 2u);
    // When fieldname is present it gives the field's name in place of attrname.
    EXPECT_EQ(datos.campos().back().nombre, "Precio neto");
    EXPECT_EQ(datos.campos()[5].decimales, 2);
    // Signed and unsigned integers all read as int64, and fixed reads as double. TRUE reads as 1
    // and the Time field lands on 1899-12-30, its five digits 15500 being 15.5 seconds. Character
    // references in string.uni decode to UTF-8, the Text bin.hex reads as a string and 1.5E3 reads
    // as 1500.0.
    const std::vector<Valor> esperado = {std::int64_t{-5},
                                         std::int64_t{9000000000},
                                         std::int64_t{200},
                                         std::int64_t{65000},
                                         std::int64_t{4000000000},
                                         1234.56,
                                         FechaHora{local_days{year{2025} / 1 / 1}} + hours{8},
                                         FechaHora{local_days{year{2025} / 1 / 2}},
                                         FechaHora{local_days{year{1899} / 12 / 30}} + hours{12} +
                                             minutes{30} + milliseconds{15500},
                                         std::string("Ño€"),
                                         std::int64_t{1},
                                         std::string("Caña"),
                                         1500.0};
    EXPECT_EQ(datos.registro(), esperado);
    // The second row gives only K, so FALSE must read as 0 and every other field, A among them, as
    // null.
    datos.siguiente();
    EXPECT_EQ(datos.valor("K"), Valor(std::int64_t{0}));
    EXPECT_TRUE(esNulo(datos.valor("A")));
}

// Both int64 limits must parse without overflow, and -0 reads as plain zero; leerMemoria parses a
// string, so no file is needed.
TEST(ConjuntoDatos, EnterosEnLosExtremos)
{
    ConjuntoDatos datos;
    LectorPaquete(datos).leerMemoria(
        "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS><FIELD attrname=\"N\" fieldtype=\"i8\"/>"
        "</FIELDS></METADATA><ROWDATA><ROW N=\"9223372036854775807\"/>"
        "<ROW N=\"-9223372036854775808\"/><ROW N=\"-0\"/></ROWDATA></DATAPACKET>",
        "extremos.xml");
    EXPECT_EQ(todasLasFilas(datos),
              (std::vector<std::vector<Valor>>{{std::numeric_limits<std::int64_t>::max()},
                                               {std::numeric_limits<std::int64_t>::min()},
                                               {std::int64_t{0}}}));
}

// Rows replaced by a later version, deleted, or inserted and then deleted must vanish. Each new
// version holds only the fields it changed and takes the rest from the version it replaces. Row 1
// thus keeps ID 1 and Uno but gets PRECIO 0 from row 4, and rows 7 and 8 together turn row 3 into
// Tres bis with 33.
TEST(ConjuntoDatos, PaqueteConRegistroDeCambios)
{
    CarpetaPrueba carpeta;
    escribirFichero(
        carpeta / "CAMBIOS.xml",
        "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"ID\" fieldtype=\"i4\"/><FIELD attrname=\"NOMBRE\" fieldtype=\"string\" "
        "WIDTH=\"20\"/>"
        "<FIELD attrname=\"PRECIO\" fieldtype=\"r8\"/></FIELDS>"
        "<PARAMS CHANGE_LOG=\"4 1 8 5 0 4 6 0 4 7 3 8 8 7 8 10 9 8 10 0 2\"/></METADATA><ROWDATA>"
        "<ROW RowState=\"1\" ID=\"1\" NOMBRE=\"Uno\" PRECIO=\"1\"/>"   // 1 superseded by 4
        "<ROW RowState=\"2\" ID=\"2\" NOMBRE=\"Dos\" PRECIO=\"2\"/>"   // 2 deleted
        "<ROW ID=\"3\" NOMBRE=\"Tres\" PRECIO=\"3\"/>"                 // 3 modified twice
        "<ROW RowState=\"8\" PRECIO=\"0\"/>"                           // 4 new version of 1
        "<ROW RowState=\"4\" ID=\"5\" NOMBRE=\"Cinco\" PRECIO=\"5\"/>" // 5 inserted
        "<ROW RowState=\"6\" ID=\"6\" NOMBRE=\"Seis\"/>"               // 6 inserted, deleted
        "<ROW RowState=\"8\" NOMBRE=\"Tres bis\"/>"                    // 7 new version of 3
        "<ROW RowState=\"8\" PRECIO=\"33\"/>"                          // 8 new version of 7
        "<ROW ID=\"9\" NOMBRE=\"Nueve\" PRECIO=\"9\"/>"                // 9 modified, then
        "<ROW RowState=\"8\" NOMBRE=\"Nueve bis\"/>"                   // 10 deleted
        "</ROWDATA></DATAPACKET>");
    ConjuntoDatos datos;
    datos.cargar(carpeta / "CAMBIOS.xml");
    const std::vector<std::vector<Valor>> esperado = {
        {std::int64_t{1}, std::string("Uno"), 0.0},
        {std::int64_t{3}, std::string("Tres bis"), 33.0},
        {std::int64_t{5}, std::string("Cinco"), 5.0},
    };
    EXPECT_EQ(todasLasFilas(datos), esperado);
}

// Rows are added in the order a to f, with row d's ALBARANVENTA null.
TEST(ConjuntoDatos, ElIndiceOrdenaSinPerderElOrdenDeLosIguales)
{
    ConjuntoDatos datos;
    datos.definirCampos({{"ALBARANVENTA", TipoCampo::I4, 0, 0, false, ""},
                         {"NUMEROLINEA", TipoCampo::I4, 0, 0, false, ""},
                         {"TEXTO", TipoCampo::String, 10, 0, false, ""}});
    const std::vector<std::vector<Valor>> filas = {
        {std::int64_t{20}, std::int64_t{2}, std::string("a")},
        {std::int64_t{10}, std::int64_t{2}, std::string("b")},
        {std::int64_t{20}, std::int64_t{1}, std::string("c")},
        {Valor{}, std::int64_t{9}, std::string("d")},
        {std::int64_t{10}, std::int64_t{2}, std::string("e")},
        {std::int64_t{10}, std::int64_t{1}, std::string("f")},
    };
    for (const auto &fila : filas) {
        datos.anyadirFila(fila);
    }
    const auto textos = [&datos]() {
        std::string orden;
        for (datos.primero(); !datos.eof(); datos.siguiente()) {
            orden += aTexto(datos.valor("TEXTO"));
        }
        return orden;
    };
    // With two keys the null sorts first (d), then 10/1 (f), 10/2 (b before e, their insertion
    // order), 20/1 (c) and 20/2 (a).
    datos.ponerIndice("ALBARANVENTA;NUMEROLINEA");
    EXPECT_EQ(textos(), "dfbeca");
    // The field name matches without regard to case; NUMEROLINEA 1 gives c then f, 2 gives a, b, e
    // in insertion order, and 9 gives d.
    datos.ponerIndice("numerolinea");
    EXPECT_EQ(textos(), "cfabed");
    // An empty index returns to insertion order, and a list naming an unknown field throws.
    datos.ponerIndice("");
    EXPECT_EQ(textos(), "abcdef");
    EXPECT_THROW(datos.ponerIndice("ALBARANVENTA;NOEXISTE"), Error);
}

// ponerValor sets field 2, PRECIO, of the current record in each row; reloading shows the change
// was saved and CODIGO kept its metacharacters.
TEST(ConjuntoDatos, CambiarValoresEnMemoriaNoTocaLaEstructura)
{
    CarpetaPrueba carpeta;
    ConjuntoDatos datos = conjuntoDeEjemplo();
    for (datos.primero(); !datos.eof(); datos.siguiente()) {
        datos.ponerValor(2, 0.0);
    }
    datos.guardar(carpeta / "CERO.xml");
    ConjuntoDatos leido;
    leido.cargar(carpeta / "CERO.xml");
    for (leido.primero(); !leido.eof(); leido.siguiente()) {
        EXPECT_EQ(leido.valor("PRECIO"), Valor(0.0));
    }
    leido.primero();
    EXPECT_EQ(leido.valor("CODIGO"), Valor(std::string("A<&>\"'")));
    // A row with the wrong number of values is refused; the next one has all seven with the right
    // types, so its refusal comes from the text in CODIGO.
    EXPECT_THROW(datos.anyadirFila(std::vector<Valor>{std::string("uno")}), Error);
    EXPECT_THROW(datos.anyadirFila(std::vector<Valor>{std::int64_t{1}, std::string("Ω"), Valor{},
                                                      Valor{}, Valor{}, Valor{}, Valor{}}),
                 Error);
}

// Each broken packet must throw an Error naming the file and the cause, with rows counted from 1.
// The data set must keep what it had before, three rows and seven fields.
TEST(ConjuntoDatos, FicherosDefectuososDanUnErrorClaroYNoDejanNadaAMedias)
{
    const std::string cabecera =
        "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"ID\" fieldtype=\"i4\"/><FIELD attrname=\"ALTA\" fieldtype=\"dateTime\"/>"
        "<FIELD attrname=\"FOTO\" fieldtype=\"bin.hex\"/></FIELDS><PARAMS/></METADATA><ROWDATA>";
    struct Caso
    {
        const char *nombre;
        std::string contenido;
        std::string enMensaje;
    };
    // The overflow case is one past the int64 maximum; the last three cases are well-formed XML
    // whose element structure is wrong.
    const std::vector<Caso> casos = {
        {"no es XML", "esto no es un paquete", "línea 1"},
        {"vacío", "", "no es un paquete de datos válido"},
        {"truncado", kFicheroDorado.substr(0, kFicheroDorado.size() / 2), "línea 1"},
        {"raíz equivocada", "<?xml version=\"1.0\"?><PAQUETE/>", "PAQUETE"},
        {"versión equivocada", "<DATAPACKET Version=\"1.0\"/>", "1.0"},
        {"sin campos", "<DATAPACKET Version=\"2.0\"/>", "definición de los campos"},
        {"tipo desconocido",
         "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS><FIELD attrname=\"X\" fieldtype=\"i16\"/>",
         "i16"},
        {"entero que no lo es",
         cabecera + "<ROW ID=\"1\"/><ROW ID=\"dos\"/></ROWDATA></DATAPACKET>", "fila 2, campo ID"},
        {"entero desbordado", cabecera + "<ROW ID=\"9223372036854775808\"/></ROWDATA></DATAPACKET>",
         "fila 1, campo ID"},
        {"signo sin cifras", cabecera + "<ROW ID=\"-\"/></ROWDATA></DATAPACKET>",
         "fila 1, campo ID"},
        {"fecha imposible", cabecera + "<ROW ALTA=\"20261340\"/></ROWDATA></DATAPACKET>",
         "fila 1, campo ALTA"},
        {"base64 roto", cabecera + "<ROW FOTO=\"@@@\"/></ROWDATA></DATAPACKET>",
         "fila 1, campo FOTO"},
        {"dos listas de campos",
         "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS><FIELD attrname=\"X\" fieldtype=\"i4\"/>"
         "</FIELDS><FIELDS/></METADATA><ROWDATA><ROW X=\"1\"/></ROWDATA></DATAPACKET>",
         "más de una lista de campos"},
        {"filas dentro de la lista de campos",
         "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS><FIELD attrname=\"X\" fieldtype=\"i4\"/>"
         "<OTRO><ROWDATA><ROW X=\"1\"/></ROWDATA></OTRO></FIELDS></METADATA></DATAPACKET>",
         "antes de la definición de los campos"},
        {"registro de cambios roto",
         "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS/><PARAMS CHANGE_LOG=\"1 2\"/>", "cambios"},
    };
    CarpetaPrueba carpeta;
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const auto fichero = carpeta / "MALO.xml";
        escribirFichero(fichero, caso.contenido);
        // Starting from the sample set rather than an empty one lets the checks below see that a
        // failed load changed nothing.
        ConjuntoDatos datos = conjuntoDeEjemplo();
        try {
            datos.cargar(fichero);
            ADD_FAILURE() << "debía fallar";
        } catch (const Error &error) {
            const std::string mensaje = error.what();
            EXPECT_NE(mensaje.find(fichero.string()), std::string::npos) << mensaje;
            EXPECT_NE(mensaje.find(caso.enMensaje), std::string::npos) << mensaje;
        }
        EXPECT_EQ(datos.numeroRegistros(), 3u);
        EXPECT_EQ(datos.campos().size(), 7u);
    }
    ConjuntoDatos datos;
    // A file that does not exist also throws.
    EXPECT_THROW(datos.cargar(carpeta / "NOEXISTE.xml"), Error);
}

// The table name is matched to the file's stem with an .xml extension in any case, and a table
// with no file gives an empty result.
TEST(ConjuntoDatos, BuscaElFicheroDeUnaTablaSinMirarMayusculas)
{
    CarpetaPrueba carpeta;
    escribirFichero(carpeta / "ARTICULOS.XmL", "x");
    escribirFichero(carpeta / "MARCAS.xml", "x");
    EXPECT_EQ(buscarFicheroTabla(carpeta.ruta(), "ARTICULOS"), carpeta / "ARTICULOS.XmL");
    EXPECT_EQ(buscarFicheroTabla(carpeta.ruta(), "MARCAS"), carpeta / "MARCAS.xml");
    EXPECT_FALSE(buscarFicheroTabla(carpeta.ruta(), "GAMAS"));
}

} // namespace
} // namespace trivanta::paquete
