/*
 * Main window: a side panel with the working date, its weekday and the action buttons, a list of
 * transfer options, and a two-panel status bar. Exportar and Importar fill the list from the fixed
 * option groups, keeping only the entries backed by an injected Operacion. Clicking an entry opens
 * that operation's window, and clicking a group header folds it. FormCreate reads the connection
 * before the first show, and FormShow runs once, on the first show. Status, wait-window and
 * event-pumping calls serve long transfers.
 */
#include "tformprincipal.h"

#include "app/infoversion.h"
#include "app/tformconfiguracionenvios.h"
#include "app/tformcreditos.h"
#include "shell/ventanas/tformespera.h"

#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace trivanta::app {
namespace {

// The list's background colour, given by the suite as a Windows BGR value.
constexpr unsigned kColorFondoBGR = 13145644;

// Unpacks a Windows colour whose low byte is red, then green, then blue; for example, 0x0000FF
// gives QColor(255, 0, 0).
QColor desdeBGR(unsigned bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

// Picture numbers 5, 6 and 7 have their own icons; any other number, such as the 2 of the Ficheros
// groups, gets the default.
QIcon imagenGrupo(const QStyle *estilo, int imagen)
{
    switch (imagen) {
    case 7:
        return estilo->standardIcon(QStyle::SP_ArrowUp);
    case 6:
        return estilo->standardIcon(QStyle::SP_ArrowDown);
    case 5:
        return estilo->standardIcon(QStyle::SP_DriveHDIcon);
    default:
        return estilo->standardIcon(QStyle::SP_FileDialogContentsView);
    }
}

} // namespace

// Takes the ISO weekday, 1 for Monday to 7 for Sunday, as QDate::dayOfWeek gives it;
// QStringList::value returns an empty string for anything outside that range.
QString nombreDia(int diaIso)
{
    static const QStringList dias = {QStringLiteral("Lunes"),     QStringLiteral("Martes"),
                                     QStringLiteral("Miércoles"), QStringLiteral("Jueves"),
                                     QStringLiteral("Viernes"),   QStringLiteral("Sabado"),
                                     QStringLiteral("Domingo")};
    return dias.value(diaIso - 1);
}

TFormPrincipal::TFormPrincipal(db::TDatosTraspasos &datos, Configuracion &configuracion,
                               shell::Mensajes &mensajes, std::filesystem::path carpetaPrograma,
                               std::vector<Operacion> operaciones, QWidget *padre)
    : QMainWindow(padre), dxContainer4(new QLabel(this)),
      ktDBDateTimePickerFechaTrabajo(new QDateEdit(this)),
      dxWinXPBarExportar(new QPushButton(QStringLiteral("Exportar"), this)),
      dxWinXPBarImportar(new QPushButton(QStringLiteral("Importar"), this)),
      dxWinXPBarDatosDefecto(new QPushButton(QStringLiteral("Configuración "), this)),
      dxWinXPBar3(new QPushButton(QStringLiteral("Ayuda"), this)),
      dxWinXPBarSalir(new QPushButton(QStringLiteral("Salir"), this)),
      EasyListviewOpciones(new QTreeWidget(this)), PanelEstado0(new QLabel(this)),
      PanelEstado1(new QLabel(this)), datos_(datos), configuracion_(configuracion),
      mensajes_(mensajes), carpetaPrograma_(std::move(carpetaPrograma)),
      operaciones_(std::move(operaciones))
{
    Importar1 = menuBar()->addAction(QStringLiteral("Importar"));
    Exportar1 = menuBar()->addAction(QStringLiteral("Exportar"));
    Ayuda1 = menuBar()->addAction(QStringLiteral("Ayuda"));
    // The shortcut works while any window of the application is active, not only this one.
    Ayuda1->setShortcut(QKeySequence(Qt::Key_F1));
    Ayuda1->setShortcutContext(Qt::ApplicationShortcut);
    Salir1 = menuBar()->addAction(QStringLiteral("Salir"));

    QFont negrita = dxContainer4->font();
    negrita.setBold(true);
    dxContainer4->setFont(negrita);
    dxContainer4->setStyleSheet(
        QStringLiteral("color: white; background-color: #2C5C96; padding: 4px;"));
    ktDBDateTimePickerFechaTrabajo->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    ktDBDateTimePickerFechaTrabajo->setToolTip(
        QStringLiteral("Fecha de Trabajo por defecto para altas de documentos"));
    ktDBDateTimePickerFechaTrabajo->setCalendarPopup(true);

    auto *lateral = new QWidget(this);
    auto *botones = new QVBoxLayout(lateral);
    botones->addWidget(dxContainer4);
    botones->addWidget(ktDBDateTimePickerFechaTrabajo);
    for (QPushButton *boton : {dxWinXPBarExportar, dxWinXPBarImportar, dxWinXPBarDatosDefecto,
                               dxWinXPBar3, dxWinXPBarSalir}) {
        botones->addWidget(boton);
    }
    botones->addStretch();

    EasyListviewOpciones->setHeaderHidden(true);
    EasyListviewOpciones->setRootIsDecorated(false);
    EasyListviewOpciones->setIconSize(QSize(24, 24));
    auto *divisor = new QSplitter(this);
    divisor->addWidget(lateral);
    divisor->addWidget(EasyListviewOpciones);
    divisor->setStretchFactor(1, 1);
    divisor->setToolTip(QStringLiteral("Muestra / Oculta el Menú de  Botones"));
    setCentralWidget(divisor);

    PanelEstado0->setMinimumWidth(500);
    PanelEstado1->setMinimumWidth(200);
    statusBar()->addWidget(PanelEstado0);
    statusBar()->addWidget(PanelEstado1);

    const auto importar = [this] { llenarOpciones(opcionesImportar()); };
    const auto exportar = [this] { llenarOpciones(opcionesExportar()); };
    connect(Importar1, &QAction::triggered, this, importar);
    connect(dxWinXPBarImportar, &QPushButton::clicked, this, importar);
    connect(Exportar1, &QAction::triggered, this, exportar);
    connect(dxWinXPBarExportar, &QPushButton::clicked, this, exportar);
    connect(Ayuda1, &QAction::triggered, this, &TFormPrincipal::MostrarCreditos);
    connect(dxWinXPBar3, &QPushButton::clicked, this, &TFormPrincipal::MostrarCreditos);
    connect(dxWinXPBarDatosDefecto, &QPushButton::clicked, this,
            &TFormPrincipal::MostrarConfiguracion);
    // Queued so that quitting happens after the current click or menu event has finished.
    connect(Salir1, &QAction::triggered, qApp, &QApplication::quit, Qt::QueuedConnection);
    connect(dxWinXPBarSalir, &QPushButton::clicked, qApp, &QApplication::quit,
            Qt::QueuedConnection);
    connect(EasyListviewOpciones, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *elemento) { pulsarEntrada(elemento); });
    resize(1000, 680);
}

