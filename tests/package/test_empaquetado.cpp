/*
 * Tests packing the XML tables of an export into a ZIP archive with ComprimirExportacion, and
 * unpacking an archive with DescomprimirPaquete. Each test owns a temporary folder, a message log
 * that collects errors for the user, and an observer. The observer records progress titles and
 * totals and can run one action in the middle of writing. Archives built directly with libzip feed
 * the unpacker damaged or hostile content. Each test checks both the returned result and which
 * files remain on disk afterward.
 */
#include "package/empaquetado.h"
#include "package/procesozip.h"
#include "shell/registromensajes.h"
#include "soporte/carpetaprueba.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>

namespace trivanta::paquete {
namespace {

using pruebas::CarpetaPrueba;
using pruebas::escribirFichero;
using pruebas::leerFichero;

struct Entrada
{
    std::string nombre;
    std::string contenido;
};

// An archive made without our packer, to feed the unpacker what a hostile or broken one holds.
void crearZip(const std::filesystem::path &ruta, const std::vector<Entrada> &entradas,
              zip_int32_t metodo = ZIP_CM_DEFLATE)
{
    // freep is 0, so libzip borrows the entries' strings; they must live until zip_close, which is
    // when the data is read and the file written.
    int error = 0;
    zip_t *archivo = zip_open(ruta.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archivo, nullptr);
    for (const auto &entrada : entradas) {
        zip_source_t *fuente =
            zip_source_buffer(archivo, entrada.contenido.data(), entrada.contenido.size(), 0);
        const zip_int64_t indice = zip_file_add(archivo, entrada.nombre.c_str(), fuente, 0);
        ASSERT_GE(indice, 0) << entrada.nombre;
        // Level 9 deflate by default, or no compression with ZIP_CM_STORE, so a test can find the
        // raw content in the archive bytes.
        zip_set_file_compression(archivo, static_cast<zip_uint64_t>(indice), metodo, 9);
    }
    ASSERT_EQ(zip_close(archivo), 0);
}

// Returns an empty set for a file that cannot be opened as an archive, and expects every entry to
// be deflated.
std::set<std::string> nombresEnZip(const std::filesystem::path &ruta)
{
    int error = 0;
    zip_t *archivo = zip_open(ruta.c_str(), ZIP_RDONLY, &error);
    std::set<std::string> nombres;
    if (archivo == nullptr) {
        return nombres;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(archivo, 0); ++i) {
        zip_stat_t dato;
        zip_stat_index(archivo, static_cast<zip_uint64_t>(i), 0, &dato);
        EXPECT_EQ(dato.comp_method, ZIP_CM_DEFLATE) << dato.name;
        nombres.insert(dato.name);
    }
    // zip_discard closes without writing anything, since the archive was only read.
    zip_discard(archivo);
    return nombres;
}

std::set<std::string> ficherosEn(const std::filesystem::path &carpeta)
{
    std::set<std::string> nombres;
    for (const auto &entrada : std::filesystem::directory_iterator(carpeta)) {
        nombres.insert(entrada.path().filename().string());
    }
    return nombres;
}

// alEscribir runs once, at the first progress call after a title, and is then cleared, so a test
// can change the folder while the archive is being written.
class Observador : public ObservadorProgresoZIP
{
public:
    void titulo(const std::string &texto) override { titulos.push_back(texto); }
    void progreso(int parcial, int total) override
    {
        totales.push_back(total);
        ultimoParcial = parcial;
        if (alEscribir && !titulos.empty()) {
            alEscribir();
            alEscribir = nullptr;
        }
    }

    std::vector<std::string> titulos;
    std::vector<int> totales;
    int ultimoParcial = -1;
    std::function<void()> alEscribir;
};

class EmpaquetadoTest : public ::testing::Test
{
protected:
    // Each table gets a DATAPACKET element padded with 5000 bytes, so every file has real content
    // to compress.
    void escribirTablas(const std::vector<std::string> &tablas)
    {
        for (const auto &tabla : tablas) {
            escribirFichero(carpeta / (tabla + ".xml"), "<DATAPACKET Version=\"2.0\">" + tabla +
                                                            std::string(5000, 'x') +
                                                            "</DATAPACKET>");
        }
    }
    // Returns an empty string when nothing was logged, so a failure message can always be printed.
    std::string ultimoMensaje() const
    {
        return mensajes.mensajes.empty() ? std::string() : mensajes.mensajes.back().texto;
    }

