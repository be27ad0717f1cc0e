/*
 * A line editor and a small button that look a code up against a lookup statement. confirmado_
 * tracks whether the editor's text came from a found row: typing clears it, and a found or chosen
 * row sets it. When the editor loses focus with unconfirmed text, alSalir runs BuscarCodigo and
 * emits confirmarCambios with the row. F2, F4, F5 and the button instead open TktScan in code,
 * name or scan mode. eventFilter receives the editor's events and also marks the two linked labels
 * while the editor has focus.
 */
#include "tktdbeditlookup.h"

#include "db/tdatostraspasos.h"
#include "lookup/tktscan.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace trivanta::busqueda {

TktDBEditLookup::TktDBEditLookup(QWidget *padre)
    : QWidget(padre), editor_(new QLineEdit(this)), boton_(new QToolButton(this))
{
    boton_->setText(QStringLiteral("…"));
    boton_->setFixedWidth(16);
    // The button never takes focus, so clicking it does not make the editor lose focus.
    boton_->setFocusPolicy(Qt::NoFocus);
    auto *disposicion = new QHBoxLayout(this);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->setSpacing(0);
    disposicion->addWidget(editor_, 1);
    disposicion->addWidget(boton_);
    setFocusProxy(editor_);
    editor_->installEventFilter(this);
    // textEdited fires only on user edits, not on setText, so confirmar and BuscarCodigo keep
    // confirmado_ set.
    connect(editor_, &QLineEdit::textEdited, this, [this] { confirmado_ = false; });
    connect(boton_, &QToolButton::clicked, this, [this] {
        editor_->setFocus();
        AbrirScan(0);
        emit botonPulsado();
        // Focus moves to the parent after the search window closes.
        if (parentWidget() != nullptr) {
            parentWidget()->setFocus();
        }
    });
}

void TktDBEditLookup::ponerEtiquetas(QLabel *etiqueta1, QLabel *etiqueta2)
{
    etiqueta1_ = etiqueta1;
    etiqueta2_ = etiqueta2;
}

QString TktDBEditLookup::texto() const
{
    return editor_->text();
}

void TktDBEditLookup::ponerTexto(const QString &texto)
{
    editor_->setText(texto);
    // Text set from code does not fire textEdited, so it is marked unconfirmed here.
    confirmado_ = false;
}

bool TktDBEditLookup::conectado() const
{
    // Needs data, an open database and statement lines; every lookup and shortcut checks this
    // first.
    return datos_ != nullptr && datos_->IBDBQuelmarSQL.abierta() && !sql_.empty();
}

SentenciaBusqueda TktDBEditLookup::sentencia() const
{
    // Rebuilt on each call, so changed lines, options or group value take effect on the next
    // lookup.
    return SentenciaBusqueda(sql_, opciones_, valorGrupoEmpresas_);
}

void TktDBEditLookup::confirmar(const FilaResultado &fila)
{
    // The first column, the code, is shown in the editor.
    editor_->setText(QString::fromStdString(aTexto(fila.valores.front())));
    confirmado_ = true;
    emit confirmarCambios(fila);
}

bool TktDBEditLookup::BuscarCodigo(const QString &texto, bool confirmarAlEncontrar,
                                   Posicion posicion)
{
    if (!conectado()) {
        return false;
    }
    // Cleared first, so a miss or an error leaves the text unconfirmed.
    confirmado_ = false;
    try {
        const auto fila =
            busqueda::BuscarCodigo(datos_->IBDBQuelmarSQL, datos_->IBTransactionQMSQL, sentencia(),
                                   parametros_, texto.toStdString(), posicion);
        if (!fila) {
            return false;
        }
        editor_->setText(QString::fromStdString(aTexto(fila->valores.front())));
        confirmado_ = true;
        // Without confirmarAlEncontrar, the text is filled and confirmed but no signal is sent.
        if (confirmarAlEncontrar) {
            emit confirmarCambios(*fila);
        }
        return true;
    } catch (const std::exception &error) {
        // Errors are shown to the user and reported as not found.
        datos_->mensajes().MostrarTexto(
            "Error al Cargar el DataSet Resultado \"Sin Ventana\":\r\n" +
            objectName().toStdString() + "\r\n" + error.what());
        return false;
    }
}

void TktDBEditLookup::AbrirScan(int modo)
{
    if (!conectado()) {
        return;
    }
    // The typed text is prefixed with caracteresIgnorar_ underscores, so 2 and "ab" give "__ab".
    // The int mode casts to ModoBusqueda: 0 is Codigo, 1 Nombre, 2 Scan.
    const QString texto = QString(caracteresIgnorar_, QLatin1Char('_')) + editor_->text();
    TktScan scan(*datos_, sentencia(), parametros_, leerFormatoCampos(formato_, origen_),
                 static_cast<ModoBusqueda>(modo), captionVentana_, texto, contarRegistros_, this);
    // A cancelled window, or one with no accepted row, leaves the editor as it was.
    if (scan.exec() == QDialog::Accepted && scan.filaAceptada()) {
        confirmar(*scan.filaAceptada());
    }
}

void TktDBEditLookup::alSalir()
{
    resaltarEtiquetas(false);
    // The labels are unhighlighted on every exit. A search runs only for nonempty, unconfirmed
    // text on a connected lookup.
    if (confirmado_ || editor_->text().isEmpty() || !conectado()) {
        return;
    }
    try {
        BuscarCodigo(editor_->text(), true);
    } catch (const std::exception &error) {
        datos_->mensajes().MostrarTexto(std::string("Error en ConfirmarCambios\r\n") +
                                        error.what());
    }
}

void TktDBEditLookup::resaltarEtiquetas(bool resaltar)
{
    // Null labels are skipped; while the editor has focus, the labels show bold and red.
    for (QLabel *etiqueta : {etiqueta1_.data(), etiqueta2_.data()}) {
        if (etiqueta == nullptr) {
            continue;
        }
        QFont letra = etiqueta->font();
        letra.setBold(resaltar);
        etiqueta->setFont(letra);
        etiqueta->setStyleSheet(resaltar ? QStringLiteral("color: red;") : QString());
    }
}

bool TktDBEditLookup::eventFilter(QObject *objeto, QEvent *evento)
{
    // Only the editor's events are handled here; others go straight to the base.
    if (objeto != editor_) {
        return QWidget::eventFilter(objeto, evento);
    }
    // FocusIn and FocusOut are not consumed, so the editor still handles them.
    if (evento->type() == QEvent::FocusIn) {
        resaltarEtiquetas(true);
    } else if (evento->type() == QEvent::FocusOut) {
        alSalir();
    } else if (evento->type() == QEvent::KeyPress && conectado()) {
        // Shortcuts act only while connected; other keys reach the editor unchanged.
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        switch (tecla->key()) {
        // Enter moves focus on and is consumed, and the FocusOut that follows runs alSalir.
        case Qt::Key_Return:
        case Qt::Key_Enter:
            focusNextChild();
            return true;
        case Qt::Key_F2:
            AbrirScan(0);
            return true;
        case Qt::Key_F4:
            AbrirScan(1);
            return true;
        case Qt::Key_F5:
            AbrirScan(2);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void TktDBEditLookup::changeEvent(QEvent *evento)
{
    if (evento->type() == QEvent::EnabledChange) {
        // The button follows the widget's enabled state.
        boton_->setEnabled(isEnabled());
    }
    QWidget::changeEvent(evento);
}

} // namespace trivanta::busqueda
