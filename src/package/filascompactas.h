#pragma once

#include "shell/valor.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace trivanta::paquete {

// How a column's values are kept in memory.
enum class Almacen : std::uint8_t
{
    Entero,
    Doble,
    Momento,
    Texto,
    Bytes
};

// The rows of a table packed into large blocks: a bitmap of the columns present, then each
// present value in column order (integers and moments as variable-length numbers, doubles as
// eight bytes, text as its single Windows-1252 bytes). A table costs about its size on disk.
class FilasCompactas
{
public:
    void definir(std::vector<Almacen> almacenes);
    void vaciar();
    std::size_t numeroColumnas() const { return almacenes_.size(); }
    std::size_t numeroFilas() const { return filas_.size(); }
    Almacen almacen(std::size_t columna) const { return almacenes_[columna]; }

    // Building a row: empezarFila, any poner* (a column not given is null), terminarFila.
    void empezarFila();
    void ponerEntero(std::size_t columna, std::int64_t valor);
    void ponerDoble(std::size_t columna, double valor);
    void ponerMomento(std::size_t columna, FechaHora valor);
    // Text (as Windows-1252 bytes) or bytes, as the column keeps them.
    void ponerBytes(std::size_t columna, std::string_view bytes);
    // Appends the row, or replaces row `reemplaza` when given.
    void terminarFila(std::size_t reemplaza = kNueva);

    static constexpr std::size_t kNueva = static_cast<std::size_t>(-1);

    bool presente(std::size_t fila, std::size_t columna) const;
    // The values of a row; text comes back as UTF-8.
    void leer(std::size_t fila, std::vector<Valor> &valores) const;

private:
    const unsigned char *inicioFila(std::size_t fila) const;
    void anotar(std::size_t columna, std::size_t desde);
    unsigned char *reservar(std::size_t bytes);

    std::vector<Almacen> almacenes_;
    std::vector<std::unique_ptr<unsigned char[]>> bloques_;
    std::size_t usadoUltimoBloque_ = 0;
    std::size_t tamanoUltimoBloque_ = 0;
    std::vector<std::uint64_t> filas_; // block << 32 | offset

    // The row being built: its values encoded in the order given, and where each one lies.
    std::vector<unsigned char> borrador_;
    std::vector<std::uint32_t> desdeColumna_;
    std::vector<std::uint32_t> largoColumna_;
    std::vector<unsigned char> mapa_;
    bool enOrden_ = true;
    long ultimaColumna_ = -1;
};

} // namespace trivanta::paquete
