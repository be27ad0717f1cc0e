/*
 * Settings dialog that edits the shared Configuracion and the settings file located by
 * ficheroConfiguracion. The owner calls CargarConfiguracion before exec to fill the fields from
 * the file. Showing the window connects datos_, which both lookups query, to the configured
 * database. Leaving or browsing either path field runs its Exit handler, and picking a lookup row
 * copies that row's id, code and name into configuracion_. Both accepting and rejecting go through
 * pasaCierre, which refuses an empty database path.
 */
#include "tformconfiguracionenvios.h"

#include "db/tdatostraspasos.h"
#include "lookup/tktdbeditlookup.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace trivanta::app {
namespace {

const char *const kRutaVacia = "Debe especificar la ruta de la Base de Datos de Quelmar SQL";

QString q(const std::string &texto)
{
    return QString::fromStdString(texto);
}

// Points a lookup at datos_ and gives it a query returning CODIGO, NOMBRE and the table's id
// column; that id column name is the one read back from the chosen row in empresaElegida and
// bancoElegido.
void prepararBusqueda(busqueda::TktDBEditLookup *campo, db::TDatosTraspasos &datos,
                      const std::string &identificador, const std::string &tabla)
{
    campo->ponerDataBase(&datos);
    campo->ponerSQL({"SELECT CODIGO,", "NOMBRE,", identificador, "FROM " + tabla});
    campo->ponerFormatoCampos({"CODIGO@4@Código", "NOMBRE@35@Nombre"});
}

// Puts a line edit and its browse button into one margin-free row widget, with the edit taking all
// spare width; the form layout receives the row.
QWidget *conBoton(QLineEdit *campo, QToolButton *boton, QWidget *padre)
{
    auto *fila = new QWidget(padre);
    auto *disposicion = new QHBoxLayout(fila);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(campo, 1);
    disposicion->addWidget(boton);
    boton->setText(QStringLiteral("…"));
    return fila;
}

} // namespace

