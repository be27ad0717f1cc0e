/*
 * The articles-and-prices export window. It lays ten filter groups in a grid and adds a period
 * choice with two dates plus photo and cost options under them. RGFechasClick keeps the dates in
 * step with the chosen period, and showEvent resets them on each show. IniciarTraspaso connects to
 * the configured database and hands opciones() to ExportarArticulos.
 */
#include "tformexportacionarticulosqmsql.h"

#include "export/ventanas/grupofiltro.h"
#include "shell/ventanas/fechasqt.h"
#include "shell/ventanas/tformprogresozip.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace trivanta::exportacion {
namespace {

// The ten definitions must stay in EntidadArticulos order, since grupo() and the engine's filters
// both index by that enum.
std::array<GrupoFiltro::Definicion, 10> definiciones()
{
    // Articles override the shared table format for both fields.
    const std::vector<std::string> articulos = {"CODIGO@18@Código", "NOMBRE@35@Nombre"};
    GrupoFiltro::Definicion deArticulos =
        definicionDeTabla(" Artículos ", "Articulos", "Todos", "ArticulosTodos", "ARTICULOS");
    deArticulos.formatoDesde = articulos;
    deArticulos.formatoHasta = articulos;
    // Intervals have no coded table. Their query is replaced to read DESDE from
    // INTERVALOSTARIFASARTICULOS, and the From and To fields get different formats, DESDE and
    // HASTA.
    GrupoFiltro::Definicion deIntervalos =
        definicionDeTabla(" Intervalos ", "Intervalos", "Todos", "IntervalosTodos", "");
    deIntervalos.sql = {"SELECT DESDE, ", "               DESDE",
                        "FROM INTERVALOSTARIFASARTICULOS"};
    deIntervalos.formatoDesde = {"DESDE@7@Desde"};
    deIntervalos.formatoHasta = {"HASTA@7@Hasta"};
    return {
        definicionDeTabla(" Actividades ", "Actividades", "Todas", "ActividadesTodas",
                          "ACTIVIDADESARTICULOS"),
        definicionDeTabla("Grupos Familias ", "GruposFamilias", "Todos", "GruposFamiliasTodos",
                          "GRUPOSFAMILIAS"),
        definicionDeTabla(" Familias", "Familias", "Todas", "FamiliasTodas", "FAMILIASARTICULOS"),
        definicionDeTabla(" Gamas ", "Gamas", "Todas", "GamasTodas", "GAMAS"),
        definicionDeTabla(" Marcas ", "Marcas", "Todas", "MarcasTodas", "MARCAS"),
        definicionDeTabla(" Fabricantes", "Fabricantes", "Todos", "FabricantesTodos",
                          "FABRICANTES"),
        definicionDeTabla("Tipo IVA", "IVAS", "Todos", "TablaIVAsTodos", "TABLAIVA"),
        deArticulos,
        definicionDeTabla(" Tarifas ", "Tarifas", "Todos", "TarifasTodas", "TARIFAS"),
        deIntervalos};
}

} // namespace

