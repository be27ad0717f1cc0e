/*
 * Calls a stored procedure by name with named parameters. leerDeclaracion reads the procedure's
 * parameters from the system table and splits them into inputs and outputs. It builds the EXECUTE
 * PROCEDURE text with one placeholder per input and gives every declared name an entry in
 * valores_. asegurarPreparada reads the declaration when needed, rejects any stored name the
 * procedure lacks, and prepares llamada_. Ejecutar binds the inputs from valores_, runs the call,
 * commits retaining, and copies the outputs back into valores_, where parametro finds them.
 */
#include "tktibstoredproc.h"

#include "db/transaccion.h"
#include "shell/error.h"
#include "shell/nombres.h"

#include <algorithm>

namespace trivanta::db {
namespace {

// Parameter names come back blank-padded from the system table, so every space is removed before
// they serve as keys.
std::string sinBlancos(std::string texto)
{
    std::erase(texto, ' ');
    return texto;
}

} // namespace

TktIBStoredProc::TktIBStoredProc(Conexion &conexion, Transaccion &transaccion,
                                 std::string procedimiento)
    : conexion_(conexion), transaccion_(transaccion), procedimiento_(enMayusculas(procedimiento)),
      llamada_(conexion, transaccion)
{
}

void TktIBStoredProc::ponerParametro(std::string_view nombre, Valor valor)
{
    // Names are stored upper-cased, so "cliente" and "CLIENTE" set the same entry; a later set
    // overwrites an earlier one.
    valores_[enMayusculas(nombre)] = std::move(valor);
}

const Valor &TktIBStoredProc::parametro(std::string_view nombre) const
{
    const auto encontrado = valores_.find(enMayusculas(nombre));
    if (encontrado == valores_.end()) {
        throw Error("El procedimiento " + procedimiento_ + " no tiene el parámetro " +
                    std::string(nombre));
    }
    return encontrado->second;
}

void TktIBStoredProc::leerDeclaracion()
{
    Sentencia declaracion(conexion_, transaccion_);
    declaracion.ponerSql("SELECT RDB$PARAMETER_NAME, RDB$PARAMETER_TYPE "
                         "FROM RDB$PROCEDURE_PARAMETERS "
                         "WHERE RDB$PROCEDURE_NAME = :Procedimiento "
                         "ORDER BY RDB$PARAMETER_TYPE, RDB$PARAMETER_NUMBER");
    declaracion.ponerParametro("Procedimiento", procedimiento_);
    declaracion.ejecutar();
    entradas_.clear();
    salidas_.clear();
    while (declaracion.siguiente()) {
        // Sorting by type and then number puts the inputs (type 0) first, in declaration order,
        // which is the order of the placeholders; any other type counts as an output.
        std::string nombre = sinBlancos(aTexto(declaracion.campo("RDB$PARAMETER_NAME")));
        (aEntero(declaracion.campo("RDB$PARAMETER_TYPE")) == 0 ? entradas_ : salidas_)
            .push_back(std::move(nombre));
    }
    std::string llamada = "EXECUTE PROCEDURE " + procedimiento_;
    if (!entradas_.empty()) {
        llamada += " (";
        for (std::size_t i = 0; i < entradas_.size(); ++i) {
            llamada += (i == 0 ? ":" : ", :") + entradas_[i];
        }
        llamada += ")";
    }
    llamada_.ponerSql(llamada);
    for (const auto &nombre : entradas_) {
        // try_emplace keeps values set before the declaration was read; only names not yet present
        // get a default Valor, which is what an unset input is sent as.
        valores_.try_emplace(nombre);
    }
    for (const auto &nombre : salidas_) {
        valores_.try_emplace(nombre);
    }
    declaracionLeida_ = true;
}

void TktIBStoredProc::Preparar()
{
    if (transaccion_.activa()) {
        transaccion_.commitRetaining();
    }
    asegurarPreparada();
}

void TktIBStoredProc::asegurarPreparada()
{
    // When the call is not prepared, the declaration is read again, which rebuilds the call text
    // and both lists.
    if (!declaracionLeida_ || !llamada_.preparada()) {
        leerDeclaracion();
    }
    // Any name set with ponerParametro that is neither an input nor an output stops preparation
    // with an Error.
    for (const auto &[nombre, valor] : valores_) {
        if (std::ranges::find(entradas_, nombre) == entradas_.end() &&
            std::ranges::find(salidas_, nombre) == salidas_.end()) {
            throw Error("El procedimiento " + procedimiento_ + " no tiene el parámetro " + nombre);
        }
    }
    llamada_.preparar();
}

void TktIBStoredProc::Ejecutar()
{
    asegurarPreparada();
    for (const auto &entrada : entradas_) {
        llamada_.ponerParametro(entrada, valores_[entrada]);
    }
    llamada_.ejecutar();
    if (transaccion_.activa()) {
        transaccion_.commitRetaining();
    }
    for (const auto &salida : salidas_) {
        // Each output replaces its entry in valores_, so parametro returns the values of this run.
        valores_[salida] = llamada_.campo(salida);
    }
}

} // namespace trivanta::db
