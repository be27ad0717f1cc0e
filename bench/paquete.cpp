// Throughput and memory of the data-packet format on an ARTICULOS-like table, and of packing
// it, against the bare expat parse and against zip/unzip on the same file.
//   build/bin/bench_paquete [filas]        (default 100000, about 100 MB)
#include "package/conjuntodatos.h"
#include "package/escritorpaquete.h"
#include "package/procesozip.h"
#include "shell/registromensajes.h"

#include <expat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace trivanta;
using namespace trivanta::paquete;
using Reloj = std::chrono::steady_clock;

// Every timing in this bench goes through this helper, so all rates use seconds on the steady
// clock, which does not jump when the wall clock is set.
double segundosDesde(Reloj::time_point inicio)
{
    return std::chrono::duration<double>(Reloj::now() - inicio).count();
}

// Five fixed columns come first, then 20 ENTERO, 20 IMPORTE and 15 TEXTO columns, 60 in all;
// filaArticulo fills cells by position, so its order must match this one.
std::vector<DefinicionCampo> camposArticulos()
{
    std::vector<DefinicionCampo> campos = {
        {"IDARTICULOS", TipoCampo::I4, 0, 0, true, ""},
        {"CODIGO", TipoCampo::String, 18, 0, true, ""},
        {"NOMBRE", TipoCampo::String, 50, 0, false, ""},
        {"FECHAALTA", TipoCampo::DateTime, 0, 0, false, ""},
        {"FECHAULTIMACOMPRA", TipoCampo::DateTime, 0, 0, false, ""},
    };
    // Odd numbers are I4 and even numbers are I2: ENTERO1 is I4 and ENTERO2 is I2.
    for (int i = 1; i <= 20; ++i) {
        campos.push_back(
            {"ENTERO" + std::to_string(i), i % 2 ? TipoCampo::I4 : TipoCampo::I2, 0, 0, false, ""});
    }
    for (int i = 1; i <= 20; ++i) {
        campos.push_back({"IMPORTE" + std::to_string(i), TipoCampo::R8, 0, 0, false, ""});
    }
    for (int i = 1; i <= 15; ++i) {
        campos.push_back({"TEXTO" + std::to_string(i), TipoCampo::String, 35, 0, false, ""});
    }
    return campos;
}

// Cells are filled by fixed index up to 59, so columnas must be at least 60. The cells that are
// skipped below stay as a default-constructed Valor.
std::vector<Valor> filaArticulo(int n, std::size_t columnas)
{
    using namespace std::chrono;
    std::vector<Valor> fila(columnas);
    // For example, n = 725 gives 725 % 700 = 25 days and 725 % 24 = 5 hours after the first of
    // January at midnight.
    const FechaHora alta =
        FechaHora{local_days{year{2024} / 1 / 1}} + days{n % 700} + hours{n % 24};
    fila[0] = std::int64_t{n};
    fila[1] = "ART-" + std::to_string(n);
    // The ampersand, the angle brackets and the accented letters make the writer escape markup and
    // encode non-ASCII text on every row.
    fila[2] = "Artículo de prueba nº " + std::to_string(n) + " - caña & piña <1 L>";
    fila[3] = alta;
    // Rows 3, 6, 9 and so on leave FECHAULTIMACOMPRA empty.
    if (n % 3 != 0) {
        fila[4] = alta + minutes{n % 1000};
    }
    std::size_t c = 5;
    for (int i = 1; i <= 20; ++i, ++c) {
        // I4 columns stay below 100000 and I2 columns below 300, so I2 values fit in 16 bits. For
        // n = 1 and i = 2: (31 + 14) % 300 = 45.
        fila[c] = std::int64_t{(n * 31 + i * 7) % (i % 2 ? 100000 : 300)};
    }
    for (int i = 1; i <= 20; ++i, ++c) {
        // IMPORTE5, 10, 15 and 20 stay empty. For n = 12345 and i = 1: 2345 * 0.01 + 1.25 = 24.70.
        if (i % 5 != 0) {
            fila[c] = (n % 10000) * 0.01 + i * 1.25;
        }
    }
    for (int i = 1; i <= 15; ++i, ++c) {
        // TEXTO4, TEXTO8 and TEXTO12 stay empty.
        if (i % 4 != 0) {
            fila[c] =
                "Descripción " + std::to_string(i) + " del artículo " + std::to_string(n % 997);
        }
    }
    return fila;
}

