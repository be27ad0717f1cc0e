/*
 * Builds the window that imports a package of master data exported by another installation, on top
 * of the TFormIODatosQMSQL base. The constructor adds a date label and an options group, with
 * three radio buttons and three check boxes, into the base's vertical layout. showEvent then fits
 * the titles and visible boxes to the mode passed in. IniciarTraspaso turns the widgets into
 * OpcionesImportacionMaestros through opciones() and runs ImportarMaestros with the environment's
 * collaborators and a progress callback. Afterwards it leaves the start button disabled.
 */
#include "tformimportaciondatosqmsql.h"

#include "shell/ventanas/tformprogresozip.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <filesystem>

namespace trivanta::importacion {
namespace {

// The folder of what the package field names: the folder itself, or the one of a file in it.
std::string carpetaDelPaquete(const QString &texto)
{
    // Every double quote is removed, so a quoted path still works; empty text stays empty.
    std::string ruta = texto.toStdString();
    std::erase(ruta, '"');
    if (ruta.empty() || std::filesystem::is_directory(ruta)) {
        return ruta;
    }
    // When the path is not a folder, its parent is taken: C:/datos/paquete.zip gives C:/datos
    // whether or not the file exists.
    return std::filesystem::path(ruta).parent_path().string();
}

} // namespace

TFormImportacionDatosQMSQL::TFormImportacionDatosQMSQL(ventanas::Entorno entorno,
                                                       TipoImportacion TipoImportacion,
                                                       QWidget *padre)
    : TFormIODatosQMSQL(entorno, padre), tipo_(TipoImportacion)
{
    setWindowTitle(QStringLiteral("Importación de Datos de Quelmar SQL"));
    fcLabelTitulo->setText(QStringLiteral("Importación de Datos de Quelmar SQL"));
    Label1->setText(QStringLiteral("Origen de Datos"));
    MemoInformacion->setPlainText(QStringLiteral(
        "Generación de ficheros de datos para su traspaso a otra base de datos.\n"
        "\n"
        "La opción Importar fotos hace que el proceso tarde más, según la resolución de las fotos\n"
        "incluidas en la base de datos y del número de registros con foto."));

    LabelFechaImportacion = new QLabel(QStringLiteral("Ficheros generados el dia"), this);
    Panel1 = new QGroupBox(QStringLiteral("Opciones de Importación"), this);
    auto *opcionesPanel = new QVBoxLayout(Panel1);
    // One text per radio button; ktRGOpciones holds three, matching these.
    const char *textos[] = {"Añadir los nuevos", "Modificar los existentes",
                            "Todo lo anterior (añadir y modificar)"};
    for (std::size_t i = 0; i < ktRGOpciones.size(); ++i) {
        ktRGOpciones[i] = new QRadioButton(QString::fromUtf8(textos[i]), Panel1);
        opcionesPanel->addWidget(ktRGOpciones[i]);
    }
    // The default is adding and modifying. opciones() sets soloNuevos only when the first button
    // is checked.
    ktRGOpciones[2]->setChecked(true);
    CBImportarPrecios = new QCheckBox(QStringLiteral("Incorporar Precios"), Panel1);
    CBImportarOfertas = new QCheckBox(QStringLiteral("Incorporar Ofertas"), Panel1);
    CBFotosSN = new QCheckBox(QStringLiteral("Importar fotos"), Panel1);
    CBFotosSN->setToolTip(QStringLiteral(
        "Exporta las fotos de los artículos, de sus cófigos de barras, etc. en formato XML"));
    // Both boxes are checked before the toggled signal is connected, so CBImportarPreciosClick
    // does not run during construction.
    CBImportarPrecios->setChecked(true);
    CBImportarOfertas->setChecked(true);
    for (QCheckBox *casilla : {CBImportarPrecios, CBImportarOfertas, CBFotosSN}) {
        opcionesPanel->addWidget(casilla);
    }
    connect(CBImportarPrecios, &QCheckBox::toggled, this,
            &TFormImportacionDatosQMSQL::CBImportarPreciosClick);
    // Relies on the base window's layout being a QVBoxLayout, since qobject_cast gives null
    // otherwise. Positions 2 and 3 place the label and the group after the base's first two items.
    auto *principal = qobject_cast<QVBoxLayout *>(layout());
    principal->insertWidget(2, LabelFechaImportacion);
    principal->insertWidget(3, Panel1);
}

void TFormImportacionDatosQMSQL::showEvent(QShowEvent *evento)
{
    // The base runs first so the titles set below win. This runs on every show, not only the
    // first.
    TFormIODatosQMSQL::showEvent(evento);
    const bool articulos = tipo_ == TipoImportacion::ArticulosYPrecios;
    // Articles mode keeps the information text set in the constructor, while clients mode replaces
    // it.
    if (articulos) {
        fcLabelTitulo->setText(QStringLiteral("Importación de Artículos/Precios de Quelmar SQL"));
    } else {
        fcLabelTitulo->setText(QStringLiteral("Importación de Clientes de Quelmar SQL"));
        MemoInformacion->setPlainText(
            QStringLiteral("Este proceso realiza la importación de Clientes de Quelmar SQL."));
    }
    // Photos, prices and offers only apply to articles, so they are hidden in clients mode.
    // opciones() still reads their checked state.
    CBFotosSN->setVisible(articulos);
    CBImportarPrecios->setVisible(articulos);
    CBImportarOfertas->setVisible(articulos);
}

void TFormImportacionDatosQMSQL::CBImportarPreciosClick()
{
    // Offers cannot come without the prices they belong to.
    const bool precios = CBImportarPrecios->isChecked();
    if (!precios) {
        CBImportarOfertas->setChecked(false);
    }
    // Checking prices again re-enables offers but leaves them unchecked.
    CBImportarOfertas->setEnabled(precios);
}

OpcionesImportacionMaestros TFormImportacionDatosQMSQL::opciones() const
{
    OpcionesImportacionMaestros opciones;
    opciones.tipo = tipo_;
    // The folder of the package path typed in DirectorioEnlace.
    opciones.carpeta = carpetaDelPaquete(DirectorioEnlace->text());
    opciones.soloNuevos = ktRGOpciones[0]->isChecked();
    opciones.importarPrecios = CBImportarPrecios->isChecked();
    opciones.importarOfertas = CBImportarOfertas->isChecked();
    opciones.importarFotos = CBFotosSN->isChecked();
    return opciones;
}

void TFormImportacionDatosQMSQL::IniciarTraspaso()
{
    // Lives on the stack for this call only, while participants hold its address during
    // ImportarMaestros.
    ventanas::TFormProgresoZIP progresoZip(this);
    ParticipantesImportacion participantes{entorno_.datos,
                                           entorno_.mensajes,
                                           entorno_.progreso,
                                           entorno_.configuracion,
                                           &progresoZip,
                                           [this](const TablaTraspaso &tabla) {
                                               // Called for each table as it is processed. repaint
                                               // draws the new title at once rather than waiting
                                               // for the event loop.
                                               mostrarFicheroGenerado(tabla.titulo);
                                               repaint();
                                           }};
    // Clears the file label before the first table.
    mostrarFicheroGenerado("");
    ImportarMaestros(participantes, opciones());
    terminarTraspaso();
    // A window brings its package in once.
    BitBtnIniciarTraspaso->setEnabled(false);
}

} // namespace trivanta::importacion
