/*
 * The two-level error window used by MostrarAviso. A critical icon and the short text sit on top,
 * the long text sits in a pale-yellow read-only box below, and Aceptar and Cancelar accept or
 * reject. The window has a fixed size. alternarDetalles switches between the full height with the
 * box shown and a reduced height with it hidden, and it tells the two apart by the current height.
 */
#include "tformdialogoavisoerror.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>

namespace trivanta::ventanas {
namespace {

// alternarDetalles compares height() with kAltoCompleto, so the window must start at exactly this
// height.
constexpr int kAltoCompleto = 300;
constexpr int kAltoReducido = 140;

} // namespace

TFormDialogoAvisoError::TFormDialogoAvisoError(const QString &corto, const QString &largo,
                                               QWidget *padre)
    : QDialog(padre), LabelMensajeCorto(new QLabel(corto, this)),
      MemoMensajeLargo(new QTextEdit(this)),
      BitBtnAceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      BitBtnCancelar(new QPushButton(QStringLiteral("Cancelar"), this)),
      BitBtnDetalles(new QPushButton(QStringLiteral("<< D&etalles"), this))
{
    setWindowTitle(QStringLiteral("Aviso"));
    LabelMensajeCorto->setWordWrap(true);
    MemoMensajeLargo->clear();
    MemoMensajeLargo->setPlainText(largo);
    MemoMensajeLargo->setReadOnly(true);
    MemoMensajeLargo->setStyleSheet(QStringLiteral("background-color: #FFFFE1;"));
    // The details button starts hidden, so alternarDetalles runs only when other code calls it or
    // shows the button.
    BitBtnDetalles->hide();

    auto *icono = new QLabel(this);
    icono->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
    auto *arriba = new QHBoxLayout;
    arriba->addWidget(icono);
    arriba->addWidget(LabelMensajeCorto, 1);
    auto *botones = new QHBoxLayout;
    botones->addWidget(BitBtnDetalles);
    botones->addStretch();
    botones->addWidget(BitBtnAceptar);
    botones->addWidget(BitBtnCancelar);
    auto *disposicion = new QVBoxLayout(this);
    disposicion->addLayout(arriba);
    disposicion->addWidget(MemoMensajeLargo, 1);
    disposicion->addLayout(botones);

    connect(BitBtnAceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtnDetalles, &QPushButton::clicked, this, &TFormDialogoAvisoError::alternarDetalles);
    // A fixed size stops the user from resizing, which keeps height() at exactly one of the two
    // constants.
    setFixedSize(460, kAltoCompleto);
    BitBtnAceptar->setDefault(true);
    BitBtnAceptar->setFocus();
}

void TFormDialogoAvisoError::alternarDetalles()
{
    // At 300 the box is hidden and the height drops to 140; at any other height the box returns
    // and the height goes back to 300. The caption's arrows flip to match.
    const bool reducir = height() == kAltoCompleto;
    MemoMensajeLargo->setVisible(!reducir);
    setFixedHeight(reducir ? kAltoReducido : kAltoCompleto);
    BitBtnDetalles->setText(reducir ? QStringLiteral(">> D&etalles")
                                    : QStringLiteral("<< D&etalles"));
}

} // namespace trivanta::ventanas
