#pragma once

#include "soporte/basedatosprueba.h"

#include "db/tdatostraspasos.h"
#include "shell/registromensajes.h"

#include <gtest/gtest.h>

namespace trivanta::pruebas {

// A data module connected (commit mode off) to its own copy of the demo database.
class DatosConectadosTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(datos.ConectarBaseDatos(bd.ruta(), false)); }

    shell::RegistroMensajes mensajes;
    db::TDatosTraspasos datos{mensajes};
    BaseDatosPrueba bd;
};

} // namespace trivanta::pruebas