TFormConfiguracionEnvios::TFormConfiguracionEnvios(db::TDatosTraspasos &datos,
                                                   Configuracion &configuracion,
                                                   shell::Mensajes &mensajes,
                                                   std::filesystem::path carpetaPrograma,
                                                   QWidget *padre)
    : QDialog(padre), LabelTexto(new QLabel(this)), ktBotonAyuda(new QToolButton(this)),
      GBRutasBD(new QGroupBox(QStringLiteral("  Destino de Datos  "), this)),
      FilenameEditBDQM(new QLineEdit(this)), BotonBDQM(new QToolButton(this)),
      ktDBEditLookupEmpresa(new busqueda::TktDBEditLookup(this)),
      LabelNombreEmpresa(new QLabel(this)),
      ktDBEditLookupBanco(new busqueda::TktDBEditLookup(this)), LabelNombreBanco(new QLabel(this)),
      GBFicheroEnvio(new QGroupBox(QStringLiteral("  Fichero de Envío  "), this)),
      DirectoryEditFicheroZIP(new QLineEdit(this)), BotonFicheroZIP(new QToolButton(this)),
      GBEmails(new QGroupBox(QStringLiteral("  Enviar por E-Mail  "), this)),
      BitBtnAceptar(new QPushButton(QStringLiteral("Aceptar"), this)),
      BitBtnCerrar(new QPushButton(QStringLiteral("&Cerrar"), this)), datos_(datos),
      configuracion_(configuracion), mensajes_(mensajes),
      fichero_(ficheroConfiguracion(carpetaPrograma))
{
    setWindowTitle(QStringLiteral("Configuración de Envíos "));
    ktBotonAyuda->setText(QStringLiteral("?"));
    ktBotonAyuda->setShortcut(QKeySequence(Qt::Key_F1));
    prepararBusqueda(ktDBEditLookupEmpresa, datos_, "IDEMPRESAS", "EMPRESAS");
    prepararBusqueda(ktDBEditLookupBanco, datos_, "IDBANCOS", "BANCOS");
    ktDBEditLookupBanco->setToolTip(QStringLiteral(
        "Se indica el Banco por el que se gestionarán los cobros de facturas,\r\nen la importación "
        "de Albaranes de Venta."));
    DirectoryEditFicheroZIP->setToolTip(
        QStringLiteral("Seleccione la carpeta donde se guardará los ficheros de envío"));

    auto *etiquetaEmpresa = new QLabel(QStringLiteral("Empresa"), this);
    auto *etiquetaBanco = new QLabel(QStringLiteral("Caja/Metálico"), this);
    ktDBEditLookupEmpresa->ponerEtiquetas(etiquetaEmpresa);
    ktDBEditLookupBanco->ponerEtiquetas(etiquetaBanco);
    auto *rutas = new QFormLayout(GBRutasBD);
    rutas->addRow(QStringLiteral("Ruta de la BD de Quelmar SQL"),
                  conBoton(FilenameEditBDQM, BotonBDQM, this));
    auto *empresa = new QHBoxLayout;
    empresa->addWidget(ktDBEditLookupEmpresa);
    empresa->addWidget(LabelNombreEmpresa, 1);
    rutas->addRow(etiquetaEmpresa, empresa);
    auto *banco = new QHBoxLayout;
    banco->addWidget(ktDBEditLookupBanco);
    banco->addWidget(LabelNombreBanco, 1);
    rutas->addRow(etiquetaBanco, banco);
    auto *envio = new QFormLayout(GBFicheroEnvio);
    envio->addRow(QStringLiteral("Ruta por defecto para los ficheros de Envíos"),
                  conBoton(DirectoryEditFicheroZIP, BotonFicheroZIP, this));
    auto *emails = new QFormLayout(GBEmails);
    for (int i = 0; i < 4; ++i) {
        EditEmail[i] = new QLineEdit(this);
        emails->addRow(QStringLiteral("E-Mail %1 ").arg(i + 1), EditEmail[i]);
    }
    auto *cabecera = new QHBoxLayout;
    cabecera->addWidget(LabelTexto, 1);
    cabecera->addWidget(ktBotonAyuda);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BitBtnAceptar);
    botones->addWidget(BitBtnCerrar);
    auto *disposicion = new QVBoxLayout(this);
    disposicion->addLayout(cabecera);
    disposicion->addWidget(GBRutasBD);
    disposicion->addWidget(GBFicheroEnvio);
    disposicion->addWidget(GBEmails);
    disposicion->addLayout(botones);
    BitBtnAceptar->setDefault(true);

    connect(BitBtnAceptar, &QPushButton::clicked, this,
            &TFormConfiguracionEnvios::BitBtnAceptarClick);
    connect(BitBtnCerrar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ktDBEditLookupEmpresa, &busqueda::TktDBEditLookup::confirmarCambios, this,
            &TFormConfiguracionEnvios::empresaElegida);
    connect(ktDBEditLookupBanco, &busqueda::TktDBEditLookup::confirmarCambios, this,
            &TFormConfiguracionEnvios::bancoElegido);
    // A chosen file is handled exactly as if the user had left the field. A cancelled dialog
    // returns an empty string and changes nothing.
    connect(BotonBDQM, &QToolButton::clicked, this, [this] {
        const QString elegido = QFileDialog::getOpenFileName(
            this, QStringLiteral("Seleccione la Base de Datos de Quelmar SQL"),
            FilenameEditBDQM->text(),
            QStringLiteral("BD InterBase/FireBird(*.gdb *.fdb);;All files (*.*)"));
        if (!elegido.isEmpty()) {
            FilenameEditBDQM->setText(elegido);
            FilenameEditBDQMExit();
        }
    });
    // A chosen folder gets its trailing slash through DirectoryEditFicheroZIPExit.
    connect(BotonFicheroZIP, &QToolButton::clicked, this, [this] {
        const QString elegida =
            QFileDialog::getExistingDirectory(this, QString(), DirectoryEditFicheroZIP->text());
        if (!elegida.isEmpty()) {
            DirectoryEditFicheroZIP->setText(elegida);
            DirectoryEditFicheroZIPExit();
        }
    });
    // The dialog filters both fields, so losing focus runs their Exit handlers in eventFilter.
    FilenameEditBDQM->installEventFilter(this);
    DirectoryEditFicheroZIP->installEventFilter(this);
    resize(560, 460);
}

// An error while loading the file is shown as a message, and the fields not yet set keep their
// previous text.
void TFormConfiguracionEnvios::CargarConfiguracion()
{
    LabelTexto->setText(QStringLiteral("Estas opciones se guardan en el fichero: ") +
                        q(fichero_.string()));
    try {
        const FicheroIni ini = FicheroIni::cargar(fichero_);
        // The current RutaBDQM is the default when the file has no value.
        FilenameEditBDQM->setText(q(ini.leer("Conexion", "RutaBDQM", configuracion_.RutaBDQM)));
        const std::string carpeta = ini.leer("Conexion", "NombreFicheroZIP", "");
        // Keeps only the folder part of the stored file name, up to and including its last slash;
        // "/datos/envios/paquete.zip" gives "/datos/envios/". With no slash, find_last_of returns
        // npos, npos + 1 wraps to 0, and the field becomes empty.
        DirectoryEditFicheroZIP->setText(q(carpeta.substr(0, carpeta.find_last_of('/') + 1)));
        // leerEmpresaYBanco fills configuracion_ first; the lookups and name labels are then set
        // from it, not from the file directly.
        leerEmpresaYBanco(ini, configuracion_);
        ktDBEditLookupEmpresa->ponerTexto(q(configuracion_.CodigoEmpresa));
        LabelNombreEmpresa->setText(q(configuracion_.NombreEmpresa));
        ktDBEditLookupBanco->ponerTexto(q(configuracion_.CodigoBanco));
        LabelNombreBanco->setText(q(configuracion_.NombreBanco));
    } catch (const std::exception &error) {
        mensajes_.MostrarTexto(error.what());
    }
}

