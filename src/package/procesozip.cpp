/*
 * Builds a ZIP from a list of files or extracts one next to itself, reporting errors through
 * Mensajes and progress through a ProgresoZIP plus an optional observer. PrepararZIP must run
 * first, as it sets the mode, archive path, file list and progress count that EjecutarZIP relies
 * on. Compressing writes to a temporary file that is put in place only after libzip closes it
 * successfully, and only then are the packed originals deleted. Extracting first checks every
 * entry's name and declared size before writing anything, then writes each file through its own
 * temporary and places it once it is complete.
 */
#include "procesozip.h"

#include "package/ficherotemporal.h"
#include "shell/error.h"

#include <zip.h>

#include <fstream>
#include <functional>
#include <memory>

namespace trivanta::paquete {
namespace {

// A hostile package must not fill the disk: these bounds are far above any real table.
constexpr zip_uint64_t kMaximoDescomprimido = 4ULL << 30;
// An entry larger than kMinimoParaRatio whose size is over 1000 times its compressed size is
// refused; 2 MiB stored in 1 KiB gives a ratio of 2048.
constexpr zip_uint64_t kRatioMaximo = 1000;
constexpr zip_uint64_t kMinimoParaRatio = 1 << 20;
constexpr int kNivelDeflate = 6;

// Common libzip codes get a Spanish message, and any other code falls back to libzip's own text.
std::string textoErrorZip(int codigo)
{
    switch (codigo) {
    case ZIP_ER_NOENT:
        return "Fichero no encontrado";
    case ZIP_ER_NOZIP:
        return "El fichero no es un archivo ZIP";
    case ZIP_ER_INCONS:
        return "El archivo ZIP está dañado";
    case ZIP_ER_CRC:
        return "CRC erróneo";
    case ZIP_ER_READ:
        return "Error de lectura";
    case ZIP_ER_WRITE:
        return "Error de escritura (¿disco lleno?)";
    case ZIP_ER_COMPNOTSUPP:
        return "Método de compresión desconocido";
    case ZIP_ER_OPEN:
        return "No se pudo abrir el fichero";
    case ZIP_ER_MEMORY:
        return "No hay memoria suficiente";
    default: {
        zip_error_t error;
        zip_error_init_with_code(&error, codigo);
        std::string texto = zip_error_strerror(&error);
        zip_error_fini(&error);
        return texto;
    }
    }
}

// zip_discard drops the archive without writing it, so any early return from comprimir leaves no
// archive behind.
struct DescartarArchivo
{
    void operator()(zip_t *archivo) const { zip_discard(archivo); }
};
using Archivo = std::unique_ptr<zip_t, DescartarArchivo>;

struct CerrarEntrada
{
    void operator()(zip_file_t *entrada) const { zip_fclose(entrada); }
};

// An entry may only land inside the extraction folder.
bool nombreSeguro(std::string_view nombre)
{
    // Rejected: empty names, absolute names, backslashes, colons (drive letters), "." or ".."
    // parts, and empty parts.
    if (nombre.empty() || nombre.front() == '/' || nombre.find('\\') != std::string_view::npos ||
        nombre.find(':') != std::string_view::npos) {
        return false;
    }
    std::size_t desde = 0;
    // An empty part is allowed only at the end, as in a directory entry. For "dir/", the parts are
    // "dir" and then an empty one with hasta == size, so it passes, while "a//b" fails on its
    // empty middle part.
    while (desde <= nombre.size()) {
        const std::size_t hasta = std::min(nombre.find('/', desde), nombre.size());
        const std::string_view parte = nombre.substr(desde, hasta - desde);
        if (parte == ".." || parte == "." || (parte.empty() && hasta != nombre.size())) {
            return false;
        }
        desde = hasta + 1;
    }
    return true;
}

// libzip reports the progress of writing the whole archive; the files are written in order,
// so the fraction tells which file is being written and how far.
struct AvanceEscritura
{
    // Sizes of the added files in order; `actual` is the file being written, and `antesDelActual`
    // is the sum of the sizes before it.
    std::vector<zip_uint64_t> tamanos;
    zip_uint64_t totalBytes = 0;
    std::size_t actual = 0;
    zip_uint64_t antesDelActual = 0;
    std::function<void(int)> avance;

