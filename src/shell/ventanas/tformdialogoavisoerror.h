#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;

namespace trivanta::ventanas {

// The two-level error window: the short text above, the long one in the detail box.
class TFormDialogoAvisoError : public QDialog
{
    Q_OBJECT

public:
    TFormDialogoAvisoError(const QString &corto, const QString &largo, QWidget *padre = nullptr);

    QLabel *LabelMensajeCorto;
    QTextEdit *MemoMensajeLargo;
    QPushButton *BitBtnAceptar;
    QPushButton *BitBtnCancelar;
    QPushButton *BitBtnDetalles;

    // The details button toggles between the full window and the short one.
    void alternarDetalles();
};

} // namespace trivanta::ventanas
