#pragma once

#include "db/firebird.h"
#include "db/parametrosnombrados.h"
#include "shell/valor.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace trivanta::db {

class Conexion;
class Transaccion;

// What the server says of one output column.
struct DescripcionCampo
{
    std::string nombre;
    unsigned tipo = 0;     // SQL_* of the client library, without the null bit
    unsigned longitud = 0; // bytes (characters for the single-byte character sets)
    int escala = 0;
    int subtipo = 0;
    bool anulable = true;
};

// One SQL statement in dialect 1 with ":Nombre" parameters, run on a transaction of the
// connection. A SELECT is read row by row with siguiente(); an EXECUTE PROCEDURE leaves its
// output parameters as the current row.
class Sentencia
{
public:
    Sentencia(Conexion &conexion, Transaccion &transaccion);
    ~Sentencia();
    Sentencia(const Sentencia &) = delete;
    Sentencia &operator=(const Sentencia &) = delete;

    Conexion &conexion() const { return conexion_; }
    Transaccion &transaccion() const { return transaccion_; }

    // A new text unprepares the statement and forgets the parameter values.
    void ponerSql(std::string texto);
    const std::string &sql() const { return sql_; }

    // Prepares unless already prepared on the current attachment.
    void preparar();
    void liberar();
    bool preparada() const;

    bool tieneParametro(std::string_view nombre) const;
    // Sets every occurrence of the name (case-blind). Throws Error for an unknown name.
    void ponerParametro(std::string_view nombre, Valor valor);
    const Valor &parametro(std::string_view nombre) const;

    // Starts the transaction when needed, prepares, runs.
    void ejecutar();
    // Next row of a SELECT; false after the last one.
    bool siguiente();
    void cerrar();

    std::size_t numeroCampos() const { return nombresCampos_.size(); }
    const std::vector<std::string> &nombresCampos() const { return nombresCampos_; }
    // The output columns as described when the statement was prepared.
    std::vector<DescripcionCampo> describirCampos() const;
    std::optional<std::size_t> indiceCampo(std::string_view nombre) const;
    const std::vector<Valor> &fila() const { return fila_; }
    // Throws Error when the statement has no such column.
    const Valor &campo(std::string_view nombre) const;

private:
    std::optional<std::size_t> posicionParametro(std::string_view nombre) const;
    const std::vector<std::size_t> *posicionesParametro(std::string_view nombre) const;
    void leerFila();

    Conexion &conexion_;
    Transaccion &transaccion_;
    std::string sql_;
    SqlPosicional posicional_;
    std::unordered_map<std::string, std::vector<std::size_t>> posicionesPorNombre_;
    std::vector<Valor> valoresParametros_;

    fb::Propio<Firebird::IStatement> sentencia_;
    unsigned generacionPreparada_ = 0;
    unsigned tipo_ = 0;
    fb::Propio<Firebird::IMessageMetadata> entrada_;
    fb::Propio<Firebird::IMessageMetadata> salida_;
    fb::Propio<Firebird::IResultSet> cursor_;
    std::vector<unsigned char> bufferSalida_;
    std::vector<std::string> nombresCampos_;
    std::vector<Valor> fila_;
};

} // namespace trivanta::db
