#pragma once

#include "package/definicioncampo.h"
#include "package/filascompactas.h"
#include "shell/valor.h"

#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace trivanta::paquete {

// The in-memory table that a data-packet file is loaded into and saved from: field
// definitions, rows, a current record, and an optional index that sets the visiting order.
class ConjuntoDatos
{
public:
    // Sets the columns and empties the rows.
    void definirCampos(std::vector<DefinicionCampo> campos);
    const std::vector<DefinicionCampo> &campos() const { return campos_; }
    // Case-blind, as the format's readers look names up.
    std::optional<std::size_t> indiceCampo(std::string_view nombre) const;

    // Appends a record; throws Error when a value does not fit its column.
    void anyadirFila(std::span<const Valor> valores);
    // Drops the records, keeps the columns.
    void vaciar();
    std::size_t numeroRegistros() const { return filas_.numeroFilas(); }

    // Visiting order: by the fields named ("ALBARANVENTA;NUMEROLINEA"), records with equal keys
    // in their stored order; an empty text restores the stored order. Throws Error for an
    // unknown field. The current record goes to the first.
    void ponerIndice(std::string_view campos);
    void primero();
    void siguiente();
    bool eof() const { return actual_ >= filas_.numeroFilas(); }
    std::size_t registroActual() const { return actual_; }

    // Values of the current record (throws Error at the end or for an unknown field).
    const Valor &valor(std::size_t campo) const;
    const Valor &valor(std::string_view campo) const;
    const std::vector<Valor> &registro() const;
    void ponerValor(std::size_t campo, Valor valor);

    // Save writes the data-packet form through a temporary file; load replaces the contents
    // only when the whole file was read. Both throw Error naming the file.
    void guardar(const std::filesystem::path &fichero) const;
    void cargar(const std::filesystem::path &fichero);

private:
    friend class LectorPaquete;

    std::size_t filaFisica(std::size_t registro) const;
    std::size_t columna(std::string_view campo) const;
    void codificar(std::span<const Valor> valores, std::size_t reemplaza);

    std::vector<DefinicionCampo> campos_;
    FilasCompactas filas_;
    std::vector<std::uint32_t> orden_; // empty: stored order
    std::size_t actual_ = 0;
    mutable std::vector<Valor> cache_;
    mutable std::size_t filaCache_ = FilasCompactas::kNueva;
};

// Where the reader finds a table's file in a folder, whatever the case of its ".xml".
std::optional<std::filesystem::path> buscarFicheroTabla(const std::filesystem::path &carpeta,
                                                        std::string_view tabla);

Almacen almacenDe(const DefinicionCampo &campo);

} // namespace trivanta::paquete