// The parser's own limit: the same file, same encoding, nothing built.
double parseoDesnudo(const std::filesystem::path &fichero)
{
    const auto inicio = Reloj::now();
    XML_Parser analizador = XML_ParserCreate("ISO-8859-1");
    // With empty start and end handlers, expat still tokenizes and dispatches every element, but
    // nothing is kept.
    XML_SetElementHandler(
        analizador, [](void *, const XML_Char *, const XML_Char **) {},
        [](void *, const XML_Char *) {});
    std::FILE *entrada = std::fopen(fichero.c_str(), "rb");
    for (;;) {
        // Each pass asks expat for 256 KiB (1 << 18 bytes) of its own buffer and reads the file
        // straight into it, with no copy in between.
        void *buffer = XML_GetBuffer(analizador, 1 << 18);
        const std::size_t leidos = std::fread(buffer, 1, 1 << 18, entrada);
        // A short read marks the last chunk. When the file size is an exact multiple of 256 KiB,
        // one more pass reads zero bytes and marks that one as final.
        const bool ultimo = leidos < (1 << 18);
        XML_ParseBuffer(analizador, static_cast<int>(leidos), ultimo);
        if (ultimo) {
            break;
        }
    }
    std::fclose(entrada);
    XML_ParserFree(analizador);
    return segundosDesde(inicio);
}

// A line of /proc/self/status in MiB: VmRSS now, VmHWM the peak so far.
double memoria(const char *clave)
{
    // The status file gives these values in kB; dividing by 1024 yields MiB. If no line matches,
    // the result is 0.
    std::FILE *estado = std::fopen("/proc/self/status", "r");
    char linea[256];
    double mib = 0;
    while (std::fgets(linea, sizeof linea, estado) != nullptr) {
        if (std::strncmp(linea, clave, std::strlen(clave)) == 0) {
            // The number starts one character past the key, and atof skips the spaces and stops at
            // " kB". For example, "VmHWM:   204800 kB" gives 200.
            mib = std::atof(linea + std::strlen(clave) + 1) / 1024.0;
        }
    }
    std::fclose(estado);
    return mib;
}

double tiempoDe(const std::string &orden)
{
    const auto inicio = Reloj::now();
    // The time includes starting the shell. A nonzero status is only printed, and the time is
    // still returned.
    if (std::system(orden.c_str()) != 0) {
        std::printf("  (falló: %s)\n", orden.c_str());
    }
    return segundosDesde(inicio);
}

} // namespace