    CarpetaPrueba carpeta;
    shell::RegistroMensajes mensajes;
    Observador observador;
};

// Only the tables of the Clientes export that exist are packed. The packed XML files are deleted
// afterward, while notas.txt is neither packed nor removed. Progress totals must never fall and
// must end at 100.
TEST_F(EmpaquetadoTest, EmpaquetaSoloLasTablasQueExistenYLasBorra)
{
    escribirTablas({"REGIMENESIVA", "BANCOS", "CLIENTES"});
    escribirFichero(carpeta / "notas.txt", "no es de la exportación");
    const auto paquete = carpeta / "Clientes.zip";

    EXPECT_TRUE(
        ComprimirExportacion(paquete.string(), TipoExportacion::Clientes, mensajes, &observador));
    EXPECT_TRUE(mensajes.mensajes.empty()) << ultimoMensaje();
    EXPECT_EQ(nombresEnZip(paquete),
              (std::set<std::string>{"REGIMENESIVA.xml", "BANCOS.xml", "CLIENTES.xml"}));
    EXPECT_EQ(ficherosEn(carpeta.ruta()), (std::set<std::string>{"Clientes.zip", "notas.txt"}));
    EXPECT_EQ(observador.titulos, std::vector<std::string>{"Generando fichero ZIP"});
    EXPECT_EQ(observador.totales.back(), 100);
    EXPECT_TRUE(std::ranges::is_sorted(observador.totales));

    // Other archivers accept what we write.
    if (std::system("command -v unzip > /dev/null") == 0) {
        EXPECT_EQ(std::system(("unzip -tq " + paquete.string() + " > /dev/null").c_str()), 0);
    }
    if (std::system("command -v python3 > /dev/null") == 0) {
        EXPECT_EQ(
            std::system(("python3 -m zipfile -t " + paquete.string() + " > /dev/null").c_str()), 0);
    }
}

// With no table present the call fails, logs exactly one error and leaves the old package
// untouched.
TEST_F(EmpaquetadoTest, SinFicherosNoSeEscribePaqueteYSeDice)
{
    const auto paquete = carpeta / "Articulos_y_Precios.zip";
    escribirFichero(paquete, "el paquete anterior");
    EXPECT_FALSE(ComprimirExportacion(paquete.string(), TipoExportacion::Articulos, mensajes));
    ASSERT_EQ(mensajes.mensajes.size(), 1u);
    EXPECT_EQ(mensajes.mensajes[0].texto,
              "Error al comprimir: ¡No se seleccionaron ficheros para comprimir!");
    EXPECT_EQ(mensajes.mensajes[0].tipo, shell::TipoMensaje::Error);
    EXPECT_EQ(leerFichero(paquete), "el paquete anterior");
}

TEST_F(EmpaquetadoTest, UnFalloAMitadNoDestruyeElPaqueteAnteriorNiLosFicheros)
{
    escribirTablas({"GAMAS", "MARCAS", "ARTICULOS"});
    const auto paquete = carpeta / "Articulos_y_Precios.zip";
    escribirFichero(paquete, "el paquete anterior");
    // A file vanishes while the archive is being written.
    observador.alEscribir = [&] { std::filesystem::remove(carpeta / "ARTICULOS.xml"); };

    // The removal makes the call fail; the earlier package must remain and the tables still
    // present must not be deleted.
    EXPECT_FALSE(
        ComprimirExportacion(paquete.string(), TipoExportacion::Articulos, mensajes, &observador));
    EXPECT_EQ(ultimoMensaje().rfind("Error al comprimir: ", 0), 0u) << ultimoMensaje();
    EXPECT_EQ(leerFichero(paquete), "el paquete anterior");
    EXPECT_EQ(ficherosEn(carpeta.ruta()),
              (std::set<std::string>{"Articulos_y_Precios.zip", "GAMAS.xml", "MARCAS.xml"}));
}

// The path arrives wrapped in double quotes. Extraction goes into the package's own folder and
// overwrites the old TARIFAS.xml with the packed content.
TEST_F(EmpaquetadoTest, DesempaquetaSobreLoQueHayaYConComillas)
{
    escribirTablas({"TARIFAS", "FORMASPAGO"});
    const std::string contenido = leerFichero(carpeta / "TARIFAS.xml");
    ASSERT_TRUE(ComprimirExportacion((carpeta / "Clientes.zip").string(), TipoExportacion::Clientes,
                                     mensajes));
    CarpetaPrueba destino;
    std::filesystem::copy_file(carpeta / "Clientes.zip", destino / "Clientes.zip");
    escribirFichero(destino / "TARIFAS.xml", "una versión vieja");

    EXPECT_TRUE(DescomprimirPaquete("\"" + (destino / "Clientes.zip").string() + "\"", mensajes,
                                    &observador));
    EXPECT_TRUE(mensajes.mensajes.empty()) << ultimoMensaje();
    EXPECT_EQ(ficherosEn(destino.ruta()),
              (std::set<std::string>{"Clientes.zip", "TARIFAS.xml", "FORMASPAGO.xml"}));
    EXPECT_EQ(leerFichero(destino / "TARIFAS.xml"), contenido);
    EXPECT_EQ(observador.titulos, std::vector<std::string>{"Descomprimiendo fichero ZIP"});
    EXPECT_EQ(observador.totales.back(), 100);
}

TEST_F(EmpaquetadoTest, PaquetesQueNoSePuedenAbrir)
{
    escribirFichero(carpeta / "roto.zip", "PK esto no es un zip de verdad");
    struct Caso
    {
        const char *nombre;
        std::filesystem::path ruta;
        std::string mensaje;
    };
    const std::vector<Caso> casos = {
        {"inexistente", carpeta / "no-existe.zip",
         "Error al descomprimir: No se encuentra el paquete " +
             (carpeta / "no-existe.zip").string()},
        {"no es ZIP", carpeta / "roto.zip",
         "Error al descomprimir: " + (carpeta / "roto.zip").string() +
             ": El fichero no es un archivo ZIP"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        mensajes.mensajes.clear();
        EXPECT_FALSE(DescomprimirPaquete(caso.ruta.string(), mensajes));
        EXPECT_EQ(ultimoMensaje(), caso.mensaje);
    }
}

// Stored entries keep MALO.xml's 2000 Q bytes literal in the archive, so changing the 1000th one
// damages the data without touching any header. BUENO.xml is extracted, but MALO.xml must not be
// left behind.
TEST_F(EmpaquetadoTest, UnCrcErroneoSeDiceYNoDejaElFicheroDanado)
{
    const std::string marca(2000, 'Q');
    crearZip(carpeta / "paquete.zip", {{"BUENO.xml", "contenido bueno"}, {"MALO.xml", marca}},
             ZIP_CM_STORE);
    std::string bytes = leerFichero(carpeta / "paquete.zip");
    bytes[bytes.find(marca) + 1000] = 'R';
    escribirFichero(carpeta / "paquete.zip", bytes);

    EXPECT_FALSE(DescomprimirPaquete((carpeta / "paquete.zip").string(), mensajes));
    EXPECT_EQ(ultimoMensaje(), "Error al descomprimir: El fichero MALO.xml tiene un CRC erróneo");
    EXPECT_EQ(ficherosEn(carpeta.ruta()), (std::set<std::string>{"paquete.zip", "BUENO.xml"}));
}

// Each name is a parent step, an absolute path, a backslash path or a drive prefix. The whole
// package is refused before anything is written, not even BUENO.xml, inside the folder or outside
// it.
TEST_F(EmpaquetadoTest, RechazaEntradasQueSalenDeLaCarpeta)
{
    CarpetaPrueba exterior;
    const auto carpetaPaquete = exterior / "paquete";
    std::filesystem::create_directory(carpetaPaquete);
    for (const std::string nombre : {"../FUERA.xml", "/tmp/ABSOLUTA.xml", "sub\\..\\..\\X.xml",
                                     "C:RAIZ.xml", "a/../../Y.xml"}) {
        SCOPED_TRACE(nombre);
        mensajes.mensajes.clear();
        crearZip(carpetaPaquete / "hostil.zip", {{"BUENO.xml", "x"}, {nombre, "malicioso"}});
        EXPECT_FALSE(DescomprimirPaquete((carpetaPaquete / "hostil.zip").string(), mensajes));
        EXPECT_EQ(ultimoMensaje(),
                  "Error al descomprimir: El paquete contiene una entrada no permitida: " + nombre);
        EXPECT_EQ(ficherosEn(carpetaPaquete), std::set<std::string>{"hostil.zip"});
        EXPECT_EQ(ficherosEn(exterior.ruta()), std::set<std::string>{"paquete"});
    }
}

TEST_F(EmpaquetadoTest, RechazaUnaBombaDeCompresion)
{
    // 2 << 20 is 2,097,152 zero bytes, which deflate shrinks to a tiny entry; the unpacker must
    // refuse it and write nothing.
    crearZip(carpeta / "bomba.zip", {{"CEROS.xml", std::string(2 << 20, '\0')}});
    EXPECT_FALSE(DescomprimirPaquete((carpeta / "bomba.zip").string(), mensajes));
    EXPECT_NE(ultimoMensaje().find("ocuparía demasiado"), std::string::npos) << ultimoMensaje();
    EXPECT_EQ(ficherosEn(carpeta.ruta()), std::set<std::string>{"bomba.zip"});
}

} // namespace
} // namespace trivanta::paquete
