/*
 * Lets a check box switch a pair of lookup fields off and on together: MarcarTodos reads the box's
 * state, colours its text, and hands that state to HabilitarBusqueda for each field, which enables
 * or disables that one field and restyles its editor.
 */
#include "marcartodos.h"

#include "lookup/tktdbeditlookup.h"

#include <QCheckBox>
#include <QLineEdit>

namespace trivanta::ventanas {

void HabilitarBusqueda(busqueda::TktDBEditLookup *campo, bool deshabilitar)
{
    if (campo == nullptr) {
        return;
    }
    campo->setEnabled(!deshabilitar);
    // Disabling drops the white style sheet and the background fill and clears the text, so a
    // disabled field keeps no earlier value.
    if (deshabilitar) {
        campo->editor()->setStyleSheet(QString());
        campo->editor()->setAutoFillBackground(false);
        campo->ponerTexto(QString());
    } else {
        campo->editor()->setStyleSheet(QStringLiteral("background-color: white;"));
    }
}

void MarcarTodos(QObject *casilla, busqueda::TktDBEditLookup *desde,
                 busqueda::TktDBEditLookup *hasta)
{
    auto *todos = qobject_cast<QCheckBox *>(casilla);
    if (todos == nullptr) {
        return;
    }
    todos->setStyleSheet(todos->isChecked() ? QStringLiteral("color: red;")
                                            : QStringLiteral("color: black;"));
    // A checked box disables both fields; HabilitarBusqueda skips a null field, so either field
    // may be absent.
    HabilitarBusqueda(desde, todos->isChecked());
    HabilitarBusqueda(hasta, todos->isChecked());
}

} // namespace trivanta::ventanas
