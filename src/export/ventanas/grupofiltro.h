#pragma once

#include "export/rango.h"

#include <QGridLayout>
#include <QGroupBox>

#include <array>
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

// The group of a coded table: its lookups list the table's codes and names.
GrupoFiltro::Definicion definicionDeTabla(const char *titulo, const char *nombre,
                                          const char *textoTodos, const char *nombreTodos,
                                          const std::string &tabla);

// A window's groups, created in order and laid out in rows of `columnas`.
template <std::size_t N>
std::array<GrupoFiltro *, N>
colocarGrupos(const std::array<GrupoFiltro::Definicion, N> &definiciones,
              db::TDatosTraspasos &datos, QWidget *padre, QGridLayout &rejilla, int columnas)
{
    std::array<GrupoFiltro *, N> grupos{};
    for (std::size_t i = 0; i < N; ++i) {
        grupos[i] = new GrupoFiltro(definiciones[i], datos, padre);
        const int posicion = static_cast<int>(i);
        rejilla.addWidget(grupos[i], posicion / columnas, posicion % columnas);
    }
    return grupos;
}

template <std::size_t N> std::array<Rango, N> rangosDe(const std::array<GrupoFiltro *, N> &grupos)
{
    std::array<Rango, N> rangos;
    for (std::size_t i = 0; i < N; ++i) {
        rangos[i] = grupos[i]->rango();
    }
    return rangos;
}

} // namespace trivanta::exportacion
