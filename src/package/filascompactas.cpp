/*
 * Packs table rows into one byte record each, carved from large shared blocks, and decodes them
 * back into Valor vectors. A row is built in borrador_ through empezarFila, the poner* calls and
 * terminarFila, which copies a presence bitmap and the encoded values into a block and records the
 * row's block and offset in filas_. leer walks the bitmap and decodes each present value by its
 * column's Almacen, so the encodings written here and read in leer must stay in step.
 */
#include "filascompactas.h"

#include "shell/codificacion.h"
#include "shell/error.h"

#include <algorithm>
#include <cstring>

namespace trivanta::paquete {
namespace {

constexpr std::size_t kTamanoBloque = 1 << 20;
// Epoch for moments: they are kept as a signed distance from this day.
const auto kDiaCero = std::chrono::local_days{std::chrono::year{1899} / 12 / 30};

// Seven bits per byte, lowest first, with the top bit set on every byte but the last: 300 becomes
// 0xAC 0x02.
void escribirVarint(std::vector<unsigned char> &destino, std::uint64_t valor)
{
    while (valor >= 0x80) {
        destino.push_back(static_cast<unsigned char>(valor | 0x80));
        valor >>= 7;
    }
    destino.push_back(static_cast<unsigned char>(valor));
}

// Reads what escribirVarint wrote and moves p past it, so successive calls walk along a row's
// values.
std::uint64_t leerVarint(const unsigned char *&p)
{
    std::uint64_t valor = 0;
    int desplazamiento = 0;
    while ((*p & 0x80) != 0) {
        valor |= static_cast<std::uint64_t>(*p & 0x7F) << desplazamiento;
        desplazamiento += 7;
        ++p;
    }
    valor |= static_cast<std::uint64_t>(*p) << desplazamiento;
    ++p;
    return valor;
}

// Maps small magnitudes of either sign to small codes (0 to 0, -1 to 1, 1 to 2, -2 to 3), so
// negative numbers also take few varint bytes.
std::uint64_t zigzag(std::int64_t valor)
{
    return (static_cast<std::uint64_t>(valor) << 1) ^ static_cast<std::uint64_t>(valor >> 63);
}

std::int64_t deszigzag(std::uint64_t valor)
{
    return static_cast<std::int64_t>(valor >> 1) ^ -static_cast<std::int64_t>(valor & 1);
}

} // namespace

void FilasCompactas::definir(std::vector<Almacen> almacenes)
{
    almacenes_ = std::move(almacenes);
    vaciar();
}

void FilasCompactas::vaciar()
{
    bloques_.clear();
    filas_.clear();
    filas_.shrink_to_fit();
    usadoUltimoBloque_ = 0;
    tamanoUltimoBloque_ = 0;
    desdeColumna_.assign(almacenes_.size(), 0);
    largoColumna_.assign(almacenes_.size(), 0);
    // One bit per column, rounded up to whole bytes: 10 columns take 2.
    mapa_.assign((almacenes_.size() + 7) / 8, 0);
}

void FilasCompactas::empezarFila()
{
    borrador_.clear();
    // Only the bitmap is cleared; desdeColumna_ and largoColumna_ keep old entries but are read
    // only for columns whose bit is set.
    std::fill(mapa_.begin(), mapa_.end(), 0);
    enOrden_ = true;
    ultimaColumna_ = -1;
}

void FilasCompactas::anotar(std::size_t columna, std::size_t desde)
{
    desdeColumna_[columna] = static_cast<std::uint32_t>(desde);
    largoColumna_[columna] = static_cast<std::uint32_t>(borrador_.size() - desde);
    mapa_[columna / 8] = static_cast<unsigned char>(mapa_[columna / 8] | (1u << (columna % 8)));
    // Stays true only while each column arrives after the previous one. A column given twice also
    // breaks it, and then only its last value is copied, since desdeColumna_ holds the latest
    // position.
    enOrden_ = enOrden_ && static_cast<long>(columna) > ultimaColumna_;
    ultimaColumna_ = static_cast<long>(columna);
}

void FilasCompactas::ponerEntero(std::size_t columna, std::int64_t valor)
{
    const std::size_t desde = borrador_.size();
    escribirVarint(borrador_, zigzag(valor));
    anotar(columna, desde);
}

void FilasCompactas::ponerDoble(std::size_t columna, double valor)
{
    const std::size_t desde = borrador_.size();
    unsigned char bytes[sizeof(double)];
    std::memcpy(bytes, &valor, sizeof bytes);
    borrador_.insert(borrador_.end(), bytes, bytes + sizeof bytes);
    anotar(columna, desde);
}

void FilasCompactas::ponerMomento(std::size_t columna, FechaHora valor)
{
    // Stored as the distance from kDiaCero through the integer path, so it is zigzag and varint
    // coded.
    ponerEntero(columna, (valor - FechaHora{kDiaCero}).count());
}

void FilasCompactas::ponerBytes(std::size_t columna, std::string_view bytes)
{
    const std::size_t desde = borrador_.size();
    escribirVarint(borrador_, bytes.size());
    borrador_.insert(borrador_.end(), bytes.begin(), bytes.end());
    anotar(columna, desde);
}

unsigned char *FilasCompactas::reservar(std::size_t bytes)
{
    // A row never spans blocks: when it does not fit, a new block of max(kTamanoBloque, bytes) is
    // started and the tail of the old block stays unused.
    if (bloques_.empty() || usadoUltimoBloque_ + bytes > tamanoUltimoBloque_) {
        tamanoUltimoBloque_ = std::max(kTamanoBloque, bytes);
        bloques_.push_back(std::make_unique_for_overwrite<unsigned char[]>(tamanoUltimoBloque_));
        usadoUltimoBloque_ = 0;
    }
    unsigned char *destino = bloques_.back().get() + usadoUltimoBloque_;
    usadoUltimoBloque_ += bytes;
    return destino;
}

void FilasCompactas::terminarFila(std::size_t reemplaza)
{
    const auto dada = [this](std::size_t c) { return (mapa_[c / 8] & (1u << (c % 8))) != 0; };
    std::size_t total = mapa_.size() + borrador_.size();
    // Out of order, borrador_ may hold overwritten values, so the size is summed from the recorded
    // lengths of the present columns only.
    if (!enOrden_) {
        total = mapa_.size();
        for (std::size_t c = 0; c < almacenes_.size(); ++c) {
            total += dada(c) ? largoColumna_[c] : 0;
        }
    }
    unsigned char *destino = reservar(total);
    // Block index in the high 32 bits, offset within the block in the low 32, as inicioFila splits
    // it again.
    const std::uint64_t posicion = (static_cast<std::uint64_t>(bloques_.size() - 1) << 32) |
                                   static_cast<std::uint64_t>(destino - bloques_.back().get());
    std::copy(mapa_.begin(), mapa_.end(), destino);
    if (enOrden_) {
        // The usual case: the values came in column order and are laid out already.
        std::copy(borrador_.begin(), borrador_.end(), destino + mapa_.size());
    } else {
        unsigned char *p = destino + mapa_.size();
        for (std::size_t c = 0; c < almacenes_.size(); ++c) {
            if (dada(c)) {
                std::memcpy(p, borrador_.data() + desdeColumna_[c], largoColumna_[c]);
                p += largoColumna_[c];
            }
        }
    }
    if (reemplaza == kNueva) {
        filas_.push_back(posicion);
    } else {
        // at() throws for a row that does not exist; the replaced row's old bytes stay in their
        // block.
        filas_.at(reemplaza) = posicion;
    }
}

const unsigned char *FilasCompactas::inicioFila(std::size_t fila) const
{
    // filas_.at throws std::out_of_range for a row past the end.
    const std::uint64_t posicion = filas_.at(fila);
    return bloques_[posicion >> 32].get() + (posicion & 0xFFFFFFFFu);
}

bool FilasCompactas::presente(std::size_t fila, std::size_t columna) const
{
    return (inicioFila(fila)[columna / 8] & (1u << (columna % 8))) != 0;
}

void FilasCompactas::leer(std::size_t fila, std::vector<Valor> &valores) const
{
    const unsigned char *mapa = inicioFila(fila);
    const unsigned char *p = mapa + (almacenes_.size() + 7) / 8;
    valores.resize(almacenes_.size());
    for (std::size_t c = 0; c < almacenes_.size(); ++c) {
        if ((mapa[c / 8] & (1u << (c % 8))) == 0) {
            valores[c] = Valor{};
            continue;
        }
        switch (almacenes_[c]) {
        case Almacen::Entero:
            valores[c] = deszigzag(leerVarint(p));
            break;
        case Almacen::Doble: {
            double doble;
            std::memcpy(&doble, p, sizeof doble);
            p += sizeof doble;
            valores[c] = doble;
            break;
        }
        case Almacen::Momento:
            // Inverse of ponerMomento: the stored count is read back as milliseconds after
            // kDiaCero.
            valores[c] = FechaHora{kDiaCero} + std::chrono::milliseconds{deszigzag(leerVarint(p))};
            break;
        case Almacen::Texto:
        case Almacen::Bytes: {
            const auto largo = static_cast<std::size_t>(leerVarint(p));
            const std::string_view bytes(reinterpret_cast<const char *>(p), largo);
            p += largo;
            if (almacenes_[c] == Almacen::Texto) {
                // Text columns hold Windows-1252 bytes and come back as UTF-8; Bytes columns keep
                // their bytes unchanged.
                valores[c] = desdeWindows1252(bytes);
            } else {
                valores[c] = Binario{std::string(bytes)};
            }
            break;
        }
        }
    }
}

} // namespace trivanta::paquete
