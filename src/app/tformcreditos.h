#pragma once

#include "shell/mensajes.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace trivanta::app {

// The credits window: product, version lines and the maker's contact.
class TFormCreditos : public QDialog
{
    Q_OBJECT

public:
    explicit TFormCreditos(shell::Mensajes &mensajes, QWidget *padre = nullptr);

    QLabel *LabelProducto;
    QLabel *LabelVersionPrograma;
    QLabel *LabelVersionBD;
    QPushButton *BitBtnAceptar;
};

} // namespace trivanta::app
