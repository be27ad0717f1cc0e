/*
 * Keeps a table in memory. Field definitions decide how each column is stored in the compact row
 * store. codificar checks each record against the fields and converts it, either appending it or
 * overwriting one row. An optional order (orden_) maps record positions to physical rows. A cursor
 * (actual_) walks that order and keeps a one-row cache. Any change of fields, data or order resets
 * the cursor and the cache, and the table is written and read as a package file.
 */
#include "conjuntodatos.h"

#include "package/escritorpaquete.h"
#include "package/lectorpaquete.h"
#include "shell/codificacion.h"
#include "shell/error.h"
#include "shell/nombres.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace trivanta::paquete {
namespace {

// Null sorts first; numbers by value; text by its bytes.
int comparar(const Valor &a, const Valor &b)
{
    // Null sorts before any value, and two nulls are equal.
    if (esNulo(a) || esNulo(b)) {
        return static_cast<int>(!esNulo(a)) - static_cast<int>(!esNulo(b));
    }
    const bool numeroA =
        std::holds_alternative<std::int64_t>(a) || std::holds_alternative<double>(a);
    const bool numeroB =
        std::holds_alternative<std::int64_t>(b) || std::holds_alternative<double>(b);
    if (numeroA && numeroB) {
        if (std::holds_alternative<std::int64_t>(a) && std::holds_alternative<std::int64_t>(b)) {
            const auto x = std::get<std::int64_t>(a);
            const auto y = std::get<std::int64_t>(b);
            // Two integers are compared exactly. Any mix with a double goes through aDoble, so the
            // integer 3 sorts after the double 2.5.
            return (x > y) - (x < y);
        }
        const double x = aDoble(a);
        const double y = aDoble(b);
        return (x > y) - (x < y);
    }
    if (a.index() != b.index()) {
        // Values of different non-numeric types are ordered by their position in the variant.
        return a.index() < b.index() ? -1 : 1;
    }
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

Almacen almacenDe(const DefinicionCampo &campo)
{
    if (esEntero(campo.tipo)) {
        return Almacen::Entero;
    }
    if (esMomento(campo.tipo)) {
        return Almacen::Momento;
    }
    switch (campo.tipo) {
    case TipoCampo::R8:
    case TipoCampo::Fixed:
        return Almacen::Doble;
    case TipoCampo::BinHex:
        return campo.esTextoLargo() ? Almacen::Texto : Almacen::Bytes;
    default:
        return Almacen::Texto;
    }
}

void ConjuntoDatos::definirCampos(std::vector<DefinicionCampo> campos)
{
    campos_ = std::move(campos);
    std::vector<Almacen> almacenes;
    for (const auto &campo : campos_) {
        almacenes.push_back(almacenDe(campo));
    }
    // Defining fields empties the data, because existing rows were stored in the old layouts.
    filas_.definir(std::move(almacenes));
    vaciar();
}

std::optional<std::size_t> ConjuntoDatos::indiceCampo(std::string_view nombre) const
{
    for (std::size_t i = 0; i < campos_.size(); ++i) {
        if (mismoNombre(campos_[i].nombre, nombre)) {
            return i;
        }
    }
    return std::nullopt;
}

std::size_t ConjuntoDatos::columna(std::string_view campo) const
{
    const auto indice = indiceCampo(campo);
    if (!indice) {
        throw Error("No existe el campo " + std::string(campo));
    }
    return *indice;
}

void ConjuntoDatos::codificar(std::span<const Valor> valores, std::size_t reemplaza)
{
    if (valores.size() != campos_.size()) {
        throw Error("El registro tiene " + std::to_string(valores.size()) + " valores y la tabla " +
                    std::to_string(campos_.size()) + " campos");
    }
    // Null values are skipped and nothing is put for their column.
    filas_.empezarFila();
    for (std::size_t c = 0; c < valores.size(); ++c) {
        const Valor &valor = valores[c];
        if (esNulo(valor)) {
            continue;
        }
        try {
            switch (filas_.almacen(c)) {
            case Almacen::Entero:
                // A double is accepted as an integer only when it has no fraction: 3.0 is stored
                // as 3, while 3.5 throws.
                if (const auto *doble = std::get_if<double>(&valor);
                    doble != nullptr && *doble != std::trunc(*doble)) {
                    throw Error("el número " + aTexto(valor) + " no es entero");
                }
                filas_.ponerEntero(c, aEntero(valor));
                break;
            case Almacen::Doble:
                filas_.ponerDoble(c, aDoble(valor));
                break;
            case Almacen::Momento:
                if (!std::holds_alternative<FechaHora>(valor)) {
                    throw Error("se esperaba una fecha");
                }
                filas_.ponerMomento(c, std::get<FechaHora>(valor));
                break;
            case Almacen::Texto:
                // Text is stored after conversion to Windows-1252.
                filas_.ponerBytes(c, aWindows1252(aTexto(valor)));
                break;
            case Almacen::Bytes:
                if (const auto *binario = std::get_if<Binario>(&valor)) {
                    filas_.ponerBytes(c, binario->bytes);
                } else {
                    filas_.ponerBytes(c, aTexto(valor));
                }
                break;
            }
        } catch (Error &error) {
            // The field name is added to the error before it is rethrown, so the message tells
            // which column failed.
            error.anyadirContexto("Campo " + campos_[c].nombre);
            throw;
        }
    }
    // With kNueva the row is appended; otherwise it replaces the physical row numbered reemplaza.
    filas_.terminarFila(reemplaza);
}

void ConjuntoDatos::anyadirFila(std::span<const Valor> valores)
{
    codificar(valores, FilasCompactas::kNueva);
}

void ConjuntoDatos::vaciar()
{
    filas_.vaciar();
    orden_.clear();
    actual_ = 0;
    filaCache_ = FilasCompactas::kNueva;
}

void ConjuntoDatos::ponerIndice(std::string_view campos)
{
    std::vector<std::size_t> claves;
    std::size_t desde = 0;
    // The names are separated by ';', and empty pieces are skipped, so "A;;B" keys on A and then
    // B. An unknown name throws before the current order is touched.
    while (desde < campos.size()) {
        const std::size_t hasta = std::min(campos.find(';', desde), campos.size());
        if (hasta > desde) {
            claves.push_back(columna(campos.substr(desde, hasta - desde)));
        }
        desde = hasta + 1;
    }
    orden_.clear();
    filaCache_ = FilasCompactas::kNueva;
    actual_ = 0;
    // An empty list removes the index and restores physical order.
    if (claves.empty()) {
        return;
    }
    const std::size_t n = filas_.numeroFilas();
    std::vector<std::vector<Valor>> valoresClave(n);
    std::vector<Valor> fila;
    // Key values are read once per row before sorting, so the comparator never decodes rows.
    for (std::size_t i = 0; i < n; ++i) {
        filas_.leer(i, fila);
        for (const std::size_t clave : claves) {
            valoresClave[i].push_back(std::move(fila[clave]));
        }
    }
    orden_.resize(n);
    std::iota(orden_.begin(), orden_.end(), 0);
    // The sort is stable, so rows with equal keys keep their physical order.
    std::ranges::stable_sort(orden_, [&](std::uint32_t a, std::uint32_t b) {
        for (std::size_t k = 0; k < claves.size(); ++k) {
            const int diferencia = comparar(valoresClave[a][k], valoresClave[b][k]);
            if (diferencia != 0) {
                return diferencia < 0;
            }
        }
        return false;
    });
}

void ConjuntoDatos::primero()
{
    actual_ = 0;
}

void ConjuntoDatos::siguiente()
{
    if (!eof()) {
        ++actual_;
    }
}

std::size_t ConjuntoDatos::filaFisica(std::size_t registro) const
{
    return orden_.empty() ? registro : orden_[registro];
}

const std::vector<Valor> &ConjuntoDatos::registro() const
{
    if (eof()) {
        throw Error("No hay registro actual");
    }
    const std::size_t fila = filaFisica(actual_);
    // Rows are decoded only when the cursor moves to a different physical row.
    if (fila != filaCache_) {
        filas_.leer(fila, cache_);
        filaCache_ = fila;
    }
    return cache_;
}

const Valor &ConjuntoDatos::valor(std::size_t campo) const
{
    return registro().at(campo);
}

const Valor &ConjuntoDatos::valor(std::string_view campo) const
{
    return registro()[columna(campo)];
}

void ConjuntoDatos::ponerValor(std::size_t campo, Valor valor)
{
    // The record is rewritten in its physical row, and the cache is dropped. orden_ is not
    // rebuilt, so changing a key field leaves the record in its old position until ponerIndice
    // runs again.
    std::vector<Valor> valores = registro();
    valores.at(campo) = std::move(valor);
    const std::size_t fila = filaFisica(actual_);
    codificar(valores, fila);
    filaCache_ = FilasCompactas::kNueva;
}

void ConjuntoDatos::guardar(const std::filesystem::path &fichero) const
{
    EscritorPaquete escritor(fichero, campos_);
    std::vector<Valor> valores;
    for (std::size_t registro = 0; registro < filas_.numeroFilas(); ++registro) {
        // Rows are written in index order when an index is set.
        filas_.leer(filaFisica(registro), valores);
        escritor.escribirFila(valores);
    }
    escritor.terminar();
}

void ConjuntoDatos::cargar(const std::filesystem::path &fichero)
{
    // The file is read into a separate table, so a read that throws leaves this one unchanged.
    ConjuntoDatos leido;
    LectorPaquete(leido).leer(fichero);
    *this = std::move(leido);
}

std::optional<std::filesystem::path> buscarFicheroTabla(const std::filesystem::path &carpeta,
                                                        std::string_view tabla)
{
    const std::string buscado = std::string(tabla) + ".xml";
    // The exact names with ".xml" and ".XML" are tried first. Only then is the folder listed and
    // compared with mismoNombre.
    for (const auto &nombre : {buscado, std::string(tabla) + ".XML"}) {
        if (std::filesystem::is_regular_file(carpeta / nombre)) {
            return carpeta / nombre;
        }
    }
    std::error_code error;
    // A folder that cannot be opened sets the error_code and gives an empty listing, so the result
    // is nullopt instead of an exception.
    for (const auto &entrada : std::filesystem::directory_iterator(carpeta, error)) {
        if (entrada.is_regular_file() && mismoNombre(entrada.path().filename().string(), buscado)) {
            return entrada.path();
        }
    }
    return std::nullopt;
}

} // namespace trivanta::paquete
