/*
 * Maps each output column description of a statement to a data-packet field definition, keeping
 * the same order. Each definition gets the name, a required flag set when the column is not
 * nullable, and a packet type chosen from the Firebird SQL type and scale. Any type without a
 * mapping throws Error naming the column, so one unsupported column fails the whole list.
 */
#include "camposexportacion.h"

#include "shell/error.h"

#include <ibase.h>

namespace trivanta::exportacion {
namespace {

using paquete::TipoCampo;

// Digits of a scaled integer of each size, as a fixed-point column declares them.
int digitosDe(unsigned tipo)
{
    // SQL_INT64, and any other type passed in, gets 18.
    switch (tipo) {
    case SQL_SHORT:
        return 4;
    case SQL_LONG:
        return 9;
    default:
        return 18;
    }
}

} // namespace

std::vector<paquete::DefinicionCampo>
camposDePaquete(const std::vector<db::DescripcionCampo> &campos)
{
    std::vector<paquete::DefinicionCampo> definiciones;
    for (const auto &campo : campos) {
        paquete::DefinicionCampo definicion;
        definicion.nombre = campo.nombre;
        definicion.requerido = !campo.anulable;
        switch (campo.tipo) {
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64:
            // A negative scale marks a fixed-point column. For example, a SQL_LONG with scale -2
            // becomes Fixed with width 9 and 2 decimals.
            if (campo.escala < 0) {
                definicion.tipo = TipoCampo::Fixed;
                definicion.ancho = digitosDe(campo.tipo);
                definicion.decimales = -campo.escala;
            } else {
                definicion.tipo = campo.tipo == SQL_SHORT  ? TipoCampo::I2
                                  : campo.tipo == SQL_LONG ? TipoCampo::I4
                                                           : TipoCampo::I8;
            }
            break;
        case SQL_FLOAT:
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            // All floating-point types travel as R8.
            definicion.tipo = TipoCampo::R8;
            break;
        case SQL_TIMESTAMP:
            definicion.tipo = TipoCampo::DateTime;
            break;
        case SQL_TYPE_DATE:
            definicion.tipo = TipoCampo::Date;
            break;
        case SQL_TYPE_TIME:
            definicion.tipo = TipoCampo::Time;
            break;
        case SQL_TEXT:
        case SQL_VARYING:
            definicion.tipo = TipoCampo::String;
            // Character columns keep their declared length as the width.
            definicion.ancho = static_cast<int>(campo.longitud);
            break;
        case SQL_BLOB:
            definicion.tipo = TipoCampo::BinHex;
            // Blob subtype 1 is marked Text; every other subtype is marked Binary.
            definicion.subtipo = campo.subtipo == 1 ? "Text" : "Binary";
            break;
        case SQL_BOOLEAN:
            definicion.tipo = TipoCampo::Boolean;
            break;
        default:
            throw Error("La columna " + campo.nombre + " es de un tipo que no se puede exportar");
        }
        definiciones.push_back(std::move(definicion));
    }
    return definiciones;
}

} // namespace trivanta::exportacion
