/*
 * Builds a comma list of a table's column names, read from the catalogue in field order. It leaves
 * out blob, memo, observation and system domains, a few named column prefixes, IBAN_COMPLETO and,
 * unless asked, columns containing OFERTA. Each item takes one of three forms, "COL=:COL",
 * "TABLA.COL" or a ":COL" marker, and in the marker form the first place holds a generator call.
 */
#include "tdatostraspasos.h"

#include "db/parametrosnombrados.h"

#include <vector>

namespace trivanta::db {
namespace {

// One item of a comma list as the list's reader expects it: quoted when it holds a blank, a
// comma or a double quote (only the generator call does).
std::string elementoDeLista(const std::string &elemento)
{
    if (elemento.find_first_of(" ,\"") == std::string::npos) {
        return elemento;
    }
    return literalSql(elemento);
}

std::string llamadaGenerador(const std::string &tabla)
{
    // "ARTICULOS" gives "GEN_ID(GENIDARTICULOS, 1)", while HISTORICOCABECERASTICKET uses a
    // generator whose name does not follow that pattern.
    const std::string generador =
        tabla == "HISTORICOCABECERASTICKET" ? "GENIDHISTORICOTICKET" : "GENID" + tabla;
    return "GEN_ID(" + generador + ", 1)";
}

} // namespace

std::string TDatosTraspasos::ObtenerCamposTabla(const std::string &tabla, bool modoParametros,
                                                bool modoAsignacion, bool incluirOfertas)
{
    TktIBQuery consulta(IBDBQuelmarSQL, IBTransactionQMSQL, mensajes_);
    // In dialect 1, double quotes delimit string literals, which is why the patterns and
    // literalSql use them.
    std::vector<std::string> lineas = {"SELECT RDB$FIELD_NAME FROM RDB$RELATION_FIELDS",
                                       "WHERE (RDB$RELATION_NAME = " + literalSql(tabla) + ")",
                                       "AND (RDB$FIELD_SOURCE NOT LIKE \"TKTBLOB%\")",
                                       "AND (RDB$FIELD_SOURCE NOT LIKE \"TKTOBSERVACIONES%\")",
                                       "AND (RDB$FIELD_SOURCE NOT LIKE \"TKTMEMO%\")",
                                       "AND (RDB$FIELD_SOURCE NOT LIKE \"RDB$%\")",
                                       "AND (RDB$FIELD_NAME NOT LIKE \"USUARIO%\")",
                                       "AND (RDB$FIELD_NAME NOT LIKE \"FORMATO_PRODUCTO%\")",
                                       "AND (RDB$FIELD_NAME NOT LIKE \"FECHAMODIFICACION%\")"};
    if (!incluirOfertas) {
        lineas.emplace_back("AND (RDB$FIELD_NAME NOT LIKE \"%OFERTA%\")");
    }
    lineas.emplace_back("ORDER BY RDB$FIELD_POSITION;");
    consulta.ponerSql(lineas);
    consulta.Abrir();
    std::vector<std::string> columnas;
    for (const auto &fila : consulta.filas()) {
        // Catalogue names come padded with blanks to their fixed width.
        std::string nombre = aTexto(fila.front());
        std::erase(nombre, ' ');
        if (nombre != "IBAN_COMPLETO") {
            columnas.push_back(std::move(nombre));
        }
    }
    consulta.Cerrar();

    std::string lista;
    for (std::size_t i = 0; i < columnas.size(); ++i) {
        const std::string &columna = columnas[i];
        std::string elemento;
        // modoAsignacion takes precedence over modoParametros, and with both false the names are
        // qualified by the table.
        if (modoAsignacion) {
            elemento = columna + "=:" + columna;
        } else if (!modoParametros) {
            elemento = tabla + "." + columna;
        } else if (i == 0 && tabla != "INTERVALOSTARIFASARTICULOS") {
            elemento = llamadaGenerador(tabla);
        } else {
            elemento = ":" + columna;
        }
        if (i > 0) {
            lista += ',';
        }
        lista += elementoDeLista(elemento);
    }
    // With no columns, the result is an empty string.
    return lista;
}

} // namespace trivanta::db
