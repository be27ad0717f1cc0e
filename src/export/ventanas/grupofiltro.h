#pragma once

#include "export/rango.h"

#include <QGroupBox>

#include <string>
#include <vector>

class QCheckBox;

namespace trivanta::db {
class TDatosTraspasos;
}
namespace trivanta::busqueda {
class TktDBEditLookup;
}

namespace trivanta::exportacion {

// One filter entity of an export window: its "Todas"/"Todos" box and its From and To lookup
// fields. The box checked disables and empties the fields; a From code is copied to To.
class GrupoFiltro : public QGroupBox
{
    Q_OBJECT

public:
    struct Definicion
    {
        QString titulo;      // the group's caption
        QString nombre;      // the first part of the fields' names ("Actividades" + "Desde")
        QString textoTodos;  // "Todas" or "Todos"
        QString nombreTodos; // the box's name ("ActividadesTodas")
        std::vector<std::string> sql;
        std::vector<std::string> formatoDesde;
        std::vector<std::string> formatoHasta;
    };

    GrupoFiltro(const Definicion &definicion, db::TDatosTraspasos &datos, QWidget *padre = nullptr);

    Rango rango() const;

    QCheckBox *Todos;
    busqueda::TktDBEditLookup *Desde;
    busqueda::TktDBEditLookup *Hasta;
};

// The statement of the lookups of a coded table: "SELECT CODIGO,", "NOMBRE", "FROM " + tabla.
std::vector<std::string> sqlCodigoNombre(const std::string &tabla);

} // namespace trivanta::exportacion
