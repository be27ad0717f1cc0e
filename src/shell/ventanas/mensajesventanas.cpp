/*
 * Implements the program's message interface with modal Qt windows. Each call builds its window on
 * the stack with padre_ as parent, runs it with exec() and returns when the user closes it. The
 * bool results are true only when the window was accepted. Credentials come from
 * DialogoLogin::pedir. Text arrives as std::string and passes through q() to become a QString.
 */
#include "mensajesventanas.h"

#include "dialogologin.h"
#include "tformdialogoaviso.h"
#include "tformdialogoavisoerror.h"
#include "tformsql.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace trivanta::ventanas {
namespace {

// fromStdString reads the bytes as UTF-8.
QString q(const std::string &texto)
{
    return QString::fromStdString(texto);
}

} // namespace

bool MensajesVentanas::MostrarAviso(const std::string &corto, const std::string &largo)
{
    TFormDialogoAvisoError ventana(q(corto), q(largo), padre_);
    // True only for Accepted; Cancelar or closing the window gives false.
    return ventana.exec() == QDialog::Accepted;
}

void MensajesVentanas::MostrarMensaje(const std::string &texto, shell::TipoMensaje tipo)
{
    QMessageBox caja(padre_);
    // Personalizado sets no icon and uses the application's display name as the title; a value
    // outside the listed cases leaves the box's default title and icon.
    switch (tipo) {
    case shell::TipoMensaje::Aviso:
        caja.setWindowTitle(QStringLiteral("Aviso"));
        caja.setIcon(QMessageBox::Warning);
        break;
    case shell::TipoMensaje::Error:
        caja.setWindowTitle(QStringLiteral("Error"));
        caja.setIcon(QMessageBox::Critical);
        break;
    case shell::TipoMensaje::Informacion:
        caja.setWindowTitle(QStringLiteral("Información"));
        caja.setIcon(QMessageBox::Information);
        break;
    case shell::TipoMensaje::Confirmacion:
        caja.setWindowTitle(QStringLiteral("Confirmación"));
        caja.setIcon(QMessageBox::Question);
        break;
    case shell::TipoMensaje::Personalizado:
        caja.setWindowTitle(QApplication::applicationDisplayName());
        break;
    }
    // Every message of this kind beeps before it is shown, whatever its type.
    QApplication::beep();
    caja.setText(q(texto));
    // The single button has the accept role, and the box's result is not read.
    caja.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
    caja.exec();
}

bool MensajesVentanas::DialogoMensaje(const std::string &titulo, const std::string &texto, int tipo,
                                      int botones)
{
    TFormDialogoAviso ventana(q(titulo), q(texto), tipo, botones, padre_);
    return ventana.exec() == QDialog::Accepted;
}

void MensajesVentanas::MostrarSQL(const shell::VistaPrevia &vista)
{
    TFormSQL ventana(vista, padre_);
    ventana.exec();
}

void MensajesVentanas::MostrarTexto(const std::string &texto)
{
    // Like the Personalizado case of MostrarMensaje, but without the beep.
    QMessageBox caja(padre_);
    caja.setWindowTitle(QApplication::applicationDisplayName());
    caja.setText(q(texto));
    caja.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
    caja.exec();
}

std::optional<shell::Credenciales>
MensajesVentanas::PedirCredenciales(const std::string &baseDatos,
                                    const std::string &usuarioPropuesto)
{
    return DialogoLogin::pedir(q(baseDatos), q(usuarioPropuesto), padre_);
}

} // namespace trivanta::ventanas
