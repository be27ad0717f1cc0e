/*
 * A frameless dialog that watches ZIP packing and unpacking. titulo sets the caption and shows the
 * window on first use. progreso sets both bars in percent and processes pending events, so the
 * window keeps painting during the work.
 */
#include "tformprogresozip.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace trivanta::ventanas {

TFormProgresoZIP::TFormProgresoZIP(QWidget *padre)
    : QDialog(padre, Qt::FramelessWindowHint), LabelProgreso(new QLabel(this)),
      QProgressBarParcial(new QProgressBar(this)), QProgressBarTotal(new QProgressBar(this))
{
    for (QProgressBar *barra : {QProgressBarParcial, QProgressBarTotal}) {
        // Both bars run from 0 to 100; QProgressBar ignores a value outside that range.
        barra->setRange(0, 100);
        barra->setValue(0);
    }
    auto *barras = new QFormLayout;
    barras->addRow(QStringLiteral("Completado"), QProgressBarParcial);
    barras->addRow(QStringLiteral("Total"), QProgressBarTotal);
    auto *disposicion = new QVBoxLayout(this);
    disposicion->addWidget(LabelProgreso);
    disposicion->addLayout(barras);
    resize(380, 110);
}

void TFormProgresoZIP::titulo(const std::string &texto)
{
    LabelProgreso->setText(QString::fromStdString(texto));
    // show() is not modal, so the caller goes on working while the window is up.
    if (!isVisible()) {
        show();
    }
    repaint();
}

void TFormProgresoZIP::progreso(int parcial, int total)
{
    QProgressBarParcial->setValue(parcial);
    QProgressBarTotal->setValue(total);
    // processEvents() repaints the bars and handles user input between steps; it can also run
    // other queued handlers from inside the packing code.
    QApplication::processEvents();
}

} // namespace trivanta::ventanas
