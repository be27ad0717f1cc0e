#pragma once

#include "app/cli/lineaordenes.h"
#include "shell/mensajes.h"
#include "shell/progreso.h"

namespace trivanta::cli {

enum EstadoSalida
{
    Correcto = 0,
    ConFallos = 1,
    NoRealizado = 2
};

// Carries an order out: settings, connection, the export, and the exit status it deserves.
int ejecutarOrden(const Orden &orden, shell::Mensajes &mensajes, shell::Progreso &progreso);

} // namespace trivanta::cli
