#pragma once

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace trivanta::app {

// One transfer operation of the option list: its caption (also the entry's text) and what
// opens its window.
struct Operacion
{
    QString titulo;
    std::function<void(QWidget *padre)> abrir;
};

// One group of an option list: caption, picture number, entries in order.
struct GrupoOpciones
{
    QString titulo;
    int imagen;
    std::vector<QString> entradas;
};

// The two option lists as the main window shows them.
const std::vector<GrupoOpciones> &opcionesImportar();
const std::vector<GrupoOpciones> &opcionesExportar();

} // namespace trivanta::app
