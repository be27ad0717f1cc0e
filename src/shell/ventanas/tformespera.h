#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QTimer;

namespace trivanta::ventanas {

// The wait window shown during a transfer: the progress texts and an animated bar.
class TFormEspera : public QWidget
{
    Q_OBJECT

public:
    explicit TFormEspera(QWidget *padre = nullptr);

    QLabel *PanelInformacion;
    QLabel *EtiquetaBarra;
    QProgressBar *Barra;

    void rotular(const QString &titulo, const QString &informacion);

private:
    QTimer *reloj_;
};

} // namespace trivanta::ventanas