    // The fraction is turned into a byte position, each file already passed gets 100, and the
    // current file gets its share. With sizes {100, 300} and fraction 0.5, the position is 200:
    // file 0 reports 100, then file 1 reports (200 − 100) × 100 / 300 = 33.
    void hasta(double fraccion)
    {
        const auto bytes = static_cast<zip_uint64_t>(fraccion * static_cast<double>(totalBytes));
        while (actual < tamanos.size() && bytes >= antesDelActual + tamanos[actual]) {
            avance(100);
            antesDelActual += tamanos[actual];
            ++actual;
        }
        // A zero-size file is passed at once by the loop above and never divides by zero here.
        if (actual < tamanos.size() && tamanos[actual] > 0) {
            avance(static_cast<int>((bytes - antesDelActual) * 100 / tamanos[actual]));
        }
    }
};

// Adapter for libzip's C progress callback, which receives the AvanceEscritura as its state
// pointer.
void alEscribir(zip_t *, double fraccion, void *datos)
{
    static_cast<AvanceEscritura *>(datos)->hasta(fraccion);
}

} // namespace

ProcesoZIP::ProcesoZIP(shell::Mensajes &mensajes, ObservadorProgresoZIP *observador)
    : mensajes_(mensajes), observador_(observador)
{
}

// In compress mode, only files that exist now are kept; in extract mode, the list is ignored and
// emptied.
void ProcesoZIP::PrepararZIP(ModoZIP modo, const std::filesystem::path &archivo,
                             const std::vector<std::filesystem::path> &ficheros)
{
    modo_ = modo;
    archivo_ = archivo;
    ficheros_.clear();
    if (modo == ModoZIP::Comprimir) {
        for (const auto &fichero : ficheros) {
            if (std::filesystem::exists(fichero)) {
                ficheros_.push_back(fichero);
            }
        }
    }
    progreso_.preparar(modo, static_cast<int>(ficheros_.size()));
    if (observador_ != nullptr) {
        observador_->progreso(0, 0);
    }
}

// Any exception thrown in either path, such as a filesystem error, is shown as a message and
// reported as false.
bool ProcesoZIP::EjecutarZIP()
{
    if (observador_ != nullptr) {
        observador_->titulo(modo_ == ModoZIP::Comprimir ? "Generando fichero ZIP"
                                                        : "Descomprimiendo fichero ZIP");
    }
    try {
        return modo_ == ModoZIP::Comprimir ? comprimir() : descomprimir();
    } catch (const std::exception &excepcion) {
        error(excepcion.what());
        return false;
    }
}

void ProcesoZIP::error(const std::string &texto)
{
    mensajes_.MostrarMensaje(
        (modo_ == ModoZIP::Comprimir ? "Error al comprimir: " : "Error al descomprimir: ") + texto,
        shell::TipoMensaje::Error);
}

// Each step updates the shared progress first, then tells the observer the partial and total
// values.
void ProcesoZIP::avance(int porcentaje)
{
    progreso_.avance(porcentaje);
    if (observador_ != nullptr) {
        observador_->progreso(progreso_.parcial(), progreso_.total());
    }
}

bool ProcesoZIP::comprimir()
{
    if (ficheros_.empty()) {
        error("¡No se seleccionaron ficheros para comprimir!");
        return false;
    }
    // The archive is built at a temporary path derived from the target, so an existing archive is
    // untouched until colocar.
    FicheroTemporal temporal(archivo_);
    int codigo = 0;
    Archivo archivo(zip_open(temporal.ruta().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &codigo));
    if (!archivo) {
        error(textoErrorZip(codigo));
        return false;
    }
    bool completo = true;
    std::vector<std::filesystem::path> empaquetados;
    AvanceEscritura escritura;
    escritura.avance = [this](int porcentaje) { avance(porcentaje); };
    for (const auto &fichero : ficheros_) {
        // A file that cannot be opened for reading is skipped and marks the result as incomplete,
        // but the archive is still written.
        zip_source_t *fuente = std::ifstream(fichero).good()
                                   ? zip_source_file(archivo.get(), fichero.c_str(), 0, 0)
                                   : nullptr;
        if (fuente == nullptr) {
            error("No se pudo abrir " + fichero.string() + ", pasando al siguiente...");
            completo = false;
            continue;
        }
        // Entries are named by file name alone, without folders; ZIP_FL_OVERWRITE makes a later
        // file with the same name replace the earlier entry.
        const zip_int64_t indice = zip_file_add(archivo.get(), fichero.filename().c_str(), fuente,
                                                ZIP_FL_OVERWRITE | ZIP_FL_ENC_GUESS);
        if (indice < 0) {
            // The source is still ours when the add fails.
            zip_source_free(fuente);
            error(fichero.string() + ": " + zip_strerror(archivo.get()));
            completo = false;
            continue;
        }
        zip_set_file_compression(archivo.get(), static_cast<zip_uint64_t>(indice), ZIP_CM_DEFLATE,
                                 kNivelDeflate);
        // Sizes are recorded only for files actually added, keeping them aligned with the order in
        // which libzip writes.
        escritura.tamanos.push_back(std::filesystem::file_size(fichero));
        escritura.totalBytes += escritura.tamanos.back();
        empaquetados.push_back(fichero);
    }
    // Progress fires about every 1% of the whole write, and the write itself happens in zip_close.
    zip_register_progress_callback_with_state(archivo.get(), 0.01, alEscribir, nullptr, &escritura);
    if (zip_close(archivo.get()) != 0) {
        // The archive is still open after a failed close; discarding it leaves no half file.
        error(zip_strerror(archivo.get()));
        return false;
    }
    // A successful zip_close has already freed the archive, so ownership is dropped to keep the
    // deleter from discarding it again.
    archivo.release();
    // Reports 100 for any file not yet marked complete.
    escritura.hasta(1.0);
    temporal.colocar();
    // Originals are deleted only after the archive is in place, and failures to delete are
    // ignored.
    for (const auto &fichero : empaquetados) {
        std::error_code ignorado;
        std::filesystem::remove(fichero, ignorado);
    }
    return completo;
}

bool ProcesoZIP::descomprimir()
{
    if (!std::filesystem::is_regular_file(archivo_)) {
        error("No se encuentra el paquete " + archivo_.string());
        return false;
    }
    int codigo = 0;
    // ZIP_CHECKCONS asks libzip to verify the archive's consistency when opening it.
    Archivo archivo(zip_open(archivo_.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &codigo));
    if (!archivo) {
        error(archivo_.string() + ": " + textoErrorZip(codigo));
        return false;
    }
    const auto entradas = static_cast<zip_uint64_t>(zip_get_num_entries(archivo.get(), 0));
    std::vector<zip_stat_t> datos(entradas);
    zip_uint64_t total = 0;
    int ficheros = 0;
    // Every entry is checked before anything is written, so one bad name or size refuses the whole
    // package. Since nombreSeguro rejects empty names, nombre.back() below is valid.
    for (zip_uint64_t i = 0; i < entradas; ++i) {
        zip_stat_t &dato = datos[i];
        if (zip_stat_index(archivo.get(), i, 0, &dato) != 0) {
            error(zip_strerror(archivo.get()));
            return false;
        }
        const std::string_view nombre = dato.name;
        if (!nombreSeguro(nombre)) {
            error("El paquete contiene una entrada no permitida: " + std::string(nombre));
            return false;
        }
        // The running total uses the declared sizes; the write loop enforces them.
        total += dato.size;
        if (total > kMaximoDescomprimido ||
            (dato.size > kMinimoParaRatio &&
             dato.size / std::max<zip_uint64_t>(dato.comp_size, 1) > kRatioMaximo)) {
            error("El paquete " + archivo_.string() +
                  " descomprimido ocuparía demasiado; no se extrae");
            return false;
        }
        // Only files count toward progress; directory entries end in '/'.
        if (nombre.back() != '/') {
            ++ficheros;
        }
    }
    progreso_.preparar(ModoZIP::Descomprimir, ficheros);

    const std::filesystem::path carpeta = archivo_.parent_path();
    bool completo = true;
    std::vector<char> trozo(1 << 18);
    // Entries are extracted into the folder that holds the archive, with paths already checked by
    // nombreSeguro.
    for (zip_uint64_t i = 0; i < entradas; ++i) {
        const std::string nombre = datos[i].name;
        const std::filesystem::path destino = carpeta / nombre;
        if (nombre.back() == '/') {
            std::filesystem::create_directories(destino);
            continue;
        }
        std::filesystem::create_directories(destino.parent_path());
        // Each file is written to a temporary first, so a failed or partial entry never replaces
        // an existing file.
        FicheroTemporal temporal(destino);
        std::unique_ptr<zip_file_t, CerrarEntrada> entrada(zip_fopen_index(archivo.get(), i, 0));
        if (!entrada) {
            error(nombre + ": " + zip_strerror(archivo.get()));
            completo = false;
            continue;
        }
        std::ofstream salida(temporal.ruta(), std::ios::binary | std::ios::trunc);
        zip_uint64_t escritos = 0;
        bool bien = true;
        for (;;) {
            const zip_int64_t leidos = zip_fread(entrada.get(), trozo.data(), trozo.size());
            if (leidos < 0) {
                const int causa = zip_error_code_zip(zip_file_get_error(entrada.get()));
                error(causa == ZIP_ER_CRC ? "El fichero " + nombre + " tiene un CRC erróneo"
                                          : nombre + ": " + zip_file_strerror(entrada.get()));
                bien = false;
                break;
            }
            if (leidos == 0) {
                break;
            }
            escritos += static_cast<zip_uint64_t>(leidos);
            // Data beyond the declared size stops the whole extraction, and this entry's temporary
            // is never placed.
            if (escritos > datos[i].size) {
                error("El fichero " + nombre + " ocupa más de lo que declara el paquete");
                return false;
            }
            salida.write(trozo.data(), leidos);
            // Partial progress is reported only below the full size; 100 comes after the file is
            // placed.
            if (escritos < datos[i].size) {
                avance(static_cast<int>(escritos * 100 / datos[i].size));
            }
        }
        salida.close();
        // An error on write or close is reported here unless a read error has already been
        // reported.
        if (bien && !salida) {
            error("No se pudo escribir " + destino.string());
            bien = false;
        }
        if (!bien) {
            completo = false;
            continue;
        }
        // The file is placed only when it was read and written without error.
        temporal.colocar();
        avance(100);
    }
    return completo;
}

} // namespace trivanta::paquete
