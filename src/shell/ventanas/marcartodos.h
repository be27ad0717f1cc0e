#pragma once

class QCheckBox;
class QObject;

namespace trivanta::busqueda {
class TktDBEditLookup;
}

namespace trivanta::ventanas {

// A lookup field enabled (white) or disabled (its parent's colour, emptied).
void HabilitarBusqueda(busqueda::TktDBEditLookup *campo, bool deshabilitar);

// The "Todas"/"Todos" box of an export filter: checked, its text turns red and both fields are
// disabled and emptied; unchecked, black text and the fields enabled. Nothing unless the first
// argument is a check box.
void MarcarTodos(QObject *casilla, busqueda::TktDBEditLookup *desde,
                 busqueda::TktDBEditLookup *hasta);

} // namespace trivanta::ventanas
