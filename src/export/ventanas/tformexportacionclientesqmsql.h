#pragma once

#include "export/ejecucionexportacion.h"
#include "shell/ventanas/tformiodatosqmsql.h"

#include <array>

namespace trivanta::exportacion {

class GrupoFiltro;

// The export of clients and the small masters they refer to into "Clientes.zip". The only
// window that works with the commit mode on.
class TFormExportacionClientesQMSQL : public ventanas::TFormIODatosQMSQL
{
    Q_OBJECT

public:
    explicit TFormExportacionClientesQMSQL(ventanas::Entorno entorno, QWidget *padre = nullptr);

    GrupoFiltro *grupo(EntidadClientes entidad) const
    {
        return grupos_[static_cast<std::size_t>(entidad)];
    }
    OpcionesClientes opciones() const;

protected:
    void IniciarTraspaso() override;
    void showEvent(QShowEvent *evento) override;

private:
    std::array<GrupoFiltro *, 12> grupos_{};
};

} // namespace trivanta::exportacion