TFormPrincipal::~TFormPrincipal()
{
    // Removes any wait window still open when the main window is destroyed.
    OcultarEspera();
}

// With no settings file, this opens the settings window and skips reading the connection; a file
// that fails to load shows its error as a message.
void TFormPrincipal::FormCreate()
{
    const auto fichero = ficheroConfiguracion(carpetaPrograma_);
    if (!std::filesystem::exists(fichero)) {
        MostrarConfiguracion();
        return;
    }
    try {
        leerConexion(FicheroIni::cargar(fichero), carpetaPrograma_, configuracion_);
    } catch (const std::exception &error) {
        mensajes_.MostrarTexto(error.what());
    }
}

void TFormPrincipal::showEvent(QShowEvent *evento)
{
    QMainWindow::showEvent(evento);
    // mostrada_ limits FormShow to the first show; later shows, after hiding or restoring, do
    // nothing more.
    if (!mostrada_) {
        mostrada_ = true;
        FormShow();
    }
}

void TFormPrincipal::FormShow()
{
    setWindowTitle(QString::fromStdString(tituloConVersion(mensajes_)));
    const QDate hoy = QDate::currentDate();
    ktDBDateTimePickerFechaTrabajo->setDate(hoy);
    dxContainer4->setText(nombreDia(hoy.dayOfWeek()));
    EasyListviewOpciones->clear();
    const auto fichero = ficheroConfiguracion(carpetaPrograma_);
    // If the file still does not exist, for example after the settings window was closed without
    // Aceptar, the settings window opens again.
    if (std::filesystem::exists(fichero)) {
        try {
            leerEmpresaYBanco(FicheroIni::cargar(fichero), configuracion_);
        } catch (const std::exception &error) {
            mensajes_.MostrarTexto(error.what());
        }
    } else {
        MostrarConfiguracion();
    }
    try {
        // The plain colour is set first, so the list keeps it when the picture cannot be loaded
        // and colocarFondo returns early.
        QPalette paleta = EasyListviewOpciones->palette();
        paleta.setColor(QPalette::Base, desdeBGR(kColorFondoBGR));
        EasyListviewOpciones->setPalette(paleta);
        fondo_ =
            QPixmap(QString::fromStdString((carpetaPrograma_ / "XMLEscritorio1.bmp").string()));
        colocarFondo();
    } catch (...) {
        // The list's decoration is not worth a message.
    }
}

