#pragma once

#include "import/masters/importacionmaestros.h"
#include "shell/ventanas/tformiodatosqmsql.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace trivanta::importacion {

// The import of master data another installation exported: articles and prices (mode 1) or
// clients (mode 2). It runs its plan once; afterwards only "Cerrar" is left.
class TFormImportacionDatosQMSQL : public ventanas::TFormIODatosQMSQL
{
    Q_OBJECT

public:
    TFormImportacionDatosQMSQL(ventanas::Entorno entorno, TipoImportacion TipoImportacion,
                               QWidget *padre = nullptr);

    QLabel *LabelFechaImportacion;
    QGroupBox *Panel1;
    std::array<QRadioButton *, 3> ktRGOpciones{};
    QCheckBox *CBImportarPrecios;
    QCheckBox *CBImportarOfertas;
    QCheckBox *CBFotosSN;

    OpcionesImportacionMaestros opciones() const;
    void CBImportarPreciosClick();

protected:
    void IniciarTraspaso() override;
    void showEvent(QShowEvent *evento) override;

private:
    TipoImportacion tipo_;
};

} // namespace trivanta::importacion
