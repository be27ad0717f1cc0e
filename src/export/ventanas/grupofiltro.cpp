#include "grupofiltro.h"

#include "lookup/tktdbeditlookup.h"
#include "shell/ventanas/marcartodos.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace trivanta::exportacion {

// Both lookups of a coded table list its CODIGO and NOMBRE with the same format. Callers change
// sql or the formats afterwards when the table needs something else.
GrupoFiltro::Definicion definicionDeTabla(const char *titulo, const char *nombre,
                                          const char *textoTodos, const char *nombreTodos,
                                          const std::string &tabla)
{
    const std::vector<std::string> formato = {"CODIGO@4@Código", "NOMBRE@35@Nombre"};
    return {QString::fromUtf8(titulo),
            QString::fromUtf8(nombre),
            QString::fromUtf8(textoTodos),
            QString::fromUtf8(nombreTodos),
            {"SELECT CODIGO,", "               NOMBRE", "FROM " + tabla},
            formato,
            formato};
}

GrupoFiltro::GrupoFiltro(const Definicion &definicion, db::TDatosTraspasos &datos, QWidget *padre)
    : QGroupBox(definicion.titulo, padre), Todos(new QCheckBox(definicion.textoTodos, this)),
      Desde(new busqueda::TktDBEditLookup(this)), Hasta(new busqueda::TktDBEditLookup(this))
{
    setObjectName(definicion.nombre);
    Todos->setObjectName(definicion.nombreTodos);
    // Field names are built from the definition's nombre, e.g. "ActividadesDesde" and
    // "ActividadesHasta".
    Desde->setObjectName(definicion.nombre + QStringLiteral("Desde"));
    Hasta->setObjectName(definicion.nombre + QStringLiteral("Hasta"));
    auto *etiquetaDesde = new QLabel(QStringLiteral("Desde"), this);
    auto *etiquetaHasta = new QLabel(QStringLiteral("Hasta"), this);
    // Both lookups get the same database and query, each with its own label and its own format.
    for (auto [campo, etiqueta, formato] :
         {std::tuple{Desde, etiquetaDesde, &definicion.formatoDesde},
          std::tuple{Hasta, etiquetaHasta, &definicion.formatoHasta}}) {
        campo->ponerDataBase(&datos);
        campo->ponerSQL(definicion.sql);
        campo->ponerFormatoCampos(*formato);
        campo->ponerEtiquetas(etiqueta);
    }
    auto *disposicion = new QGridLayout(this);
    disposicion->addWidget(Todos, 0, 0, 1, 2);
    disposicion->addWidget(etiquetaDesde, 1, 0);
    disposicion->addWidget(Desde, 1, 1);
    disposicion->addWidget(etiquetaHasta, 2, 0);
    disposicion->addWidget(Hasta, 2, 1);

    // clicked fires only on user action, not on setChecked. That is why the constructor calls
    // MarcarTodos itself below.
    connect(Todos, &QCheckBox::clicked, this,
            [this] { ventanas::MarcarTodos(Todos, Desde, Hasta); });
    // Every edit of From overwrites To, so a single code becomes a one-code range unless To is
    // changed afterwards.
    connect(Desde->editor(), &QLineEdit::textChanged, this,
            [this](const QString &texto) { Hasta->ponerTexto(texto); });
    Todos->setChecked(true);
    ventanas::MarcarTodos(Todos, Desde, Hasta);
}

Rango GrupoFiltro::rango() const
{
    // Reads the controls at call time. An unchecked box with both fields empty yields a Rango that
    // is not active.
    return Rango{Todos->isChecked(), Desde->texto().toStdString(), Hasta->texto().toStdString()};
}

} // namespace trivanta::exportacion
