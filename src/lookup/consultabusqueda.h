#pragma once

#include "lookup/sentenciabusqueda.h"
#include "shell/valor.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace trivanta::db {
class Conexion;
class Transaccion;
} // namespace trivanta::db

namespace trivanta::busqueda {

// Rows read for a lookup: the column names and the values.
struct Filas
{
    std::vector<std::string> columnas;
    std::vector<std::vector<Valor>> valores;
};

// The chosen row of a lookup (its "DataSetResultado"): every column of the statement.
struct FilaResultado
{
    std::vector<std::string> columnas;
    std::vector<Valor> valores;

    // Case-blind; throws Error for a column the statement does not have.
    const Valor &campo(const std::string &nombre) const;
};

using ParametrosSQL = std::map<std::string, Valor>;

// Runs a statement of a lookup on the connection's default transaction, without committing.
// Throws ErrorBaseDatos.
Filas leerFilas(db::Conexion &conexion, db::Transaccion &transaccion, const std::string &sql,
                const ParametrosSQL &parametros);

enum class Posicion
{
    Texto,
    Primera,
    Ultima
};

// Looks a code up without the search window: the first row whose code starts with the text,
// whatever its case (or the first or last row of the list). Empty when none does.
std::optional<FilaResultado> BuscarCodigo(db::Conexion &conexion, db::Transaccion &transaccion,
                                          const SentenciaBusqueda &sentencia,
                                          const ParametrosSQL &parametros, const std::string &texto,
                                          Posicion posicion = Posicion::Texto);

// Whether a value shown as text starts with the text typed, ignoring case.
bool empiezaPor(const Valor &valor, const std::string &texto);

} // namespace trivanta::busqueda
