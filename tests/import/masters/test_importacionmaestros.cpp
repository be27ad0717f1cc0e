/*
 * Runs whole master-data imports from packages exported out of the demo database into an
 * empty-template database. SetUp writes the articles and clients zips with the export functions,
 * then each test calls ImportarMaestros through importar(). It compares origin and target by
 * counts and by codes reached through joins, since identifiers differ between the two databases.
 * prepararComoLaOtraInstalacion adds the second group, second company and client types before an
 * import. One test skips it to show how records tied to the missing group fail and are reported.
 * The message recorder's last entry carries the final outcome.
 */
#include "import/masters/importacionmaestros.h"

#include "export/ejecucionexportacion.h"
#include "soporte/basedatosprueba.h"
#include "soporte/carpetaprueba.h"
#include "soporte/consultas.h"
#include "soporte/progresoregistrado.h"

#include <gtest/gtest.h>

#include <functional>

namespace trivanta::importacion {
namespace {

using namespace std::chrono;

// A package exported from the demo database, imported into a database of another installation.
class ImportacionMaestrosTest : public ::testing::Test
{
protected:
    // The export reports to a separate silent recorder, so the messages checked later hold only
    // what the import produced.
    void SetUp() override
    {
        shell::RegistroMensajes silencio;
        db::TDatosTraspasos datosOrigen{silencio};
        ASSERT_TRUE(datosOrigen.ConectarBaseDatos(origen.ruta(), false));
        exportacion::Participantes quienes{datosOrigen, silencio, progreso, nullptr, {}};
        exportacion::OpcionesArticulos articulos;
        articulos.carpeta = carpeta.ruta().string() + "/";
        // Period from 2000 up to now with photos on, so the articles package also carries photos.
        articulos.fechaInicial = FechaHora{local_days{year{2000} / 1 / 1}};
        articulos.fechaFinal = ahora();
        articulos.vistaPrevia = false;
        articulos.conFotos = true;
        ASSERT_TRUE(exportacion::ExportarArticulos(quienes, articulos).paqueteEscrito);
        exportacion::OpcionesClientes clientes;
        clientes.carpeta = articulos.carpeta;
        clientes.vistaPrevia = false;
        ASSERT_TRUE(exportacion::ExportarClientes(quienes, clientes).paqueteEscrito);
        // The import reaches the target database through this path in the configuration.
        configuracion.RutaBDQM = destino.ruta();
    }

    ResultadoImportacion importar(OpcionesImportacionMaestros opciones = {})
    {
        // Folder is set on every call, whatever the options passed in hold.
        opciones.carpeta = carpeta.ruta().string();
        ParticipantesImportacion quienes{datos, mensajes, progreso, configuracion, nullptr, {}};
        return ImportarMaestros(quienes, opciones);
    }

    // The target is another installation of the same business: its second company, company
    // group and client types, which travel in no package, are set up as in the source.
    void prepararComoLaOtraInstalacion()
    {
        // Connecting here lets the inserts below use the same connection that the import uses
        // later.
        ASSERT_TRUE(datos.ConectarBaseDatos(destino.ruta(), false));
        for (const char *sql :
             {"INSERT INTO GRUPOSEMPRESAS (IDGRUPOSEMPRESAS, CODIGO, NOMBRE) VALUES (2, '0002', "
              "'Otro')",
              "INSERT INTO EMPRESAS (IDEMPRESAS, CODIGO, NOMBRE, GRUPOEMPRESAS, MONEDABASE) "
              "VALUES (2, '0002', 'Otra', 2, 1)",
              "INSERT INTO TIPOSCLIENTES (IDTIPOSCLIENTES, CODIGO, NOMBRE, GRUPOEMPRESAS) VALUES "
              "(1, 'HAB', 'H', 1)",
              "INSERT INTO TIPOSCLIENTES (IDTIPOSCLIENTES, CODIGO, NOMBRE, GRUPOEMPRESAS) VALUES "
              "(2, 'OCA', 'O', 1)",
              "INSERT INTO TIPOSCLIENTES (IDTIPOSCLIENTES, CODIGO, NOMBRE, GRUPOEMPRESAS) VALUES "
              "(3, 'GRA', 'G', 2)"}) {
            db::Sentencia alta(datos.IBDBQuelmarSQL, datos.IBTransactionQMSQL);
            alta.ponerSql(sql);
            alta.ejecutar();
        }
        // Committed so the rows are stored before the import and visible to Observador's own
        // connections.
        datos.IBTransactionQMSQL.commit();
    }

