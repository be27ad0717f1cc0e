/*
 * Wraps one Firebird statement. ponerSql rewrites the named parameters into positional ones and
 * indexes them by upper-case name. preparar compiles that text in dialect 1 and caches the input
 * and output metadata and the column names. ejecutar binds valoresParametros_ and either opens a
 * cursor or runs the statement once. Rows are decoded from the single buffer bufferSalida_ into
 * fila_, by siguiente for a cursor and by ejecutar for a statement with output columns. The
 * prepared handle is tied to the connection generation it was prepared under, so a new generation
 * forces a new preparation on the next run.
 */
#include "sentencia.h"

#include "db/conexion.h"
#include "db/mensajefirebird.h"
#include "db/transaccion.h"
#include "shell/codificacion.h"
#include "shell/error.h"
#include "shell/nombres.h"

#include <algorithm>

namespace trivanta::db {
Sentencia::Sentencia(Conexion &conexion, Transaccion &transaccion)
    : conexion_(conexion), transaccion_(transaccion)
{
}

Sentencia::~Sentencia() = default;

void Sentencia::ponerSql(std::string texto)
{
    // Dropping the old handle first means a statement prepared for the previous text can never run
    // with the new one, and preparada() is false until the next preparar.
    liberar();
    sql_ = std::move(texto);
    posicional_ = convertirParametrosNombrados(sql_);
    // Every position starts as a default Valor, so values set for the previous text do not carry
    // over.
    valoresParametros_.assign(posicional_.nombres.size(), Valor{});
    // An import sets every field of every record by name: the positions are looked up, not scanned.
    posicionesPorNombre_.clear();
    for (std::size_t i = 0; i < posicional_.nombres.size(); ++i) {
        // Example: "where A = :Id or B = :ID" gives nombres {"ID", "ID"} and the map entry "ID" ->
        // {0, 1}.
        posicionesPorNombre_[enMayusculas(posicional_.nombres[i])].push_back(i);
    }
}

bool Sentencia::preparada() const
{
    // A statement prepared under an earlier generation of the connection, or on a closed
    // connection, counts as unprepared even though sentencia_ still holds a handle.
    return static_cast<bool>(sentencia_) && generacionPreparada_ == conexion_.generacion() &&
           conexion_.abierta();
}

void Sentencia::preparar()
{
    if (preparada()) {
        return;
    }
    liberar();
    fb::Estado estado;
    // The length passed is that of the converted Windows-1252 bytes, not of posicional_.texto.
    const std::string texto = aWindows1252(posicional_.texto);
    // The argument 1 is the SQL dialect; metadata is prefetched so the describing calls below can
    // read it.
    Firebird::IStatement *nueva = conexion_.attachment()->prepare(
        &estado, transaccion_.handle(), static_cast<unsigned>(texto.size()), texto.c_str(), 1,
        Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    estado.comprobar();
    sentencia_.reiniciar(nueva);
    generacionPreparada_ = conexion_.generacion();

    tipo_ = sentencia_->getType(&estado);
    estado.comprobar();
    entrada_.reiniciar(sentencia_->getInputMetadata(&estado));
    estado.comprobar();
    salida_.reiniciar(sentencia_->getOutputMetadata(&estado));
    estado.comprobar();
    // One buffer sized to the whole output message is reused for every fetched row and for
    // procedure outputs.
    bufferSalida_.assign(salida_->getMessageLength(&estado), 0);
    const unsigned campos = salida_->getCount(&estado);
    estado.comprobar();
    nombresCampos_.clear();
    for (unsigned i = 0; i < campos; ++i) {
        const char *alias = salida_->getAlias(&estado, i);
        const char *campo = salida_->getField(&estado, i);
        estado.comprobar();
        // An empty alias falls back to the field name, so a column always has a name to be found
        // by.
        nombresCampos_.push_back(desdeWindows1252(*alias != '\0' ? alias : campo));
    }
}

void Sentencia::liberar()
{
    cerrar();
    sentencia_.reiniciar();
    entrada_.reiniciar();
    salida_.reiniciar();
    nombresCampos_.clear();
}

const std::vector<std::size_t> *Sentencia::posicionesParametro(std::string_view nombre) const
{
    const auto encontradas = posicionesPorNombre_.find(enMayusculas(nombre));
    return encontradas == posicionesPorNombre_.end() ? nullptr : &encontradas->second;
}

std::optional<std::size_t> Sentencia::posicionParametro(std::string_view nombre) const
{
    const auto *posiciones = posicionesParametro(nombre);
    // front() always has an element, because each map entry is created by a push_back.
    return posiciones == nullptr ? std::nullopt : std::optional<std::size_t>(posiciones->front());
}

bool Sentencia::tieneParametro(std::string_view nombre) const
{
    return posicionParametro(nombre).has_value();
}

void Sentencia::ponerParametro(std::string_view nombre, Valor valor)
{
    const auto *posiciones = posicionesParametro(nombre);
    if (posiciones == nullptr) {
        throw Error("La sentencia no tiene el parámetro " + std::string(nombre));
    }
    for (const std::size_t i : *posiciones) {
        // With the example above, setting "id" writes the same value into positions 0 and 1.
        valoresParametros_[i] = valor;
    }
}

const Valor &Sentencia::parametro(std::string_view nombre) const
{
    const auto posicion = posicionParametro(nombre);
    if (!posicion) {
        throw Error("La sentencia no tiene el parámetro " + std::string(nombre));
    }
    // Only the first position is read; ponerParametro keeps all positions of a name equal.
    return valoresParametros_[*posicion];
}

void Sentencia::ejecutar()
{
    // Closing any earlier cursor and clearing fila_ first keeps a row from the previous run from
    // being read as the result of this one.
    cerrar();
    fila_.clear();
    preparar();
    Firebird::ITransaction *transaccion = transaccion_.handle();
    MensajeEntrada entrada(conexion_.attachment(), transaccion, entrada_.get(), valoresParametros_);
    fb::Estado estado;
    // A SELECT only opens the cursor here; its rows come one at a time through siguiente.
    if (tipo_ == isc_info_sql_stmt_select || tipo_ == isc_info_sql_stmt_select_for_upd) {
        Firebird::IResultSet *cursor = sentencia_->openCursor(
            &estado, transaccion, entrada.metadatos(), entrada.datos(), salida_.get(), 0);
        estado.comprobar();
        cursor_.reiniciar(cursor);
        return;
    }
    // Output columns on a statement other than a SELECT, such as EXECUTE PROCEDURE, are returned
    // in the same execute call and read at once as the current row.
    const bool conSalida = !nombresCampos_.empty();
    sentencia_->execute(&estado, transaccion, entrada.metadatos(), entrada.datos(),
                        conSalida ? salida_.get() : nullptr,
                        conSalida ? bufferSalida_.data() : nullptr);
    estado.comprobar();
    if (conSalida) {
        leerFila();
    }
}

bool Sentencia::siguiente()
{
    if (!cursor_) {
        return false;
    }
    fb::Estado estado;
    const int resultado = cursor_->fetchNext(&estado, bufferSalida_.data());
    estado.comprobar();
    // Any result other than RESULT_OK ends the rows. The cursor is emptied, so later calls return
    // false straight away, while fila_ keeps the last row read.
    if (resultado != Firebird::IStatus::RESULT_OK) {
        cerrar();
        return false;
    }
    leerFila();
    return true;
}

void Sentencia::leerFila()
{
    fila_.clear();
    for (unsigned i = 0; i < nombresCampos_.size(); ++i) {
        fila_.push_back(leerCampo(conexion_.attachment(), transaccion_.handle(), salida_.get(), i,
                                  bufferSalida_.data()));
    }
}

void Sentencia::cerrar()
{
    // The cursor is closed on the server only while the connection is open and the transaction
    // active; otherwise it is only dropped locally.
    if (cursor_ && conexion_.abierta() && transaccion_.activa()) {
        fb::Estado estado;
        cursor_->close(&estado);
        // A cursor that fails to close is released all the same; its transaction decides.
        if (!estado.hayError()) {
            cursor_.soltar();
        }
    }
    cursor_.reiniciar();
}

std::vector<DescripcionCampo> Sentencia::describirCampos() const
{
    std::vector<DescripcionCampo> campos;
    if (!salida_) {
        return campos;
    }
    fb::Estado estado;
    for (unsigned i = 0; i < nombresCampos_.size(); ++i) {
        DescripcionCampo campo;
        campo.nombre = nombresCampos_[i];
        // Clearing bit 0 removes the null flag; for example, a nullable VARCHAR reported as 449
        // becomes 448.
        campo.tipo = salida_->getType(&estado, i) & ~1u;
        campo.longitud = salida_->getLength(&estado, i);
        campo.escala = salida_->getScale(&estado, i);
        campo.subtipo = salida_->getSubType(&estado, i);
        campo.anulable = salida_->isNullable(&estado, i) != 0;
        // A single check after the five calls covers the whole column.
        estado.comprobar();
        campos.push_back(std::move(campo));
    }
    return campos;
}

std::optional<std::size_t> Sentencia::indiceCampo(std::string_view nombre) const
{
    for (std::size_t i = 0; i < nombresCampos_.size(); ++i) {
        // When two columns share a name, the first one wins.
        if (mismoNombre(nombresCampos_[i], nombre)) {
            return i;
        }
    }
    return std::nullopt;
}

const Valor &Sentencia::campo(std::string_view nombre) const
{
    const auto indice = indiceCampo(nombre);
    // The error is also thrown when there is no current row, as after a SELECT is run but before
    // siguiente has read a row.
    if (!indice || *indice >= fila_.size()) {
        throw Error("No existe el campo " + std::string(nombre));
    }
    return fila_[*indice];
}

} // namespace trivanta::db
