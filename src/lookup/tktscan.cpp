/*
 * Shows the rows of a lookup's statement in a dialog and lets the user pick one. The constructor
 * builds the grid from the ColumnaScan list and runs the first load. recargar and buscarEnColumna
 * choose a mode and run the list and count statements through cargar. cargar fills filas_, and
 * mostrarFilas and posicionar then draw and select from it. modo_ and filas_ are shared by these
 * steps: modo_ picks the column posicionar compares, and filas_ is what aceptar copies into
 * aceptada_. Any load failure goes to errorDeCarga, which empties the grid.
 */
#include "tktscan.h"

#include "db/tdatostraspasos.h"
#include "shell/errorbasedatos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

#include <charconv>
#include <cstdio>

namespace trivanta::busqueda {
namespace {

QString qTexto(const std::string &texto)
{
    return QString::fromStdString(texto);
}

// Numbers as "#,##0.##", moments as dd/mm/yyyy, the rest as text.
QString mostrar(const Valor &valor)
{
    // 'f' with 2 decimals always gives two decimals; the regex then drops trailing zeros and a
    // bare comma, so 12.5 becomes "12,50" and then "12,5", and 3.0 becomes "3,00" and then "3".
    if (const auto *doble = std::get_if<double>(&valor)) {
        return QLocale(QLocale::Spanish, QLocale::Spain)
            .toString(*doble, 'f', 2)
            .remove(QRegularExpression(",?0+$"));
    }
    if (const auto *momento = std::get_if<FechaHora>(&valor)) {
        using namespace std::chrono;
        // Flooring to days drops the time of day, so only the date is shown.
        const year_month_day dia{floor<days>(*momento)};
        char texto[16];
        std::snprintf(texto, sizeof texto, "%02u/%02u/%04d", static_cast<unsigned>(dia.day()),
                      static_cast<unsigned>(dia.month()), static_cast<int>(dia.year()));
        return texto;
    }
    return qTexto(aTexto(valor));
}

// A small window that asks for the text of a contains search on one column.
class CadenaABuscar : public QDialog
{
public:
    CadenaABuscar(const QString &titulo, QWidget *padre)
        : QDialog(padre), texto_(new QLineEdit(this))
    {
        setWindowTitle(QStringLiteral("Cadena a Buscar"));
        auto *disposicion = new QVBoxLayout(this);
        disposicion->addWidget(new QLabel(titulo, this));
        disposicion->addWidget(texto_);
        auto *botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        botones->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Aceptar"));
        botones->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
        connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
        disposicion->addWidget(botones);
    }
    QString texto() const { return texto_->text(); }

private:
    QLineEdit *texto_;
};

} // namespace

// Each line may have zero, one or two '@'. "NOMBRE@30@Empresa" gives nombre NOMBRE, ancho 30 and
// title Empresa. "COD@8" gives ancho 8 and the title COD. "COD" keeps the default ancho 10 and
// uses COD as the title. A width that from_chars cannot parse leaves ancho unchanged. Expressions
// in origen are paired by index, and missing ones stay empty.
std::vector<ColumnaScan> leerFormatoCampos(const std::vector<std::string> &formato,
                                           const std::vector<std::string> &origen)
{
    std::vector<ColumnaScan> columnas;
    for (std::size_t i = 0; i < formato.size(); ++i) {
        const std::string &linea = formato[i];
        const std::size_t primera = linea.find('@');
        const std::size_t segunda = linea.find('@', primera + 1);
        ColumnaScan columna;
        columna.nombre = linea.substr(0, primera);
        if (primera != std::string::npos) {
            const std::string ancho = linea.substr(primera + 1, segunda - primera - 1);
            std::from_chars(ancho.data(), ancho.data() + ancho.size(), columna.ancho);
        }
        columna.titulo = segunda == std::string::npos ? columna.nombre : linea.substr(segunda + 1);
        columna.origen = i < origen.size() ? origen[i] : std::string();
        columnas.push_back(std::move(columna));
    }
    return columnas;
}

int anchoVentanaScan(const std::vector<ColumnaScan> &columnas)
{
    int caracteres = 0;
    for (const auto &columna : columnas) {
        const int titulo = QString::fromStdString(columna.titulo).size();
        // A column narrower than its title gets the title length plus 6 characters. A title of 6
        // characters with ancho 4 counts as 12, while ancho 10 counts as 10.
        caracteres += columna.ancho < titulo + 1 ? titulo + 6 : columna.ancho;
    }
    const int ancho = caracteres * 6;
    // Example: columns of 10 and 40 characters give 300 pixels, which is raised to 450; 200
    // characters give 1200, which is cut to 1000.
    return ancho <= 448 ? 450 : std::min(ancho, 1000);
}

TktScan::TktScan(db::TDatosTraspasos &datos, SentenciaBusqueda sentencia, ParametrosSQL parametros,
                 std::vector<ColumnaScan> columnas, ModoBusqueda modo,
                 const QString &captionVentana, const QString &texto, bool contarRegistros,
                 QWidget *padre)
    : QDialog(padre), datos_(datos), sentencia_(std::move(sentencia)),
      parametros_(std::move(parametros)), columnas_(std::move(columnas)), modo_(modo),
      captionVentana_(captionVentana), contarRegistros_(contarRegistros),
      buscador_(new QLineEdit(texto, this)), rejilla_(new QTableWidget(this)),
      cuenta_(new QLabel(this)), otras_(new QComboBox(this)),
      desactivarAutoscan_(new QCheckBox(QStringLiteral("Desactivar autoscan"), this))
{
    rejilla_->setColumnCount(static_cast<int>(columnas_.size()));
    QStringList titulos;
    for (std::size_t c = 0; c < columnas_.size(); ++c) {
        titulos << qTexto(columnas_[c].titulo);
        otras_->addItem(qTexto(columnas_[c].titulo));
        // Grid columns get 7 pixels per character, with at least 40 pixels.
        rejilla_->setColumnWidth(static_cast<int>(c), std::max(40, columnas_[c].ancho * 7));
    }
    rejilla_->setHorizontalHeaderLabels(titulos);
    rejilla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rejilla_->setSelectionBehavior(QAbstractItemView::SelectRows);
    rejilla_->setSelectionMode(QAbstractItemView::SingleSelection);
    rejilla_->verticalHeader()->hide();
    // Autoscan starts off. autoscan_ already defaults to false, and the toggled handler is
    // connected only later, so this call changes no state.
    desactivarAutoscan_->setChecked(true);

    auto *botonCodigo = new QPushButton(
        QStringLiteral("F2 ") + qTexto(columnas_.empty() ? "" : columnas_[0].titulo).left(7), this);
    auto *botonNombre = new QPushButton(
        QStringLiteral("F4 ") + qTexto(columnas_.size() < 2 ? "" : columnas_[1].titulo).left(7),
        this);
    auto *botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botones->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Aceptar"));
    botones->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Cancelar"));

    auto *arriba = new QHBoxLayout;
    arriba->addWidget(buscador_, 1);
    arriba->addWidget(botonCodigo);
    arriba->addWidget(botonNombre);
    auto *otras = new QHBoxLayout;
    otras->addWidget(new QLabel(QStringLiteral("Otras Búsquedas por Scan"), this));
    otras->addWidget(otras_, 1);
    otras->addWidget(desactivarAutoscan_);
    auto *abajo = new QHBoxLayout;
    abajo->addWidget(cuenta_, 1);
    abajo->addWidget(botones);
    auto *disposicion = new QVBoxLayout(this);
    disposicion->addLayout(arriba);
    disposicion->addLayout(otras);
    disposicion->addWidget(rejilla_, 1);
    disposicion->addLayout(abajo);

    connect(botonCodigo, &QPushButton::clicked, this,
            [this] { recargar(ModoBusqueda::Codigo, buscador_->text()); });
    connect(botonNombre, &QPushButton::clicked, this,
            [this] { recargar(ModoBusqueda::Nombre, buscador_->text()); });
    connect(botones, &QDialogButtonBox::accepted, this, &TktScan::aceptar);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(rejilla_, &QTableWidget::cellDoubleClicked, this, [this] { aceptar(); });
    connect(rejilla_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TktScan::menuDeTitulo);
    connect(desactivarAutoscan_, &QCheckBox::toggled, this,
            [this](bool marcado) { autoscan_ = !marcado; });
    // With autoscan on, typing more than 4 characters runs the statements again. Shorter text, or
    // autoscan off, only moves the selection within the rows already loaded.
    connect(buscador_, &QLineEdit::textEdited, this, [this](const QString &tecleado) {
        if (autoscan_ && tecleado.size() > 4) {
            recargar(modo_, tecleado);
        } else {
            posicionar(tecleado);
        }
    });
    // The combo has one entry per column, in column order. Entries 0 and 1 repeat the code and
    // name searches; any later entry asks for a text and searches that column with a contains
    // search.
    connect(otras_, &QComboBox::activated, this, [this](int indice) {
        if (indice == 0) {
            recargar(ModoBusqueda::Codigo, buscador_->text());
        } else if (indice == 1) {
            recargar(ModoBusqueda::Nombre, buscador_->text());
        } else {
            CadenaABuscar cadena(QStringLiteral("Scan por ") + otras_->itemText(indice).toUpper(),
                                 this);
            if (cadena.exec() == QDialog::Accepted) {
                buscarEnColumna(indice, cadena.texto());
            }
        }
    });
    // Both the search field and the grid pass their keys through eventFilter, so F2 to F6 and
    // Enter work whichever one has focus.
    buscador_->installEventFilter(this);
    rejilla_->installEventFilter(this);

    resize(anchoVentanaScan(columnas_), 420);
    // The first load uses the mode and text from the caller, and runs after the widgets exist
    // because cargar writes to them.
    recargar(modo_, texto);
}

void TktScan::ponerTitulo()
{
    const char *forma = modo_ == ModoBusqueda::Codigo   ? " Búsqueda por Código de "
                        : modo_ == ModoBusqueda::Nombre ? " Búsqueda por Nombre de "
                                                        : " Scan por Nombre de ";
    setWindowTitle(captionVentana_ + QString::fromUtf8(forma) + qTexto(sentencia_.tabla()));
}

void TktScan::recargar(ModoBusqueda modo, const QString &texto)
{
    // modo_ is set before the title and before cargar, because posicionar reads it to choose the
    // compared column.
    modo_ = modo;
    ponerTitulo();
    const std::string buscado = texto.toStdString();
    cargar(sentencia_.lista(modo, buscado), sentencia_.cuenta(modo, buscado));
}

void TktScan::buscarEnColumna(int indice, const QString &texto)
{
    modo_ = ModoBusqueda::Scan;
    ponerTitulo();
    // The contains search is run in Scan mode on the column's expression, not on the typed text's
    // usual column.
    const std::string columna = columnaBuscada(indice);
    const std::string buscado = texto.toStdString();
    cargar(sentencia_.lista(ModoBusqueda::Scan, buscado, columna),
           sentencia_.cuenta(ModoBusqueda::Scan, buscado, columna));
}

std::string TktScan::columnaBuscada(int indice) const
{
    // at() throws for an index beyond the columns. The combo entries match the columns one to one,
    // so its indices stay in range.
    const ColumnaScan &columna = columnas_.at(static_cast<std::size_t>(indice));
    const std::string expresion = columna.origen.empty() ? columna.nombre : columna.origen;
    // An unqualified expression is prefixed with the statement's alias: "NOMBRE" becomes alias +
    // ".NOMBRE". An expression that already has a dot is used as it is.
    return expresion.find('.') == std::string::npos ? sentencia_.alias() + "." + expresion
                                                    : expresion;
}

void TktScan::ordenarPor(int columna, bool ascendente)
{
    const std::string nombre = columnas_.at(static_cast<std::size_t>(columna)).nombre;
    const std::string buscado = buscador_->text().toStdString();
    // Only the rows are read again; the count label and the selection are left as they were. If
    // the read fails, the message is shown and filas_ keeps its previous rows.
    try {
        filas_ = leerFilas(datos_.IBDBQuelmarSQL, datos_.IBTransactionQMSQL,
                           sentencia_.ordenada(modo_, buscado, nombre, ascendente), parametros_);
        mostrarFilas();
    } catch (const std::exception &) {
        datos_.mensajes().MostrarMensaje("Error, Imposible Ordenar por este Campo",
                                         shell::TipoMensaje::Error);
    }
}

void TktScan::menuDeTitulo(int columna)
{
    const QString titulo = rejilla_->horizontalHeaderItem(columna)->text();
    QMenu menu(this);
    QAction *ascendente =
        menu.addAction(QStringLiteral("Ordenar Ascendente por el Campo:   ") + titulo);
    QAction *descendente =
        menu.addAction(QStringLiteral("Ordenar Descendente por el Campo:   ") + titulo);
    // Dismissing the menu returns null, which matches neither action, so nothing is reordered.
    QAction *elegida = menu.exec(QCursor::pos());
    if (elegida == ascendente || elegida == descendente) {
        ordenarPor(columna, elegida == ascendente);
    }
}

void TktScan::cargar(const std::string &sql, const std::string &cuenta)
{
    // The count runs only after the list has loaded. If it throws, errorDeCarga still clears the
    // rows that were just read.
    try {
        filas_ = leerFilas(datos_.IBDBQuelmarSQL, datos_.IBTransactionQMSQL, sql, parametros_);
        if (contarRegistros_) {
            const Filas contador =
                leerFilas(datos_.IBDBQuelmarSQL, datos_.IBTransactionQMSQL, cuenta, parametros_);
            // The count is the first cell of the first row. If no row comes back, the count is the
            // empty Valor.
            const Valor total = contador.valores.empty() ? Valor{} : contador.valores[0][0];
            cuenta_->setText(QStringLiteral("Nº Reg: ") + qTexto(aTexto(total)));
        } else {
            cuenta_->setText(QStringLiteral("Nº Reg: ¿?"));
        }
        mostrarFilas();
        // The selection moves to the row matching the current search text, so a reload keeps the
        // user near what they typed.
        posicionar(buscador_->text());
    } catch (const std::exception &error) {
        errorDeCarga(error);
    }
}

void TktScan::errorDeCarga(const std::exception &error)
{
    // Database errors and other errors differ only in the wording of the message.
    const bool deBaseDatos = dynamic_cast<const ErrorBaseDatos *>(&error) != nullptr;
    // The grid is emptied before the message is shown, so a stale list can never be accepted after
    // a failed load.
    filas_ = {};
    mostrarFilas();
    datos_.mensajes().MostrarMensaje(
        std::string("Error en el Scan, detalles:\r\n") +
            (deBaseDatos ? "Error en SCAN: " : "Error NO base datos: ") + error.what(),
        shell::TipoMensaje::Error);
}

void TktScan::mostrarFilas()
{
    rejilla_->setRowCount(static_cast<int>(filas_.valores.size()));
    for (std::size_t c = 0; c < columnas_.size(); ++c) {
        std::optional<std::size_t> origen;
        for (std::size_t k = 0; k < filas_.columnas.size(); ++k) {
            // Result columns are matched by name, ignoring case, against the part of nombre after
            // its last dot. "E.NOMBRE" matches a result column "nombre". A grid column with no
            // match shows empty cells.
            if (QString::fromStdString(filas_.columnas[k])
                    .compare(qTexto(columnas_[c].nombre).section('.', -1), Qt::CaseInsensitive) ==
                0) {
                origen = k;
                break;
            }
        }
        for (std::size_t f = 0; f < filas_.valores.size(); ++f) {
            const QString texto = origen ? mostrar(filas_.valores[f][*origen]) : QString();
            rejilla_->setItem(static_cast<int>(f), static_cast<int>(c),
                              new QTableWidgetItem(texto));
        }
    }
}

void TktScan::posicionar(const QString &texto)
{
    // In code mode the text is compared with the first result column; in the other modes it is
    // compared with the second. A result with fewer than two columns falls back to the first.
    const std::size_t columna = modo_ == ModoBusqueda::Codigo || filas_.columnas.size() < 2 ? 0 : 1;
    for (std::size_t f = 0; f < filas_.valores.size(); ++f) {
        if (columna < filas_.valores[f].size() &&
            empiezaPor(filas_.valores[f][columna], texto.toStdString())) {
            rejilla_->selectRow(static_cast<int>(f));
            return;
        }
    }
    // When no row starts with the text, the first row is selected, so Enter can still accept
    // something.
    if (!filas_.valores.empty()) {
        rejilla_->selectRow(0);
    }
}

void TktScan::aceptar()
{
    const int fila = rejilla_->currentRow();
    // Nothing is accepted while no row is current, and the dialog stays open.
    if (fila < 0 || fila >= static_cast<int>(filas_.valores.size())) {
        return;
    }
    // Both the column names and the row's values are copied, so the caller can read fields by name
    // after the dialog closes.
    aceptada_ = FilaResultado{filas_.columnas, filas_.valores[static_cast<std::size_t>(fila)]};
    accept();
}

bool TktScan::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress) {
        return QDialog::eventFilter(objeto, evento);
    }
    const auto *tecla = static_cast<QKeyEvent *>(evento);
    switch (tecla->key()) {
    case Qt::Key_F2:
        recargar(ModoBusqueda::Codigo, buscador_->text());
        return true;
    case Qt::Key_F4:
        recargar(ModoBusqueda::Nombre, buscador_->text());
        return true;
    case Qt::Key_F5:
        recargar(ModoBusqueda::Scan, buscador_->text());
        return true;
    case Qt::Key_F6:
        // F6 sends the first column of the current row, formatted by mostrar, without closing the
        // dialog.
        if (const int fila = rejilla_->currentRow(); fila >= 0 && !filas_.valores.empty()) {
            emit botonF6(mostrar(filas_.valores[static_cast<std::size_t>(fila)][0]));
        }
        return true;
    // Enter is consumed in both the field and the grid, so it always accepts rather than reaching
    // the default button.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        aceptar();
        return true;
    case Qt::Key_Down:
        if (objeto == buscador_) {
            rejilla_->setFocus();
            return true;
        }
        break;
    case Qt::Key_Backspace:
        if (objeto == buscador_) {
            // Erasing turns autoscan off through the check box's toggled handler. The key is not
            // consumed, so the character is still deleted.
            desactivarAutoscan_->setChecked(true);
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(objeto, evento);
}

} // namespace trivanta::busqueda
