/*
 * A tool window for long operations. A timer owned by the window steps the bar every 200 ms from
 * construction onward, and rotular changes the title and the information text.
 */
#include "tformespera.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace trivanta::ventanas {
namespace {

constexpr int kSegmentos = 28;
constexpr int kPasoMilisegundos = 200;

} // namespace

TFormEspera::TFormEspera(QWidget *padre)
    : QWidget(padre, Qt::Tool), PanelInformacion(new QLabel(this)),
      EtiquetaBarra(new QLabel(QStringLiteral("Abriendo base de datos ..."), this)),
      Barra(new QProgressBar(this)), reloj_(new QTimer(this))
{
    setWindowTitle(QStringLiteral("Operacion en Proceso, espere ..."));
    Barra->setRange(0, kSegmentos);
    Barra->setTextVisible(false);
    auto *disposicion = new QVBoxLayout(this);
    disposicion->addWidget(PanelInformacion);
    disposicion->addWidget(EtiquetaBarra);
    disposicion->addWidget(Barra);
    connect(reloj_, &QTimer::timeout, this,
            [this] { Barra->setValue((Barra->value() + 1) % (kSegmentos + 1)); });
    reloj_->start(kPasoMilisegundos);
    resize(420, 110);
}

void TFormEspera::rotular(const QString &titulo, const QString &informacion)
{
    setWindowTitle(titulo);
    PanelInformacion->setText(informacion);
    // repaint() draws at once, so the new text appears even while the event loop is busy.
    PanelInformacion->repaint();
}

} // namespace trivanta::ventanas
