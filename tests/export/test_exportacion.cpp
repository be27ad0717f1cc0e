/*
 * End-to-end tests of the export runs. ExportarArticulos and ExportarClientes query the connected
 * test database, write table files, pack them into a zip in the destination folder and report
 * counts in ResultadoExportacion. The fixture copies and unpacks each package into a second
 * folder, loads a table as a ConjuntoDatos and compares its rows with the same table read directly
 * from the database in the export's order. Further cases cover period windows, a bank range,
 * options rejected before the run starts, and single-table exports that fail or find no rows.
 */
#include "export/ejecucionexportacion.h"
#include "export/exportartabla.h"
#include "package/conjuntodatos.h"
#include "package/empaquetado.h"
#include "soporte/carpetaprueba.h"
#include "soporte/consultas.h"
#include "soporte/datosconectados.h"
#include "soporte/progresoregistrado.h"

#include <gtest/gtest.h>

#include <set>

namespace trivanta::exportacion {
namespace {

using namespace std::chrono;
using pruebas::CarpetaPrueba;

class ExportacionTest : public pruebas::DatosConectadosTest
{
protected:
    // Bundles the fixture's connection, message log and progress recorder into the participants
    // that an export call takes.
    Participantes participantes() { return Participantes{datos, mensajes, progreso, nullptr, {}}; }

    OpcionesArticulos todoElCatalogo()
    {
        OpcionesArticulos opciones;
        // The article options pass the folder with a trailing slash and the clients test passes it
        // without one, so both forms are exercised.
        opciones.carpeta = destino.ruta().string() + "/";
        opciones.fechaInicial = FechaHora{local_days{year{2000} / 1 / 1}};
        opciones.fechaFinal = ahora();
        return opciones;
    }

    // The package unpacked into a folder of its own.
    std::set<std::string> desempaquetar(const std::string &paquete)
    {
        // overwrite_existing lets a second export in the same test be copied over the first
        // package before it is unpacked.
        std::filesystem::copy_file(paquete,
                                   leido.ruta() / std::filesystem::path(paquete).filename(),
                                   std::filesystem::copy_options::overwrite_existing);
        shell::RegistroMensajes silencio;
        EXPECT_TRUE(paquete::DescomprimirPaquete(
            (leido.ruta() / std::filesystem::path(paquete).filename()).string(), silencio));
        // Table names are the stems of the .xml files found; files left by an earlier unpack into
        // the same folder are counted as well.
        std::set<std::string> tablas;
        for (const auto &entrada : std::filesystem::directory_iterator(leido.ruta())) {
            if (entrada.path().extension() == ".xml") {
                tablas.insert(entrada.path().stem().string());
            }
        }
        return tablas;
    }

    paquete::ConjuntoDatos cargar(const std::string &tabla)
    {
        paquete::ConjuntoDatos conjunto;
        conjunto.cargar(leido / (tabla + ".xml"));
        return conjunto;
    }

    // The table's rows as the database has them, in the export's order.
    std::vector<std::vector<Valor>> filasDeLaBase(const std::string &tabla,
                                                  const std::string &orden)
    {
        // Selects the columns that ObtenerCamposTabla lists for a select, in the order the caller
        // gives, so the rows can be compared one by one with the file's records.
        db::Sentencia consulta(datos.IBDBQuelmarSQL, datos.IBTransactionQMSQL);
        consulta.ponerSql("SELECT " + datos.ObtenerCamposTabla(tabla, false, false, true) +
                          " FROM " + tabla + " ORDER BY " + orden);
        consulta.ejecutar();
        std::vector<std::vector<Valor>> filas;
        while (consulta.siguiente()) {
            filas.push_back(consulta.fila());
        }
        return filas;
    }

    static std::vector<std::vector<Valor>> filasDe(paquete::ConjuntoDatos &conjunto)
    {
        std::vector<std::vector<Valor>> filas;
        // Walks the set from its first record to eof, collecting each record's values in column
        // order.
        for (conjunto.primero(); !conjunto.eof(); conjunto.siguiente()) {
            filas.push_back(conjunto.registro());
        }
        return filas;
    }

