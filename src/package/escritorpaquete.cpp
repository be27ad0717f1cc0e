/*
 * Streams a table into the data-packet XML form. The constructor writes the prolog and one FIELD
 * per column, escribirFila appends one ROW element per call, and terminar closes the document and
 * puts the temporary file in place of the destination. Text gathers in buffer_ and goes to disk
 * whenever it passes kVolcado bytes, so memory does not grow with the table.
 */
#include "escritorpaquete.h"

#include "package/formatovalor.h"
#include "shell/error.h"

#include <cerrno>
#include <cstring>

namespace trivanta::paquete {
namespace {

constexpr std::size_t kVolcado = 1 << 20;

// Names with blanks or ! # $ % ( ) * ? travel with those characters as "_" and keep their
// real form in "fieldname".
std::string nombreAtributo(const std::string &nombre)
{
    std::string atributo = nombre;
    for (char &c : atributo) {
        if (std::strchr(" !#$%()*?", c) != nullptr) {
            c = '_';
        }
    }
    return atributo;
}

} // namespace

EscritorPaquete::EscritorPaquete(std::filesystem::path destino, std::vector<DefinicionCampo> campos)
    : destino_(std::move(destino)), temporal_(destino_), campos_(std::move(campos))
{
    // The temporary file already exists here; if the open fails, fallo throws from the constructor
    // and the fully built temporal_ member removes the file.
    fichero_.reset(std::fopen(temporal_.ruta().c_str(), "wb"));
    if (!fichero_) {
        fallo(std::strerror(errno));
    }
    buffer_.reserve(kVolcado + (1 << 16));
    buffer_ +=
        "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>";
    for (const auto &campo : campos_) {
        atributos_.push_back(nombreAtributo(campo.nombre));
        buffer_ += "<FIELD attrname=\"";
        anyadirTextoEscapado(buffer_, atributos_.back());
        buffer_ += '"';
        // fieldname is added only when nombreAtributo changed something: "PRECIO (IVA)" travels as
        // attrname "PRECIO__IVA_" with fieldname "PRECIO (IVA)".
        if (atributos_.back() != campo.nombre) {
            buffer_ += " fieldname=\"";
            anyadirTextoEscapado(buffer_, campo.nombre);
            buffer_ += '"';
        }
        buffer_ += " fieldtype=\"";
        buffer_ += palabraTipo(campo.tipo);
        buffer_ += '"';
        if (campo.ancho > 0) {
            buffer_ += " WIDTH=\"" + std::to_string(campo.ancho) + '"';
        }
        if (campo.tipo == TipoCampo::Fixed) {
            buffer_ += " DECIMALS=\"" + std::to_string(campo.decimales) + '"';
        }
        if (campo.tipo == TipoCampo::BinHex) {
            buffer_ += " SUBTYPE=\"" +
                       (campo.subtipo.empty() ? std::string("Binary") : campo.subtipo) + '"';
        }
        if (campo.requerido) {
            buffer_ += " required=\"true\"";
        }
        buffer_ += "/>";
    }
    buffer_ += "</FIELDS><PARAMS/></METADATA><ROWDATA>";
}

void EscritorPaquete::escribirFila(std::span<const Valor> valores)
{
    // Counted before writing, so the row named in an error message is 1-based.
    ++filas_;
    buffer_ += "<ROW";
    for (std::size_t c = 0; c < campos_.size() && c < valores.size(); ++c) {
        // A null value leaves its attribute out of the ROW; columns beyond the shorter of the two
        // lists are not written either.
        if (esNulo(valores[c])) {
            continue;
        }
        buffer_ += ' ';
        buffer_ += atributos_[c];
        buffer_ += "=\"";
        try {
            anyadirValor(buffer_, valores[c], campos_[c]);
        } catch (Error &error) {
            error.anyadirContexto("Fila " + std::to_string(filas_) + ", campo " +
                                  campos_[c].nombre);
            throw;
        }
        buffer_ += '"';
    }
    buffer_ += "/>";
    if (buffer_.size() >= kVolcado) {
        volcar();
    }
}

void EscritorPaquete::volcar()
{
    if (!buffer_.empty() &&
        std::fwrite(buffer_.data(), 1, buffer_.size(), fichero_.get()) != buffer_.size()) {
        fallo(std::strerror(errno));
    }
    buffer_.clear();
}

void EscritorPaquete::terminar()
{
    buffer_ += "</ROWDATA></DATAPACKET>";
    volcar();
    if (std::fflush(fichero_.get()) != 0) {
        fallo(std::strerror(errno));
    }
    // release() hands the handle over first, so the deleter does not close it a second time even
    // when fclose fails.
    if (std::fclose(fichero_.release()) != 0) {
        fallo(std::strerror(errno));
    }
    temporal_.colocar();
}

void EscritorPaquete::fallo(const std::string &motivo)
{
    throw Error("No se pudo escribir el fichero " + destino_.string() + ": " + motivo);
}

} // namespace trivanta::paquete
