/*
 * Loads a settings file into memory as UTF-8 lines, answers reads and edits from those lines, and
 * writes them back. cargar decodes the whole file from Windows-1252 and splits it into lines.
 * leer, escribir and their integer forms locate a key through buscar, which finds the section and
 * either the key's line or the place where a new key belongs. guardar re-encodes every line and
 * replaces the file through a temporary one.
 */
#include "ficheroini.h"

#include "codificacion.h"
#include "error.h"
#include "nombres.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

namespace trivanta {
namespace {

constexpr std::size_t kNinguna = std::string::npos;

// The section a header line names, or nothing when the line is not a header.
std::optional<std::string_view> seccionDe(std::string_view linea)
{
    const std::string_view limpia = recortar(linea);
    // Both brackets are needed; "[]" names the empty section.
    if (limpia.size() >= 2 && limpia.front() == '[' && limpia.back() == ']') {
        return recortar(limpia.substr(1, limpia.size() - 2));
    }
    return std::nullopt;
}

// A line without '=' or starting with ';' is not a key; the value is trimmed and one pair of
// enclosing quotes removed, so the line k = "a b" gives a b.
bool esClave(std::string_view linea, std::string_view clave, std::string_view *valor)
{
    const std::size_t igual = linea.find('=');
    if (igual == std::string_view::npos || recortar(linea).starts_with(';')) {
        return false;
    }
    if (!mismoNombre(recortar(linea.substr(0, igual)), clave)) {
        return false;
    }
    if (valor != nullptr) {
        std::string_view texto = recortar(linea.substr(igual + 1));
        if (texto.size() >= 2 && texto.front() == '"' && texto.back() == '"') {
            texto = texto.substr(1, texto.size() - 2);
        }
        *valor = texto;
    }
    return true;
}

} // namespace

FicheroIni FicheroIni::cargar(const std::filesystem::path &fichero)
{
    FicheroIni ini;
    if (!std::filesystem::exists(fichero)) {
        return ini;
    }
    if (!std::filesystem::is_regular_file(fichero)) {
        throw Error("No se puede leer el fichero " + fichero.string() + ": no es un fichero");
    }
    std::ifstream entrada(fichero, std::ios::binary);
    if (!entrada) {
        throw Error("No se puede leer el fichero " + fichero.string() + ": " +
                    std::strerror(errno));
    }
    std::ostringstream contenido;
    contenido << entrada.rdbuf();
    // Splitting on '\n' and dropping a final '\r' reads both CR LF and LF files.
    std::istringstream lineas(desdeWindows1252(contenido.str()));
    std::string linea;
    while (std::getline(lineas, linea)) {
        if (!linea.empty() && linea.back() == '\r') {
            linea.pop_back();
        }
        ini.lineas_.push_back(std::move(linea));
    }
    return ini;
}

FicheroIni::Posicion FicheroIni::buscar(std::string_view seccion, std::string_view clave) const
{
    bool dentro = false;
    std::size_t finSeccion = kNinguna;
    for (std::size_t i = 0; i < lineas_.size(); ++i) {
        // Only the first section of that name is searched: the next header after it ends the
        // search.
        if (const auto nombre = seccionDe(lineas_[i])) {
            if (dentro) {
                break;
            }
            dentro = mismoNombre(*nombre, seccion);
            if (dentro) {
                finSeccion = i + 1;
            }
            continue;
        }
        if (!dentro) {
            continue;
        }
        if (esClave(lineas_[i], clave, nullptr)) {
            return {i, true};
        }
        if (!recortar(lineas_[i]).empty()) {
            // The insertion point follows the last non-blank line, so in "[A]", "x=1", "", "[B]" a
            // new key of A goes at index 2, before the blank line.
            finSeccion = i + 1;
        }
    }
    return {finSeccion, false};
}

std::string FicheroIni::leer(std::string_view seccion, std::string_view clave,
                             const std::string &defecto) const
{
    const Posicion posicion = buscar(seccion, clave);
    std::string_view valor;
    // buscar only finds the line; esClave is called again to take its value.
    if (!posicion.encontrada || !esClave(lineas_[posicion.linea], clave, &valor)) {
        return defecto;
    }
    return std::string(valor);
}

int FicheroIni::leerEntero(std::string_view seccion, std::string_view clave, int defecto) const
{
    const std::string texto = leer(seccion, clave, "");
    int valor = 0;
    const auto resultado = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    // For "12a" parsing stops before the end, and a number beyond int sets ec, so both give the
    // default.
    if (texto.empty() || resultado.ec != std::errc() ||
        resultado.ptr != texto.data() + texto.size()) {
        return defecto;
    }
    return valor;
}

bool FicheroIni::tieneSeccion(std::string_view seccion) const
{
    for (const auto &linea : lineas_) {
        if (const auto nombre = seccionDe(linea); nombre && mismoNombre(*nombre, seccion)) {
            return true;
        }
    }
    return false;
}

void FicheroIni::escribir(std::string_view seccion, std::string_view clave,
                          const std::string &valor)
{
    const std::string linea = std::string(clave) + "=" + valor;
    const Posicion posicion = buscar(seccion, clave);
    if (posicion.encontrada) {
        lineas_[posicion.linea] = linea;
    } else if (posicion.linea != kNinguna) {
        lineas_.insert(lineas_.begin() + static_cast<std::ptrdiff_t>(posicion.linea), linea);
    } else {
        // A new section goes at the end, after a blank separator line unless the last line is
        // already blank.
        if (!lineas_.empty() && !recortar(lineas_.back()).empty()) {
            lineas_.emplace_back();
        }
        lineas_.push_back("[" + std::string(seccion) + "]");
        lineas_.push_back(linea);
    }
}

void FicheroIni::escribirEntero(std::string_view seccion, std::string_view clave, int valor)
{
    escribir(seccion, clave, std::to_string(valor));
}

void FicheroIni::guardar(const std::filesystem::path &fichero) const
{
    std::string contenido;
    for (const auto &linea : lineas_) {
        // Encoding all lines before opening anything means that a character the code page lacks
        // throws while the file is still untouched.
        contenido += aWindows1252(linea);
        contenido += "\r\n";
    }
    const std::filesystem::path temporal = fichero.string() + ".nuevo";
    {
        std::ofstream salida(temporal, std::ios::binary | std::ios::trunc);
        salida << contenido;
        salida.close();
        // Checked after close so that a failed flush counts; the partial temporary file is
        // removed.
        if (!salida) {
            std::error_code ignorado;
            std::filesystem::remove(temporal, ignorado);
            throw Error("No se puede escribir el fichero " + fichero.string() + ": " +
                        std::strerror(errno));
        }
    }
    std::error_code error;
    // The old file is replaced only once the new content has been fully written beside it.
    std::filesystem::rename(temporal, fichero, error);
    if (error) {
        std::filesystem::remove(temporal, error);
        throw Error("No se puede escribir el fichero " + fichero.string() + ": " + error.message());
    }
}

} // namespace trivanta
