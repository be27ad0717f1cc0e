#pragma once

#include "db/sentencia.h"
#include "shell/mensajes.h"

#include <functional>
#include <string>
#include <vector>

namespace trivanta::db {

// A buffered query over the connection. Opening it first commits, retaining the context, the
// pending work of its transaction: every open during an import makes the records written so
// far permanent.
class TktIBQuery
{
public:
    TktIBQuery(Conexion &conexion, Transaccion &transaccion, shell::Mensajes &mensajes);
    ~TktIBQuery();
    TktIBQuery(const TktIBQuery &) = delete;
    TktIBQuery &operator=(const TktIBQuery &) = delete;

    // The statement as lines; they are joined with line breaks.
    void ponerSql(const std::vector<std::string> &lineas);
    const std::string &sql() const { return sentencia_.sql(); }

    bool tieneParametro(std::string_view nombre) const { return sentencia_.tieneParametro(nombre); }
    void ponerParametro(std::string_view nombre, Valor valor);
    const Valor &parametro(std::string_view nombre) const;

    // Prepares unless already prepared.
    void Preparar();
    void Abrir();
    void Cerrar();
    // A query left open on an earlier connection counts as closed.
    bool activa() const;

    // Called after preparing and before running, to set parameters.
    std::function<void()> antesDeAbrir;

    const std::vector<std::string> &nombresCampos() const { return sentencia_.nombresCampos(); }
    const std::vector<std::vector<Valor>> &filas() const { return filas_; }
    bool eof() const { return filaActual_ >= filas_.size(); }
    // Moves to the first row whose column equals the value; false (and no move) when none does.
    bool localizar(std::string_view campo, const Valor &valor);
    // Throws Error when there is no current row or no such column.
    const Valor &campo(std::string_view nombre) const;

private:
    std::size_t indiceCampo(std::string_view nombre) const;

    Sentencia sentencia_;
    shell::Mensajes &mensajes_;
    std::vector<std::vector<Valor>> filas_;
    std::size_t filaActual_ = 0;
    bool activa_ = false;
    unsigned generacion_ = 0;
};

} // namespace trivanta::db
