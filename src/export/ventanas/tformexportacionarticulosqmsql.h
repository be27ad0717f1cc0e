/*
 * Declares the articles-and-prices export window: ten filter groups, a period choice with two
 * dates, and photo and cost options, which opciones() gathers for the engine.
 */
#pragma once

#include "export/ejecucionexportacion.h"
#include "shell/ventanas/tformiodatosqmsql.h"

#include <array>

class QCheckBox;
class QDateTimeEdit;
class QGroupBox;
class QRadioButton;

namespace trivanta::exportacion {

class GrupoFiltro;

// The export of articles and prices into "Articulos_y_Precios.zip".
class TFormExportacionArticulosQMSQL : public ventanas::TFormIODatosQMSQL
{
    Q_OBJECT

public:
    explicit TFormExportacionArticulosQMSQL(ventanas::Entorno entorno, QWidget *padre = nullptr);

    // Indexes by the enum value; the result is null until the constructor has filled grupos_.
    GrupoFiltro *grupo(EntidadArticulos entidad) const
    {
        return grupos_[static_cast<std::size_t>(entidad)];
    }
    QGroupBox *RGFechas;
    // Five buttons, whose indices are cast to Periodo by their click handlers.
    std::array<QRadioButton *, 5> opcionesPeriodo;
    QDateTimeEdit *dtpFechaInicial;
    QDateTimeEdit *dtpFechaFinal;
    QCheckBox *CBFotosSN;
    QCheckBox *CBNoEnviarCostes;

    // Enables the dates only for Especificar, and otherwise recomputes the initial date.
    void RGFechasClick(Periodo periodo);
    // What the controls say, as the engine takes it.
    OpcionesArticulos opciones() const;

protected:
    void IniciarTraspaso() override;
    void showEvent(QShowEvent *evento) override;

private:
    // Null-initialised, then filled by colocarGrupos in EntidadArticulos order.
    std::array<GrupoFiltro *, 10> grupos_{};
};

} // namespace trivanta::exportacion
