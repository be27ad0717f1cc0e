#pragma once

#include "db/sentencia.h"

#include <map>
#include <string>
#include <vector>

namespace trivanta::db {

// A call of a stored procedure of the target database by name. The parameters are read from
// the procedure's declaration; inputs are set by name before Preparar, outputs read by name
// after Ejecutar. Unset inputs go as NULL.
class TktIBStoredProc
{
public:
    TktIBStoredProc(Conexion &conexion, Transaccion &transaccion, std::string procedimiento);

    const std::string &procedimiento() const { return procedimiento_; }

    void ponerParametro(std::string_view nombre, Valor valor);
    // An input as set, or an output of the last Ejecutar. Throws Error for an unknown name.
    const Valor &parametro(std::string_view nombre) const;

    // Commits, retaining the context, the pending work of the transaction; then prepares.
    // Throws Error when an input set by name is not a parameter of the procedure.
    void Preparar();
    // Runs the procedure and commits retaining; a failure propagates.
    void Ejecutar();

private:
    void leerDeclaracion();
    void asegurarPreparada();

    Conexion &conexion_;
    Transaccion &transaccion_;
    std::string procedimiento_;
    Sentencia llamada_;
    std::vector<std::string> entradas_;
    std::vector<std::string> salidas_;
    bool declaracionLeida_ = false;
    std::map<std::string, Valor> valores_;
};

} // namespace trivanta::db