// Paints the picture into the bottom-right corner of a viewport-sized canvas filled with the list
// colour, and uses that canvas as the list's base brush. For example, an 800x500 viewport and a
// 300x200 picture give an offset of (500, 300); a picture larger than the viewport gets a negative
// offset and is clipped at the left and top.
void TFormPrincipal::colocarFondo()
{
    if (fondo_.isNull()) {
        return;
    }
    const QPoint desplazamiento(EasyListviewOpciones->viewport()->width() - fondo_.width(),
                                EasyListviewOpciones->viewport()->height() - fondo_.height());
    QPixmap lienzo(EasyListviewOpciones->viewport()->size());
    lienzo.fill(desdeBGR(kColorFondoBGR));
    QPainter pintor(&lienzo);
    pintor.drawPixmap(desplazamiento, fondo_);
    pintor.end();
    QPalette paleta = EasyListviewOpciones->palette();
    paleta.setBrush(QPalette::Base, QBrush(lienzo));
    EasyListviewOpciones->setPalette(paleta);
}

void TFormPrincipal::resizeEvent(QResizeEvent *evento)
{
    QMainWindow::resizeEvent(evento);
    // The canvas matches the viewport size, so it is rebuilt on every resize.
    colocarFondo();
}

// A group's header is created only when its first available entry is met, so a group with no
// matching operation does not appear. With the four operations of operacionesDelPrograma, the
// Ventas, Compras and Partes Almacén groups stay hidden.
void TFormPrincipal::llenarOpciones(const std::vector<GrupoOpciones> &grupos)
{
    EasyListviewOpciones->clear();
    for (const auto &grupo : grupos) {
        QTreeWidgetItem *cabecera = nullptr;
        for (const auto &entrada : grupo.entradas) {
            const bool disponible =
                std::ranges::any_of(operaciones_, [&](const Operacion &operacion) {
                    return operacion.titulo == entrada;
                });
            if (!disponible) {
                continue;
            }
            if (cabecera == nullptr) {
                cabecera = new QTreeWidgetItem(EasyListviewOpciones, {grupo.titulo});
                QFont negrita = cabecera->font(0);
                negrita.setBold(true);
                cabecera->setFont(0, negrita);
                cabecera->setIcon(0, imagenGrupo(style(), grupo.imagen));
                // This flag marks the row as a header, so pulsarEntrada folds it instead of
                // looking for an operation.
                cabecera->setData(0, Qt::UserRole, true);
            }
            new QTreeWidgetItem(cabecera, {entrada});
        }
        if (cabecera != nullptr) {
            cabecera->setExpanded(true);
        }
    }
}

void TFormPrincipal::pulsarEntrada(QTreeWidgetItem *entrada)
{
    if (entrada == nullptr) {
        return;
    }
    if (entrada->data(0, Qt::UserRole).toBool()) {
        entrada->setExpanded(!entrada->isExpanded());
        return;
    }
    // Runs the first operation whose title equals the entry's text. An exception escaping that
    // window is shown as a message, and an entry with no match does nothing.
    for (const auto &operacion : operaciones_) {
        if (operacion.titulo == entrada->text(0)) {
            try {
                operacion.abrir(this);
            } catch (const std::exception &error) {
                mensajes_.MostrarTexto(error.what());
            }
            return;
        }
    }
}

void TFormPrincipal::MostrarEstado(const std::string &panel0, const std::string &panel1)
{
    PanelEstado0->setText(QString::fromStdString(panel0));
    PanelEstado1->setText(QString::fromStdString(panel1));
    // repaint paints at once instead of waiting for the event loop, so the text shows even during
    // work that blocks the loop.
    statusBar()->repaint();
}

void TFormPrincipal::RotularEspera(const std::string &titulo, const std::string &informacion)
{
    if (espera_) {
        espera_->rotular(QString::fromStdString(titulo), QString::fromStdString(informacion));
    }
}

void TFormPrincipal::MostrarEspera()
{
    try {
        // Only one wait window exists at a time; a call while one is open leaves it as it is.
        if (!espera_) {
            espera_ = new ventanas::TFormEspera(this);
            espera_->show();
        }
    } catch (...) {
        // A wait window that cannot be shown does not stop the transfer.
    }
}

void TFormPrincipal::OcultarEspera()
{
    delete espera_.data();
}

void TFormPrincipal::ProcesarEventos()
{
    // Lets the interface redraw and take input during long work on the GUI thread. It can also run
    // other handlers, such as a click, in the middle of the caller.
    QApplication::processEvents();
}

void TFormPrincipal::MostrarConfiguracion()
{
    TFormConfiguracionEnvios ventana(datos_, configuracion_, mensajes_, carpetaPrograma_, this);
    // Must come before exec so that the fields hold the file's values when the window opens.
    ventana.CargarConfiguracion();
    ventana.exec();
}

void TFormPrincipal::MostrarCreditos()
{
    TFormCreditos creditos(mensajes_, this);
    creditos.exec();
}

} // namespace trivanta::app
