/*
 * Base dialog of the transfer windows. It lays out the common widgets, fills the package field
 * from the configured ZIP name, and opens the configured database through conectar, which turns
 * exceptions into a text message. The start button disables both buttons, flushes pending events
 * and calls the virtual IniciarTraspaso; terminarTraspaso enables the buttons again. Cerrar and
 * the destructor both call ConectarBaseDatos with an empty path. Escape in the package field
 * closes the window.
 */
#include "tformiodatosqmsql.h"

#include "db/tdatostraspasos.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <filesystem>

namespace trivanta::ventanas {

TFormIODatosQMSQL::TFormIODatosQMSQL(Entorno entorno, QWidget *padre)
    : QDialog(padre),
      fcLabelTitulo(new QLabel(QStringLiteral("Exportación de Datos de Quelmar SQL"), this)),
      ktBoton1(new QToolButton(this)), MemoInformacion(new QTextEdit(this)),
      Label1(new QLabel(QStringLiteral("Directorio de traspaso"), this)),
      DirectorioEnlace(new QLineEdit(this)), BotonDirectorio(new QToolButton(this)),
      LabelVerFicheroLog(
          new QLabel(QStringLiteral("Resúmen de la \r\nImportación o Exportación"), this)),
      LabelUltimoFicheroGenerado(new QLabel(QStringLiteral("Ultimo fichero generado:"), this)),
      LabelNombreFicheroGenerado(new QLabel(this)),
      BitBtnIniciarTraspaso(new QPushButton(QStringLiteral("Iniciar Traspaso"), this)),
      BitBtnSalir(new QPushButton(QStringLiteral("&Cerrar"), this)), entorno_(entorno)
{
    setWindowTitle(QStringLiteral("Traspaso de Datos de Quelmar SQL"));
    QFont titulo = fcLabelTitulo->font();
    titulo.setBold(true);
    titulo.setPointSize(titulo.pointSize() + 3);
    fcLabelTitulo->setFont(titulo);
    ktBoton1->setText(QStringLiteral("?"));
    MemoInformacion->setReadOnly(true);
    BotonDirectorio->setText(QStringLiteral("…"));
    LabelVerFicheroLog->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    Label1->setBuddy(DirectorioEnlace);

    auto *cabecera = new QHBoxLayout;
    cabecera->addWidget(fcLabelTitulo, 1);
    cabecera->addWidget(ktBoton1);
    auto *paquete = new QHBoxLayout;
    paquete->addWidget(DirectorioEnlace, 1);
    paquete->addWidget(BotonDirectorio);
    auto *resultado = new QHBoxLayout;
    resultado->addWidget(LabelUltimoFicheroGenerado);
    resultado->addWidget(LabelNombreFicheroGenerado, 1);
    auto *botones = new QHBoxLayout;
    botones->addWidget(LabelVerFicheroLog);
    botones->addStretch();
    botones->addWidget(BitBtnIniciarTraspaso);
    botones->addWidget(BitBtnSalir);
    auto *disposicion = new QVBoxLayout(this);
    disposicion->addLayout(cabecera);
    disposicion->addWidget(MemoInformacion);
    disposicion->addWidget(Label1);
    disposicion->addLayout(paquete);
    disposicion->addLayout(resultado);
    disposicion->addLayout(botones);

    connect(BitBtnIniciarTraspaso, &QPushButton::clicked, this,
            &TFormIODatosQMSQL::BitBtnIniciarTraspasoClick);
    connect(BitBtnSalir, &QPushButton::clicked, this, &TFormIODatosQMSQL::BitBtnSalirClick);
    // The picker chooses a file, filtered to .zip, starting from the field's text; a cancelled
    // picker returns an empty string and leaves the field as it was.
    connect(BotonDirectorio, &QToolButton::clicked, this, [this] {
        const QString elegido =
            QFileDialog::getOpenFileName(this, QString(), DirectorioEnlace->text(),
                                         QStringLiteral("Ficheros Zip (*.zip);;Todos (*.*)"));
        if (!elegido.isEmpty()) {
            DirectorioEnlace->setText(elegido);
        }
    });
    // The filter watches for Escape in this field; see eventFilter.
    DirectorioEnlace->installEventFilter(this);

    // Keeps only the folder of the configured ZIP. For "/p/a.zip", parent_path() / "" gives "/p/",
    // with a trailing slash. A path with no file name, such as "/p/", is used as it is, and an
    // empty setting leaves the field empty.
    const std::filesystem::path zip(entorno_.configuracion.NombreFicheroZIP);
    DirectorioEnlace->setText(
        entorno_.configuracion.NombreFicheroZIP.empty()
            ? QString()
            : QString::fromStdString((zip.has_filename() ? zip.parent_path() / "" : zip).string()));
    // conectar is first called with an empty path and then with the configured one. A failing call
    // only shows the exception's text, and both return values are discarded here.
    conectar("");
    conectar(entorno_.configuracion.RutaBDQM);
    DirectorioEnlace->setFocus();
}

TFormIODatosQMSQL::~TFormIODatosQMSQL()
{
    // The same empty-path call as BitBtnSalirClick, so after Cerrar it runs a second time.
    try {
        entorno_.datos.ConectarBaseDatos("", false);
    } catch (...) {
        // Settling the pending work on the way out must not stop the program.
    }
}

// Only std::exception is caught: its text goes to MostrarTexto and the result is false. Otherwise
// the result is ConectarBaseDatos's own.
bool TFormIODatosQMSQL::conectar(const std::string &ruta, bool modoCommit)
{
    try {
        return entorno_.datos.ConectarBaseDatos(ruta, modoCommit);
    } catch (const std::exception &error) {
        entorno_.mensajes.MostrarTexto(error.what());
        return false;
    }
}

// Each time the window is shown, the result labels are reset; the name label is emptied but stays
// visible.
void TFormIODatosQMSQL::showEvent(QShowEvent *evento)
{
    LabelNombreFicheroGenerado->clear();
    LabelUltimoFicheroGenerado->hide();
    QDialog::showEvent(evento);
}

void TFormIODatosQMSQL::BitBtnIniciarTraspasoClick()
{
    BitBtnIniciarTraspaso->setEnabled(false);
    BitBtnSalir->setEnabled(false);
    // repaint() and processEvents() make the disabled buttons appear before a possibly blocking
    // IniciarTraspaso starts. The base IniciarTraspaso does nothing, so the buttons stay disabled
    // until terminarTraspaso is called.
    repaint();
    QApplication::processEvents();
    IniciarTraspaso();
}

void TFormIODatosQMSQL::terminarTraspaso()
{
    BitBtnIniciarTraspaso->setEnabled(true);
    BitBtnSalir->setEnabled(true);
    LabelNombreFicheroGenerado->clear();
    LabelNombreFicheroGenerado->hide();
    LabelUltimoFicheroGenerado->hide();
}

void TFormIODatosQMSQL::mostrarFicheroGenerado(std::string_view titulo)
{
    LabelUltimoFicheroGenerado->show();
    LabelNombreFicheroGenerado->show();
    LabelNombreFicheroGenerado->setText(
        QString::fromUtf8(titulo.data(), static_cast<qsizetype>(titulo.size())));
}

void TFormIODatosQMSQL::BitBtnSalirClick()
{
    // The empty-path connection call runs before the window closes.
    conectar("");
    close();
}

bool TFormIODatosQMSQL::eventFilter(QObject *objeto, QEvent *evento)
{
    // Escape in the package field closes the window and is consumed; every other event goes on to
    // the base filter.
    if (objeto == DirectorioEnlace && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

} // namespace trivanta::ventanas
