/*
 * Builds the login prompt and, through pedir, runs it modally and reads the typed answer. Every
 * widget and layout is owned by the dialog through Qt parenting, so they all go when the dialog is
 * destroyed; the test accessors expose the two fields to fill them without typing.
 */
#include "dialogologin.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace trivanta::ventanas {

DialogoLogin::DialogoLogin(const QString &baseDatos, const QString &usuarioPropuesto,
                           QWidget *padre)
    : QDialog(padre), usuario_(new QLineEdit(usuarioPropuesto, this)), clave_(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Conexión a la base de datos"));
    clave_->setEchoMode(QLineEdit::Password);

    // Created without a parent; it is owned by the dialog once addLayout adds it to the top
    // layout.
    auto *formulario = new QFormLayout;
    formulario->addRow(QStringLiteral("Base de datos:"), new QLabel(baseDatos, this));
    formulario->addRow(QStringLiteral("&Usuario:"), usuario_);
    formulario->addRow(QStringLiteral("&Contraseña:"), clave_);

    auto *botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botones->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Aceptar"));
    botones->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    // Accept and reject end exec with Accepted or Rejected, which pedir tests.
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *disposicion = new QVBoxLayout(this);
    disposicion->addLayout(formulario);
    disposicion->addWidget(botones);

    // The user name is given; the password is what is usually typed.
    clave_->setFocus();
}

// Reads the fields as typed, with no trimming; an empty password is returned as it is.
shell::Credenciales DialogoLogin::credenciales() const
{
    return {usuario_->text().toStdString(), clave_->text().toStdString()};
}

std::optional<shell::Credenciales>
DialogoLogin::pedir(const QString &baseDatos, const QString &usuarioPropuesto, QWidget *padre)
{
    // The dialog lives on the stack, so the credentials must be read before pedir returns; after
    // that the password exists only in the returned answer.
    DialogoLogin dialogo(baseDatos, usuarioPropuesto, padre);
    if (dialogo.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialogo.credenciales();
}

} // namespace trivanta::ventanas
