#pragma once

#include "lookup/opcionesbusqueda.h"

#include <string>
#include <vector>

namespace trivanta::busqueda {

// The three ways the search window looks: the code as a prefix, the name as a prefix, any part
// of the name.
enum class ModoBusqueda
{
    Codigo = 0,
    Nombre = 1,
    Scan = 2
};

// The statement of a lookup field taken apart: its code column (first after SELECT), its name
// column (second line), its table and alias, and the WHERE, GROUP and ORDER it already has;
// and the statements built from it. Every typed text enters only as a safely quoted literal.
class SentenciaBusqueda
{
public:
    SentenciaBusqueda(std::vector<std::string> lineas, OpcionesBusqueda opciones,
                      int valorGrupoEmpresas);

    const std::string &columnaCodigo() const { return codigo_; }
    const std::string &columnaNombre() const { return nombre_; }
    const std::string &tabla() const { return tabla_; }
    const std::string &alias() const { return alias_; }

    // The statement that looks a code up: rows whose code starts with the text, whatever its case.
    std::string buscarCodigo(const std::string &texto) const;
    // The list of the search window in a mode. With a column, the search runs on it instead of
    // the code or name column (any later title of "Otras Búsquedas por Scan").
    std::string lista(ModoBusqueda modo, const std::string &texto,
                      const std::string &columna = {}) const;
    // "Select count(*) as contador " and the list from its FROM on, without order.
    std::string cuenta(ModoBusqueda modo, const std::string &texto,
                       const std::string &columna = {}) const;
    // The list ordered by a column instead.
    std::string ordenada(ModoBusqueda modo, const std::string &texto, const std::string &columna,
                         bool ascendente) const;

private:
    std::string condicion(const std::string &columna, const std::string &patron) const;
    std::string cuerpo(bool distinto) const;
    std::string listaSinOrden(ModoBusqueda modo, const std::string &texto,
                              const std::string &columna) const;

    std::vector<std::string> lineas_; // without the GROUP and ORDER lines
    OpcionesBusqueda opciones_;
    int valorGrupoEmpresas_;
    std::string codigo_;
    std::string nombre_;
    std::string tabla_;
    std::string alias_;
    std::string grupo_;
    std::string orden_;
    bool tieneWhere_ = false;
    bool deCompras_ = false;
};

// Upper and lower case as the database's Western character set has them (ñ and Ñ, á and Á).
std::string mayusculasLatinas(const std::string &utf8);
std::string minusculasLatinas(const std::string &utf8);

} // namespace trivanta::busqueda
