/*
 * The message window used by DialogoMensaje. The caller's kind number is mapped to an image
 * number, which selects a standard icon, and the text is shown read-only beside it. The Cancelar
 * button appears only when two buttons are asked for. Aceptar accepts and Cancelar rejects. An
 * event filter keeps the focus off the text.
 */
#include "tformdialogoaviso.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>

namespace trivanta::ventanas {
namespace {

// Kind to image number: 1 gives 4, 2 and 4 give 2, 3 gives 1, and anything else gives 0. For
// example, kind 4 gives image 2, which iconoDe turns into the question icon.
int imagenDelTipo(int tipo)
{
    switch (tipo) {
    case 1:
        return 4;
    case 2:
    case 4:
        return 2;
    case 3:
        return 1;
    default:
        return 0;
    }
}

// Image number to standard pixmap; 0 and any number not listed give the information icon.
QStyle::StandardPixmap iconoDe(int imagen)
{
    switch (imagen) {
    case 4:
        return QStyle::SP_MessageBoxCritical;
    case 2:
        return QStyle::SP_MessageBoxQuestion;
    case 1:
        return QStyle::SP_MessageBoxWarning;
    default:
        return QStyle::SP_MessageBoxInformation;
    }
}

} // namespace

TFormDialogoAviso::TFormDialogoAviso(const QString &titulo, const QString &texto, int tipo,
                                     int botones, QWidget *padre)
    : QDialog(padre), Imagen(new QLabel(this)), MemoMensaje(new QTextEdit(this)),
      BitBtnAceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      BitBtnCancelar(new QPushButton(QStringLiteral("&Cancelar"), this)),
      CheckNoMostrar(new QCheckBox(QStringLiteral("No volver a mostrar este mensaje"), this)),
      numeroImagen_(imagenDelTipo(tipo))
{
    setWindowTitle(titulo);
    Imagen->setPixmap(style()->standardIcon(iconoDe(numeroImagen_)).pixmap(32, 32));
    MemoMensaje->clear();
    // The leading newline starts the text one line below the top of the box.
    MemoMensaje->setPlainText(QStringLiteral("\n") + texto);
    MemoMensaje->setReadOnly(true);
    MemoMensaje->installEventFilter(this);
    // The check box is created and placed in the layout, but this constructor always hides it.
    CheckNoMostrar->hide();
    // Any botones value other than 2 leaves only Aceptar.
    BitBtnCancelar->setVisible(botones == 2);

    auto *arriba = new QHBoxLayout;
    arriba->addWidget(Imagen, 0, Qt::AlignTop);
    arriba->addWidget(MemoMensaje, 1);
    auto *abajo = new QHBoxLayout;
    abajo->addWidget(CheckNoMostrar);
    abajo->addStretch();
    abajo->addWidget(BitBtnAceptar);
    abajo->addWidget(BitBtnCancelar);
    auto *disposicion = new QVBoxLayout(this);
    disposicion->addLayout(arriba, 1);
    disposicion->addLayout(abajo);

    connect(BitBtnAceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    resize(420, 220);
    // As the default button, Aceptar is pressed by Enter.
    BitBtnAceptar->setDefault(true);
}

bool TFormDialogoAviso::eventFilter(QObject *objeto, QEvent *evento)
{
    // The text is for reading: entering it hands the focus to "Aceptar".
    if (objeto == MemoMensaje && evento->type() == QEvent::FocusIn) {
        BitBtnAceptar->setFocus();
    }
    // The filter does not consume the focus event; it still goes through the base filter.
    return QDialog::eventFilter(objeto, evento);
}

} // namespace trivanta::ventanas