TFormExportacionArticulosQMSQL::TFormExportacionArticulosQMSQL(ventanas::Entorno entorno,
                                                               QWidget *padre)
    : TFormIODatosQMSQL(entorno, padre),
      RGFechas(new QGroupBox(QStringLiteral(" Artículos creados o cambiados en "), this)),
      dtpFechaInicial(new QDateTimeEdit(this)), dtpFechaFinal(new QDateTimeEdit(this)),
      CBFotosSN(new QCheckBox(QStringLiteral("Exportar fotos"), this)),
      CBNoEnviarCostes(new QCheckBox(QStringLiteral("No enviar PMC/PUC"), this))
{
    setWindowTitle(QStringLiteral("Exportación de Artículos/Precios de Quelmar SQL"));
    fcLabelTitulo->setText(QStringLiteral("Exportación de Datos de Quelmar SQL"));
    Label1->setText(QStringLiteral("Carpeta destino"));
    CBFotosSN->setToolTip(QStringLiteral(
        "Exporta las fotos de los artículos, de sus cófigos de barras, etc. en formato XML"));
    CBNoEnviarCostes->setToolTip(QStringLiteral(
        "Los precios de coste, ultima compra, coste estandar y coste inicial se envían a CERO."));
    MemoInformacion->setPlainText(QStringLiteral(
        "Este proceso realiza la exportación de Artículos y Precios de Quelmar SQL, en ficheros "
        "XML.\n"
        "\n"
        "- Si elige la opción \"Exportar fotos\", el proceso tardará más, dependiendo de la "
        "resolución de las fotos\n"
        "incluidas en la base de datos y del número de registros con foto. En este caso, se crea "
        "una Subcarpeta de\n"
        "nombre \"Fotos\", con todas las fotos de los productos en formato BMP.\n"
        "\n"
        "- No se traspasa la información de los campos de observaciones, notas, etc.\n"
        "\n"
        "Se exportan los datos de: Familias de Artículos, Tipos de IVA, Gamas, Artículos, Marcas, "
        "Tarifas, Fabricantes, \n"
        "Enlaces Artículos/Tarifas, Precios de Artículos."));

    auto *rejilla = new QGridLayout;
    // Five columns place the ten groups in two rows. grupos_[i] is then the group of the
    // EntidadArticulos value i.
    grupos_ = colocarGrupos(definiciones(), entorno_.datos, this, *rejilla, 5);
    // Each button's index is cast to Periodo in its click handler, so this list is read in that
    // enum's order, with "Especificar" last.
    const std::array<const char *, 5> periodos = {"Una Quincena", "Un Mes", "UnTrimestre",
                                                  "Un Semestre", "Especificar"};
    auto *radios = new QVBoxLayout(RGFechas);
    for (std::size_t i = 0; i < periodos.size(); ++i) {
        opcionesPeriodo[i] = new QRadioButton(QString::fromUtf8(periodos[i]), RGFechas);
        radios->addWidget(opcionesPeriodo[i]);
        connect(opcionesPeriodo[i], &QRadioButton::clicked, this,
                [this, i] { RGFechasClick(static_cast<Periodo>(i)); });
    }
    // The first option starts checked without emitting clicked. The dates are left disabled below
    // to agree with it.
    opcionesPeriodo[0]->setChecked(true);
    for (QDateTimeEdit *fecha : {dtpFechaInicial, dtpFechaFinal}) {
        fecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        fecha->setCalendarPopup(true);
        fecha->setEnabled(false);
    }
    auto *fechas = new QVBoxLayout;
    fechas->addWidget(dtpFechaInicial);
    fechas->addWidget(dtpFechaFinal);
    fechas->addWidget(CBFotosSN);
    fechas->addWidget(CBNoEnviarCostes);
    auto *abajo = new QHBoxLayout;
    abajo->addWidget(RGFechas);
    abajo->addLayout(fechas);
    abajo->addStretch();
    // The grid and the bottom row go in at positions 2 and 3 of the base window's vertical layout.
    auto *disposicion = qobject_cast<QVBoxLayout *>(layout());
    disposicion->insertLayout(2, rejilla);
    disposicion->insertLayout(3, abajo);
}

void TFormExportacionArticulosQMSQL::showEvent(QShowEvent *evento)
{
    TFormIODatosQMSQL::showEvent(evento);
    // Each time the window is shown, the final date becomes now and the initial date 15 days
    // earlier. The chosen radio button is not changed.
    const FechaHora ahora = trivanta::ahora();
    dtpFechaInicial->setDateTime(ventanas::aQDateTime(ahora - std::chrono::days{15}));
    dtpFechaFinal->setDateTime(ventanas::aQDateTime(ahora));
}

// Only Especificar lets the user edit the dates. Any other period recomputes the initial date back
// from the current final date, which itself is not changed.
void TFormExportacionArticulosQMSQL::RGFechasClick(Periodo periodo)
{
    dtpFechaInicial->setEnabled(periodo == Periodo::Especificar);
    dtpFechaFinal->setEnabled(periodo == Periodo::Especificar);
    if (periodo != Periodo::Especificar) {
        dtpFechaInicial->setDateTime(ventanas::aQDateTime(
            fechaInicialPeriodo(periodo, ventanas::aFechaHora(dtpFechaFinal->dateTime()))));
    }
}

// Reads every control when called, so it reflects the window as it stands when the export starts.
OpcionesArticulos TFormExportacionArticulosQMSQL::opciones() const
{
    OpcionesArticulos opciones;
    opciones.carpeta = DirectorioEnlace->text().toStdString();
    opciones.fechaInicial = ventanas::aFechaHora(dtpFechaInicial->dateTime());
    opciones.fechaFinal = ventanas::aFechaHora(dtpFechaFinal->dateTime());
    opciones.sinCostes = CBNoEnviarCostes->isChecked();
    opciones.conFotos = CBFotosSN->isChecked();
    // The ranges come out in group order, which is EntidadArticulos order.
    opciones.filtros.rangos = rangosDe(grupos_);
    return opciones;
}

// The ZIP progress dialog lives only for this call, and participants holds a pointer to it, so the
// export must finish before the call returns. Each generated table's title is shown as it is
// written. terminarTraspaso runs even when the connection fails.
void TFormExportacionArticulosQMSQL::IniciarTraspaso()
{
    ventanas::TFormProgresoZIP progresoZip(this);
    Participantes participantes{
        entorno_.datos, entorno_.mensajes, entorno_.progreso, &progresoZip,
        [this](const TablaTraspaso &tabla) { mostrarFicheroGenerado(tabla.titulo); }};
    if (conectar(entorno_.configuracion.RutaBDQM)) {
        ExportarArticulos(participantes, opciones());
    }
    terminarTraspaso();
}

} // namespace trivanta::exportacion
