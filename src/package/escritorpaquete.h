#pragma once

#include "package/definicioncampo.h"
#include "package/ficherotemporal.h"
#include "shell/valor.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace trivanta::paquete {

// Writes a data-packet file row by row, without holding the table: a temporary file in the
// same folder takes the bytes and replaces the destination only when terminar() succeeds.
class EscritorPaquete
{
public:
    // Writes the prolog and the metadata. Throws Error when the file cannot be created.
    EscritorPaquete(std::filesystem::path destino, std::vector<DefinicionCampo> campos);
    // Without terminar() the temporary file is removed and the destination left as it was.
    ~EscritorPaquete() = default;
    EscritorPaquete(const EscritorPaquete &) = delete;
    EscritorPaquete &operator=(const EscritorPaquete &) = delete;

    // One value per column, null for an absent attribute. Throws Error naming the row and
    // the column when a value cannot be written in its column's form.
    void escribirFila(std::span<const Valor> valores);
    void terminar();

private:
    struct CerrarFichero
    {
        void operator()(std::FILE *fichero) const { std::fclose(fichero); }
    };

    void volcar();
    [[noreturn]] void fallo(const std::string &motivo);

    std::filesystem::path destino_;
    FicheroTemporal temporal_;
    std::vector<DefinicionCampo> campos_;
    std::vector<std::string> atributos_;
    std::unique_ptr<std::FILE, CerrarFichero> fichero_;
    std::string buffer_;
    std::size_t filas_ = 0;
};

} // namespace trivanta::paquete
