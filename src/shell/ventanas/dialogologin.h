#pragma once

#include "shell/mensajes.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;

namespace trivanta::ventanas {

// The database login prompt: user name (pre-filled) and password. The password lives only in
// the dialog and in the answer handed to one connection attempt.
class DialogoLogin : public QDialog
{
    Q_OBJECT

public:
    DialogoLogin(const QString &baseDatos, const QString &usuarioPropuesto,
                 QWidget *padre = nullptr);

    QLineEdit *campoUsuario() const { return usuario_; }
    QLineEdit *campoClave() const { return clave_; }
    shell::Credenciales credenciales() const;

    // Shows the dialog modally; empty when the user cancels.
    static std::optional<shell::Credenciales>
    pedir(const QString &baseDatos, const QString &usuarioPropuesto, QWidget *padre = nullptr);

private:
    QLineEdit *usuario_;
    QLineEdit *clave_;
};

} // namespace trivanta::ventanas