    // Joins every warning's short and long text, printed beside failing checks.
    std::string avisos() const
    {
        std::string texto;
        for (const auto &aviso : mensajes.avisos) {
            texto += aviso.corto + " | " + aviso.largo + "\n";
        }
        return texto;
    }

    pruebas::BaseDatosPrueba origen;
    // Target starts from the empty template, unlike origen.
    pruebas::BaseDatosPrueba destino{pruebas::Plantilla::Vacia};
    pruebas::CarpetaPrueba carpeta;
    pruebas::ProgresoRegistrado progreso;
    Configuracion configuracion;
    shell::RegistroMensajes mensajes;
    // Declared after mensajes because it is built from it.
    db::TDatosTraspasos datos{mensajes};
};

TEST_F(ImportacionMaestrosTest, ArticulosYPreciosLleganAOtraInstalacion)
{
    prepararComoLaOtraInstalacion();
    const ResultadoImportacion resultado = importar();

    EXPECT_TRUE(resultado.paqueteDescomprimido);
    EXPECT_EQ(resultado.registrosFallidos(), 0) << avisos();
    ASSERT_FALSE(mensajes.mensajes.empty());
    EXPECT_EQ(mensajes.mensajes.back().texto, "¡¡ Actualización completada !!");
    pruebas::Observador enOrigen(origen.ruta());
    pruebas::Observador enDestino(destino.ruta());
    for (const char *tabla :
         {"ARTICULOS", "TARIFAS", "TARIFASARTICULOS", "INTERVALOSTARIFASARTICULOS", "MARCAS"}) {
        SCOPED_TRACE(tabla);
        const std::string cuenta = std::string("select count(*) from ") + tabla;
        EXPECT_EQ(enDestino.entero(cuenta), enOrigen.entero(cuenta));
    }
    // Type of article ECOENV is compared as stored, with the value P.
    EXPECT_EQ(aTexto(enDestino.valor("select TIPOARTICULO from ARTICULOS where CODIGO = 'ECOENV'")),
              "P");
    // References arrive translated into the target's identifiers, checked through the codes.
    const std::string referencias =
        "select A.CODIGO || '/' || coalesce(F.CODIGO, '-') || '/' || coalesce(E.CODIGO, '-') || "
        "'/' || "
        "coalesce(P.CODIGO, '-') from ARTICULOS A left join FAMILIASARTICULOS F on "
        "F.IDFAMILIASARTICULOS = "
        "A.FAMILIA left join ARTICULOS E on E.IDARTICULOS = A.ENVASEASOCIADO left join ARTICULOS P "
        "on "
        "P.IDARTICULOS = A.ARTICULOPUNTOVERDE where A.CODIGO = 'ACE-VE-1L'";
    // Codes of family, linked container and green-dot article must match, so each reference was
    // translated to the target's own identifiers.
    EXPECT_EQ(aTexto(enDestino.valor(referencias)), aTexto(enOrigen.valor(referencias)));
    const std::string precio =
        "select sum(TA.PRECIO) from TARIFASARTICULOS TA join TARIFAS T on T.IDTARIFAS = TA.TARIFA "
        "join "
        "ARTICULOS A on A.IDARTICULOS = TA.ARTICULO where A.CODIGO = 'ACE-VE-1L'";
    // Sum of prices over all tariffs of one article must match between origin and target.
    EXPECT_EQ(aDoble(enDestino.valor(precio)), aDoble(enOrigen.valor(precio)));
    // The package's extracted file is gone after the import while the zip itself stays in the
    // folder.
    EXPECT_FALSE(std::filesystem::exists(carpeta / "ARTICULOS.xml"));
    EXPECT_TRUE(std::filesystem::exists(carpeta / "Articulos_y_Precios.zip"));
}

// A second import of the same package matches rows that already exist instead of inserting them
// again, so counts still equal the origin's.
TEST_F(ImportacionMaestrosTest, UnaSegundaImportacionActualizaSinDuplicar)
{
    prepararComoLaOtraInstalacion();
    importar();
    importar();

    pruebas::Observador enOrigen(origen.ruta());
    pruebas::Observador enDestino(destino.ruta());
    for (const char *tabla : {"ARTICULOS", "TARIFASARTICULOS", "INTERVALOSTARIFASARTICULOS"}) {
        SCOPED_TRACE(tabla);
        const std::string cuenta = std::string("select count(*) from ") + tabla;
        EXPECT_EQ(enDestino.entero(cuenta), enOrigen.entero(cuenta));
    }
    EXPECT_EQ(mensajes.mensajes.back().texto, "¡¡ Actualización completada !!") << avisos();
}

// Without preparing the target, records that depend on the second group fail. The final message
// becomes a warning with the total of failed records and a count for each table that had errors,
// and the log names GRUPOEMPRESAS.
TEST_F(ImportacionMaestrosTest, LosRegistrosQueFallanSeCuentanEnElMensajeFinal)
{
    const ResultadoImportacion resultado = importar();

    EXPECT_GT(resultado.registrosFallidos(), 0);
    ASSERT_FALSE(mensajes.mensajes.empty());
    EXPECT_EQ(mensajes.mensajes.back().tipo, shell::TipoMensaje::Aviso);
    const std::string &texto = mensajes.mensajes.back().texto;
    EXPECT_NE(
        texto.find(std::to_string(resultado.registrosFallidos()) + " registros no se importaron"),
        std::string::npos);
    for (const ResultadoTabla &tabla : resultado.tablas) {
        if (tabla.errores > 0) {
            EXPECT_NE(texto.find(tabla.tabla + ": " + std::to_string(tabla.errores) +
                                 " registros con error"),
                      std::string::npos);
        }
    }
    EXPECT_NE(pruebas::leerFichero(carpeta / "Traspaso.log").find("GRUPOEMPRESAS"),
              std::string::npos);
    // What belongs to the first group arrives all the same.
    pruebas::Observador enDestino(destino.ruta());
    EXPECT_EQ(enDestino.entero("select count(*) from ARTICULOS where CODIGO = 'ACE-VE-1L'"), 1);
}

TEST_F(ImportacionMaestrosTest, AnyadirLosNuevosNoTocaLoExistenteYActualizarLoIguala)
{
    prepararComoLaOtraInstalacion();
    importar();
    {
        db::Sentencia cambio(datos.IBDBQuelmarSQL, datos.IBTransactionQMSQL);
        cambio.ponerSql("UPDATE ARTICULOS SET NOMBRE = 'Cambiado aquí' WHERE CODIGO = 'AZU-1KG'");
        cambio.ejecutar();
        datos.IBTransactionQMSQL.commit();
    }
    // One string per article in code order with name, family code and VAT code, so any difference
    // in these shows up in a single comparison.
    const std::string filas =
        "select list(A.CODIGO || '/' || A.NOMBRE || '/' || coalesce(F.CODIGO, '-') || '/' || "
        "coalesce(I.CODIGO, '-'), ',') from (select * from ARTICULOS order by CODIGO) A left join "
        "FAMILIASARTICULOS F on F.IDFAMILIASARTICULOS = A.FAMILIA left join TABLAIVA I on "
        "I.IDTABLAIVA = A.IVA";
    pruebas::Observador enOrigen(origen.ruta());
    const std::string cambiadas = aTexto(pruebas::Observador(destino.ruta()).valor(filas));
    ASSERT_NE(cambiadas, aTexto(enOrigen.valor(filas)));

    OpcionesImportacionMaestros soloNuevos;
    soloNuevos.soloNuevos = true;
    // Adding only new records leaves the changed name as it is.
    importar(soloNuevos);
    EXPECT_EQ(aTexto(pruebas::Observador(destino.ruta()).valor(filas)), cambiadas);

    // A normal import brings the target back to the origin's values.
    importar();
    EXPECT_EQ(aTexto(pruebas::Observador(destino.ruta()).valor(filas)),
              aTexto(enOrigen.valor(filas)));
}

TEST_F(ImportacionMaestrosTest, LasFotosSoloLleganSiSePiden)
{
    prepararComoLaOtraInstalacion();
    const std::string foto = "select FOTO from ARTICULOS where CODIGO = 'ACE-VE-1L'";
    pruebas::Observador enOrigen(origen.ruta());
    ASSERT_FALSE(esNulo(enOrigen.valor(foto)));

    importar();
    // A default import leaves photos out even though the package carries them.
    EXPECT_TRUE(esNulo(pruebas::Observador(destino.ruta()).valor(foto)));

    OpcionesImportacionMaestros opciones;
    opciones.importarFotos = true;
    const ResultadoImportacion resultado = importar(opciones);

    EXPECT_EQ(pruebas::Observador(destino.ruta()).valor(foto), enOrigen.valor(foto));
    // Photos come as a last table named FOTOS whose record count equals the origin's articles with
    // a photo.
    ASSERT_EQ(resultado.tablas.back().tabla, "FOTOS");
    EXPECT_EQ(resultado.tablas.back().registros,
              enOrigen.entero("select count(*) from ARTICULOS where FOTO is not null"));
    EXPECT_EQ(mensajes.mensajes.back().texto, "¡¡ Actualización completada !!");
}

// Without prices the import runs nine tables and leaves TARIFASARTICULOS empty while articles
// still arrive.
TEST_F(ImportacionMaestrosTest, SinPreciosSoloLlegaElCatalogo)
{
    OpcionesImportacionMaestros opciones;
    opciones.importarPrecios = false;

    const ResultadoImportacion resultado = importar(opciones);

    EXPECT_EQ(resultado.tablas.size(), 9U);
    pruebas::Observador enDestino(destino.ruta());
    EXPECT_GT(enDestino.entero("select count(*) from ARTICULOS"), 0);
    EXPECT_EQ(enDestino.entero("select count(*) from TARIFASARTICULOS"), 0);
}

TEST_F(ImportacionMaestrosTest, LosClientesLleganConSusReferenciasTraducidas)
{
    prepararComoLaOtraInstalacion();
    OpcionesImportacionMaestros opciones;
    opciones.tipo = TipoImportacion::Clientes;

    const ResultadoImportacion resultado = importar(opciones);

    // A clients import runs six tables.
    EXPECT_EQ(resultado.tablas.size(), 6U);
    EXPECT_EQ(resultado.registrosFallidos(), 0) << avisos();
    EXPECT_EQ(mensajes.mensajes.back().texto, "¡¡ Actualización completada !!");
    pruebas::Observador enOrigen(origen.ruta());
    pruebas::Observador enDestino(destino.ruta());
    EXPECT_EQ(enDestino.entero("select count(*) from CLIENTES"),
              enOrigen.entero("select count(*) from CLIENTES"));
    // Codes of payment method and VAT regime per client, in code order, must match the origin's.
    const std::string referencias = "select list(C.CODIGO || '/' || coalesce(F.CODIGO, '-') || '/' "
                                    "|| coalesce(R.CODIGO, '-'), ',') from "
                                    "(select * from CLIENTES order by CODIGO) C left join "
                                    "FORMASPAGO F on F.IDFORMASPAGO = C.FORMAPAGO "
                                    "left join REGIMENESIVA R on R.IDREGIMENESIVA = C.REGIMENIVA";
    EXPECT_EQ(aTexto(enDestino.valor(referencias)), aTexto(enOrigen.valor(referencias)));
    EXPECT_TRUE(std::filesystem::exists(carpeta / "Clientes.zip"));
}

TEST_F(ImportacionMaestrosTest, UnPaqueteAusenteODanadoNoImportaNadaNiSeDaPorCompletado)
{
    const auto paquete = carpeta / "Clientes.zip";
    // Read before any damage; the cases run in sequence on the same file, each replacing what the
    // one before left.
    const std::string entero = pruebas::leerFichero(paquete);
    const struct
    {
        const char *nombre;
        std::function<void()> danar;
    } casos[] = {
        {"ausente", [&] { std::filesystem::remove(paquete); }},
        {"cortado",
         [&] { pruebas::escribirFichero(paquete, entero.substr(0, entero.size() / 2)); }},
        {"no es un ZIP", [&] { pruebas::escribirFichero(paquete, "CLIENTES;0000001\r\n"); }},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        caso.danar();
        // Assigned rather than replaced, so datos, built with a reference to this recorder, keeps
        // reporting into it, now empty.
        mensajes = {};
        OpcionesImportacionMaestros opciones;
        opciones.tipo = TipoImportacion::Clientes;

        const ResultadoImportacion resultado = importar(opciones);

        // A missing, cut or non-zip package is never unpacked. No table runs, the last message is
        // an error naming Clientes.zip, and no client reaches the target.
        EXPECT_FALSE(resultado.paqueteDescomprimido);
        EXPECT_TRUE(resultado.tablas.empty());
        ASSERT_FALSE(mensajes.mensajes.empty());
        EXPECT_EQ(mensajes.mensajes.back().tipo, shell::TipoMensaje::Error);
        EXPECT_NE(mensajes.mensajes.back().texto.find("Clientes.zip"), std::string::npos);
        EXPECT_EQ(pruebas::Observador(destino.ruta()).entero("select count(*) from CLIENTES"), 0);
    }
}

} // namespace
} // namespace trivanta::importacion
