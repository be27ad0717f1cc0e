#pragma once

#include "soporte/basedatosprueba.h"
#include "soporte/progresoregistrado.h"

#include "db/tdatostraspasos.h"
#include "shell/configuracion.h"
#include "shell/registromensajes.h"
#include "shell/ventanas/tformiodatosqmsql.h"

namespace trivanta::pruebas {

// What a transfer window is given, over its own copy of the demo database named in the
// settings.
struct EntornoVentanas
{
    EntornoVentanas() { configuracion.RutaBDQM = bd.ruta(); }

    ventanas::Entorno entorno() { return {datos, configuracion, progreso, mensajes}; }

    BaseDatosPrueba bd;
    shell::RegistroMensajes mensajes;
    db::TDatosTraspasos datos{mensajes};
    Configuracion configuracion;
    ProgresoRegistrado progreso;
};

} // namespace trivanta::pruebas