int main(int argc, char **argv)
{
    // A non-numeric argument gives 0 rows through atoi.
    const int filas = argc > 1 ? std::atoi(argv[1]) : 100000;
    const auto carpeta = std::filesystem::temp_directory_path() / "trivanta-bench-paquete";
    // Leftovers from an earlier run are removed, so zip, unzip and the rename below meet an empty
    // folder.
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta);
    const auto fichero = carpeta / "ARTICULOS.xml";
    const auto campos = camposArticulos();

    auto inicio = Reloj::now();
    {
        // The inner block ends the writer's lifetime, after terminar, before the file size is
        // read.
        EscritorPaquete escritor(fichero, campos);
        for (int n = 1; n <= filas; ++n) {
            escritor.escribirFila(filaArticulo(n, campos.size()));
        }
        escritor.terminar();
    }
    const double tEscritura = segundosDesde(inicio);
    // All MB/s figures divide by this size of ARTICULOS.xml in MiB, including the save rate, which
    // writes a different file.
    const double mb = static_cast<double>(std::filesystem::file_size(fichero)) / (1 << 20);
    std::printf("%d filas, %zu columnas, %.1f MB\n", filas, campos.size(), mb);
    std::printf("escritura en flujo:        %7.1f MB/s\n", mb / tEscritura);

    const double tDesnudo = parseoDesnudo(fichero);
    std::printf("expat sin conjunto:        %7.1f MB/s\n", mb / tDesnudo);

    // Writing streams and the bare parse builds nothing, so the peak so far is small and the
    // peak after the load is the load's.
    const double antesDeCargar = memoria("VmRSS:");
    ConjuntoDatos datos;
    inicio = Reloj::now();
    datos.cargar(fichero);
    const double tCarga = segundosDesde(inicio);
    const double pico = memoria("VmHWM:") - antesDeCargar;
    // The ratio is load time over bare-parse time: a 0.5 s load against a 0.2 s parse prints 2.50.
    std::printf("carga:                     %7.1f MB/s  (%.2f veces el análisis desnudo)\n",
                mb / tCarga, tCarga / tDesnudo);

    const auto copia = carpeta / "COPIA.xml";
    inicio = Reloj::now();
    datos.guardar(copia);
    const double tGuardado = segundosDesde(inicio);
    std::printf("guardado del conjunto:     %7.1f MB/s\n", mb / tGuardado);

    std::printf("memoria pico de la carga:  %7.1f MB  (%.2f veces el fichero)\n", pico, pico / mb);

    shell::RegistroMensajes mensajes;
    ProcesoZIP empaquetado(mensajes, nullptr);
    // Only EjecutarZIP is timed; preparing the archive falls outside the measurement. ProcesoZIP
    // packs COPIA.xml, while zip -6 below packs ARTICULOS.xml.
    empaquetado.PrepararZIP(ModoZIP::Comprimir, carpeta / "nuestro.zip", {copia});
    inicio = Reloj::now();
    empaquetado.EjecutarZIP();
    const double tComprimir = segundosDesde(inicio);
    // Running zip from inside the folder stores the bare file name. This needs zip on the PATH; a
    // failure is only printed.
    const double tZip = tiempoDe("cd " + carpeta.string() + " && zip -6 -q suyo.zip ARTICULOS.xml");
    std::printf("comprimir: %.2f s, zip -6: %.2f s  (%.2f veces)\n", tComprimir, tZip,
                tComprimir / tZip);

    std::filesystem::create_directories(carpeta / "nuestro");
    std::filesystem::create_directories(carpeta / "suyo");
    // Our archive moves into a folder of its own before extraction; unzip gets its destination
    // through -d.
    std::filesystem::rename(carpeta / "nuestro.zip", carpeta / "nuestro" / "nuestro.zip");
    ProcesoZIP extraccion(mensajes, nullptr);
    extraccion.PrepararZIP(ModoZIP::Descomprimir, carpeta / "nuestro" / "nuestro.zip", {});
    inicio = Reloj::now();
    extraccion.EjecutarZIP();
    const double tDescomprimir = segundosDesde(inicio);
    // -o overwrites without asking and -q silences the listing.
    const double tUnzip = tiempoDe("unzip -o -q " + (carpeta / "suyo.zip").string() + " -d " +
                                   (carpeta / "suyo").string());
    std::printf("descomprimir: %.2f s, unzip: %.2f s  (%.2f veces)\n", tDescomprimir, tUnzip,
                tDescomprimir / tUnzip);
    // Messages that either ProcesoZIP run left in the register are printed after the timings.
    for (const auto &mensaje : mensajes.mensajes) {
        std::printf("  %s\n", mensaje.texto.c_str());
    }
    std::filesystem::remove_all(carpeta);
    return 0;
}
