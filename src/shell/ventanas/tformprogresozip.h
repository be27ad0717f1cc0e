#pragma once

#include "package/progresozip.h"

#include <QDialog>

class QLabel;
class QProgressBar;

namespace trivanta::ventanas {

// The small borderless window that shows packing and unpacking: the current file and the whole.
class TFormProgresoZIP : public QDialog, public paquete::ObservadorProgresoZIP
{
    Q_OBJECT

public:
    explicit TFormProgresoZIP(QWidget *padre = nullptr);

    void titulo(const std::string &texto) override;
    void progreso(int parcial, int total) override;

    QLabel *LabelProgreso;
    QProgressBar *QProgressBarParcial;
    QProgressBar *QProgressBarTotal;
};

} // namespace trivanta::ventanas
