#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace trivanta::ventanas {

// The message window with an icon of its kind and an optional "&Cancelar" button.
class TFormDialogoAviso : public QDialog
{
    Q_OBJECT

public:
    TFormDialogoAviso(const QString &titulo, const QString &texto, int tipo, int botones,
                      QWidget *padre = nullptr);

    QLabel *Imagen;
    QTextEdit *MemoMensaje;
    QPushButton *BitBtnAceptar;
    QPushButton *BitBtnCancelar;
    QCheckBox *CheckNoMostrar;
    // The picture of the five of the window's list that the kind shows.
    int numeroImagen() const { return numeroImagen_; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    int numeroImagen_;
};

} // namespace trivanta::ventanas