    pruebas::ProgresoRegistrado progreso;
    CarpetaPrueba destino;
    CarpetaPrueba leido;
};

TEST_F(ExportacionTest, ArticulosYPreciosDeExtremoAExtremo)
{
    OpcionesArticulos opciones = todoElCatalogo();
    // sinCostes blanks the cost columns in the file, and conFotos writes the picture files beside
    // the package.
    opciones.sinCostes = true;
    opciones.conFotos = true;
    auto quienes = participantes();
    const ResultadoExportacion resultado = ExportarArticulos(quienes, opciones);

    EXPECT_TRUE(resultado.paqueteEscrito);
    EXPECT_EQ(resultado.tablasConError, 0);
    // The article package is expected to hold eleven table files, and the single preview to list
    // eight rows.
    EXPECT_EQ(resultado.ficherosEscritos, 11);
    EXPECT_EQ(resultado.paquete, (destino.ruta() / "Articulos_y_Precios.zip").string());
    ASSERT_FALSE(mensajes.mensajes.empty());
    // The last message gives the package path after a CRLF.
    EXPECT_EQ(mensajes.mensajes.back().texto,
              "Fichero de Traspaso generado: \r\n" + resultado.paquete);
    ASSERT_EQ(mensajes.vistas.size(), 1u);
    EXPECT_EQ(mensajes.vistas[0].filas.size(), 8u);
    EXPECT_EQ(progreso.esperasMostradas, 1);
    EXPECT_EQ(progreso.esperasOcultadas, 1);
    // Only the package stays in the destination folder; no loose table file is left there.
    EXPECT_FALSE(std::filesystem::exists(destino / "ARTICULOS.xml"));

    EXPECT_EQ(desempaquetar(resultado.paquete).size(), 11u);
    paquete::ConjuntoDatos articulos = cargar("ARTICULOS");
    // Ordered by ESARTICULOPUNTOVERDE descending and then IDARTICULOS, the same ORDER BY that the
    // article filter produces.
    auto enLaBase = filasDeLaBase("ARTICULOS", "ESARTICULOPUNTOVERDE DESC, IDARTICULOS");
    const auto coste = *articulos.indiceCampo("PRECIOMEDIOCOSTE");
    // With sinCostes the four cost columns are written as 0.0, so the database rows get the same
    // zeros before the comparison, while the database itself keeps 4.35 for article 3.
    for (auto &fila : enLaBase) {
        for (const char *columna : {"PRECIOMEDIOCOSTE", "PRECIOULTIMACOMPRA",
                                    "PRECIOMEDIOCOSTEESTANDARD", "PRECIOMEDIOCOSTEINICIAL"}) {
            fila[*articulos.indiceCampo(columna)] = 0.0;
        }
    }
    EXPECT_EQ(filasDe(articulos), enLaBase);
    articulos.primero();
    // ECOENV is expected as the first record in that order.
    EXPECT_EQ(articulos.valor("CODIGO"), Valor(std::string("ECOENV")));
    EXPECT_EQ(articulos.valor(coste), Valor(0.0));
    EXPECT_EQ(pruebas::Observador(bd.ruta()).valor(
                  "SELECT PRECIOMEDIOCOSTE FROM ARTICULOS WHERE IDARTICULOS = 3"),
              Valor(4.35));

    paquete::ConjuntoDatos intervalos = cargar("INTERVALOSTARIFASARTICULOS");
    EXPECT_EQ(filasDe(intervalos),
              filasDeLaBase("INTERVALOSTARIFASARTICULOS", "TARIFAARTICULO, DESDE, HASTA"));

    // Every article with a picture, whatever the filter.
    for (const auto &[codigo, id] : {std::pair{"ACE-VE-1L", 3}, std::pair{"CAF-N1", 5}}) {
        const auto foto = pruebas::Observador(bd.ruta()).valor(
            "SELECT FOTO FROM ARTICULOS WHERE IDARTICULOS = " + std::to_string(id));
        // Each picture is written as its code plus .bmp under Fotos with the blob's exact bytes,
        // and the folder must hold exactly those two files.
        EXPECT_EQ(pruebas::leerFichero(destino / "Fotos" / (std::string(codigo) + ".bmp")),
                  std::get<Binario>(foto).bytes);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(destino / "Fotos"),
                            std::filesystem::directory_iterator()),
              2);
}

TEST_F(ExportacionTest, LaQuincenaSoloLlevaLoCambiado)
{
    OpcionesArticulos opciones = todoElCatalogo();
    opciones.fechaFinal = ahora();
    // The start falls fifteen days before the final moment (see the Periodos test), so only
    // articles dated in that window are exported.
    opciones.fechaInicial = fechaInicialPeriodo(Periodo::Quincena, opciones.fechaFinal);
    // With the preview turned off, no view is recorded.
    opciones.vistaPrevia = false;
    auto quienes = participantes();
    const ResultadoExportacion resultado = ExportarArticulos(quienes, opciones);
    ASSERT_TRUE(resultado.paqueteEscrito);
    EXPECT_TRUE(mensajes.vistas.empty());
    desempaquetar(resultado.paquete);
    paquete::ConjuntoDatos articulos = cargar("ARTICULOS");
    std::set<std::string> codigos;
    for (articulos.primero(); !articulos.eof(); articulos.siguiente()) {
        codigos.insert(aTexto(articulos.valor("CODIGO")));
    }
    EXPECT_EQ(codigos, (std::set<std::string>{"ACE-VE-1L", "CAF-N1", "TOR-M6-100"}));
    // Related tables keep their own counts inside the window: five tariff rows and four brands are
    // expected.
    EXPECT_EQ(cargar("TARIFASARTICULOS").numeroRegistros(), 5u);
    EXPECT_EQ(cargar("MARCAS").numeroRegistros(), 4u);
}

TEST_F(ExportacionTest, UnPeriodoSinCambiosDejaFueraLasTablasDeArticulos)
{
    OpcionesArticulos opciones = todoElCatalogo();
    // A window with no article changes leaves the two article tables out of the package, which
    // then holds eight tables.
    opciones.fechaInicial = FechaHora{local_days{year{2000} / 1 / 1}};
    opciones.fechaFinal = FechaHora{local_days{year{2000} / 1 / 31}};
    auto quienes = participantes();
    const ResultadoExportacion resultado = ExportarArticulos(quienes, opciones);
    ASSERT_TRUE(resultado.paqueteEscrito);
    const auto tablas = desempaquetar(resultado.paquete);
    EXPECT_EQ(tablas.size(), 8u);
    EXPECT_FALSE(tablas.contains("ARTICULOS"));
    EXPECT_FALSE(tablas.contains("INTERVALOSTARIFASARTICULOS"));
    EXPECT_TRUE(mensajes.vistas.empty());
}

TEST_F(ExportacionTest, Clientes)
{
    OpcionesClientes opciones;
    // The folder is given without a trailing slash.
    opciones.carpeta = destino.ruta().string();
    auto quienes = participantes();
    ResultadoExportacion resultado = ExportarClientes(quienes, opciones);
    ASSERT_TRUE(resultado.paqueteEscrito);
    EXPECT_EQ(resultado.ficherosEscritos, 6);
    EXPECT_EQ(desempaquetar(resultado.paquete).size(), 6u);
    paquete::ConjuntoDatos clientes = cargar("CLIENTES");
    EXPECT_EQ(filasDe(clientes), filasDeLaBase("CLIENTES", "IDCLIENTES"));
    // CLAVE_WEB is absent from the file while the rows still equal the database select, so the
    // select's column list leaves it out as well.
    EXPECT_FALSE(clientes.indiceCampo("CLAVE_WEB").has_value());
    ASSERT_EQ(mensajes.vistas.size(), 1u);

    // A bank range limits the banks and the clients whose remittance bank lies in it.
    opciones.filtros[EntidadClientes::Bancos] = Rango{false, "SANT", "SANT"};
    // The same options and participants are reused; the new package is copied over the earlier one
    // in leido.
    resultado = ExportarClientes(quienes, opciones);
    ASSERT_TRUE(resultado.paqueteEscrito);
    desempaquetar(resultado.paquete);
    EXPECT_EQ(cargar("BANCOS").numeroRegistros(), 1u);
    paquete::ConjuntoDatos conBanco = cargar("CLIENTES");
    std::set<std::int64_t> ids;
    for (conBanco.primero(); !conBanco.eof(); conBanco.siguiente()) {
        ids.insert(aEntero(conBanco.valor("IDCLIENTES")));
    }
    EXPECT_EQ(ids, (std::set<std::int64_t>{1, 3}));
}

TEST_F(ExportacionTest, EntradasQueNoSeAceptan)
{
    // A plain file, so a folder cannot be created below it; the first case relies on this.
    pruebas::escribirFichero(destino / "un-fichero", "x");
    struct Caso
    {
        const char *nombre;
        // Each case changes valid options in one way; the run must not start, must leave exactly
        // one message with the given text, and must not write the article package.
        std::function<void(OpcionesArticulos &)> cambio;
        std::string mensaje;
    };
    const std::vector<Caso> casos = {
        {"carpeta imposible",
         [&](OpcionesArticulos &o) { o.carpeta = (destino / "un-fichero" / "sub").string(); },
         "No se pudo crear la carpeta " + (destino / "un-fichero" / "sub").string()},
        {"fechas al revés", [](OpcionesArticulos &o) { std::swap(o.fechaInicial, o.fechaFinal); },
         "La fecha inicial es posterior a la fecha final."},
        {"desde mayor que hasta",
         [](OpcionesArticulos &o) {
             o.filtros[EntidadArticulos::Marcas] = Rango{false, "OLIV", "ACER"};
         },
         "El código Desde (OLIV) es mayor que el Hasta (ACER) en marcas"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // The log is cleared for each case, so the single-message check counts only this run.
        mensajes.mensajes.clear();
        OpcionesArticulos opciones = todoElCatalogo();
        caso.cambio(opciones);
        auto quienes = participantes();
        const ResultadoExportacion resultado = ExportarArticulos(quienes, opciones);
        EXPECT_FALSE(resultado.iniciada);
        ASSERT_EQ(mensajes.mensajes.size(), 1u);
        EXPECT_EQ(mensajes.mensajes[0].texto, caso.mensaje);
        EXPECT_FALSE(std::filesystem::exists(destino / "Articulos_y_Precios.zip"));
    }
}

TEST_F(ExportacionTest, UnaTablaQueFallaOQueEstaVacia)
{
    OpcionesTabla opciones;
    opciones.carpeta = destino.ruta().string();
    opciones.tabla = "NOEXISTE";
    opciones.titulo = "No existe";
    // A table that does not exist makes ExportarTabla return false with one warning and no file.
    EXPECT_FALSE(ExportarTabla(datos, mensajes, progreso, opciones));
    ASSERT_EQ(mensajes.avisos.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(destino / "NOEXISTE.xml"));

    // No row: no file, and an older file of the same name stays.
    pruebas::escribirFichero(destino / "HISTORICOCABECERASTICKET.xml", "anterior");
    opciones.tabla = "HISTORICOCABECERASTICKET";
    // An empty table still counts as success: NumRegistros reads 0, the older file is left
    // untouched and no further warning is added.
    EXPECT_TRUE(ExportarTabla(datos, mensajes, progreso, opciones));
    EXPECT_EQ(datos.NumRegistros, 0);
    EXPECT_EQ(pruebas::leerFichero(destino / "HISTORICOCABECERASTICKET.xml"), "anterior");
    EXPECT_EQ(mensajes.avisos.size(), 1u);
}

} // namespace
} // namespace trivanta::exportacion