// A connection error becomes a message and is not rethrown, so every caller carries on.
void TFormConfiguracionEnvios::conectar(const std::string &ruta)
{
    try {
        datos_.ConectarBaseDatos(ruta, false);
    } catch (const std::exception &error) {
        mensajes_.MostrarTexto(error.what());
    }
}

void TFormConfiguracionEnvios::avisarRutaVacia()
{
    mensajes_.MostrarMensaje(kRutaVacia, shell::TipoMensaje::Aviso);
}

void TFormConfiguracionEnvios::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // Connects only when a path is already configured.
    if (!configuracion_.RutaBDQM.empty()) {
        conectar(configuracion_.RutaBDQM);
    }
}

// An empty field only warns and leaves configuracion_.RutaBDQM unchanged. Because this runs on
// every focus-out, leaving the field empty warns each time.
void TFormConfiguracionEnvios::FilenameEditBDQMExit()
{
    const std::string ruta = FilenameEditBDQM->text().toStdString();
    if (ruta.empty()) {
        avisarRutaVacia();
        return;
    }
    configuracion_.RutaBDQM = ruta;
    conectar(ruta);
}

void TFormConfiguracionEnvios::DirectoryEditFicheroZIPExit()
{
    const QString carpeta = DirectoryEditFicheroZIP->text();
    // For example, "/datos/envios" becomes "/datos/envios/"; an empty field stays empty.
    if (!carpeta.isEmpty() && !carpeta.endsWith(QLatin1Char('/'))) {
        DirectoryEditFicheroZIP->setText(carpeta + QLatin1Char('/'));
    }
}

void TFormConfiguracionEnvios::empresaElegida(const busqueda::FilaResultado &fila)
{
    // Each pick overwrites id, code and name together, so the three describe one row.
    configuracion_.IDEmpresa = static_cast<int>(aEntero(fila.campo("IDEMPRESAS")));
    configuracion_.CodigoEmpresa = aTexto(fila.campo("CODIGO"));
    configuracion_.NombreEmpresa = aTexto(fila.campo("NOMBRE"));
    LabelNombreEmpresa->setText(q(configuracion_.NombreEmpresa));
}

void TFormConfiguracionEnvios::bancoElegido(const busqueda::FilaResultado &fila)
{
    configuracion_.IDBanco = static_cast<int>(aEntero(fila.campo("IDBANCOS")));
    configuracion_.CodigoBanco = aTexto(fila.campo("CODIGO"));
    configuracion_.NombreBanco = aTexto(fila.campo("NOMBRE"));
    LabelNombreBanco->setText(q(configuracion_.NombreBanco));
}

void TFormConfiguracionEnvios::BitBtnAceptarClick()
{
    // Normalizes the folder first so the saved value ends with a slash.
    DirectoryEditFicheroZIPExit();
    try {
        FicheroIni ini = FicheroIni::cargar(fichero_);
        escribirConfiguracion(ini, FilenameEditBDQM->text().toStdString(),
                              DirectoryEditFicheroZIP->text().toStdString(), configuracion_);
        ini.guardar(fichero_);
        // RutaBDQM in memory changes only after the save succeeds. The closing check below runs
        // whether or not saving failed.
        configuracion_.RutaBDQM = FilenameEditBDQM->text().toStdString();
    } catch (const std::exception &error) {
        mensajes_.MostrarTexto(error.what());
    }
    if (pasaCierre()) {
        QDialog::accept();
    }
}

bool TFormConfiguracionEnvios::pasaCierre()
{
    if (FilenameEditBDQM->text().isEmpty()) {
        avisarRutaVacia();
        return false;
    }
    // Before closing, conectar is given an empty path; any error it raises becomes a message and
    // does not stop the close.
    conectar("");
    return true;
}

void TFormConfiguracionEnvios::closeEvent(QCloseEvent *evento)
{
    // Ignoring the event keeps the window open until reject decides; reject hides it only when
    // pasaCierre agrees.
    evento->ignore();
    reject();
}

void TFormConfiguracionEnvios::reject()
{
    // Escape, the close box and "&Cerrar" all pass the close check.
    if (pasaCierre()) {
        QDialog::reject();
    }
}

bool TFormConfiguracionEnvios::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::FocusOut) {
        if (objeto == FilenameEditBDQM) {
            FilenameEditBDQMExit();
        } else if (objeto == DirectoryEditFicheroZIP) {
            DirectoryEditFicheroZIPExit();
        }
    }
    // The handlers run first, and the event then goes on to QDialog's filter, whose result is
    // returned.
    return QDialog::eventFilter(objeto, evento);
}

} // namespace trivanta::app
