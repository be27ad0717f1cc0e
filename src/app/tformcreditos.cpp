/*
 * Credits dialog showing the product line, the program and database version lines from
 * infoversion, and a contact label. The version lines are computed once, in the constructor. A
 * missing version value shows a message and leaves that part of its line empty.
 */
#include "tformcreditos.h"

#include "app/infoversion.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace trivanta::app {

TFormCreditos::TFormCreditos(shell::Mensajes &mensajes, QWidget *padre)
    : QDialog(padre),
      LabelProducto(new QLabel(QStringLiteral("Quelmar SQL - Módulo Trivanta XML"), this)),
      LabelVersionPrograma(
          new QLabel(QString::fromStdString(lineaVersionPrograma(mensajes)), this)),
      LabelVersionBD(new QLabel(QString::fromStdString(lineaVersionBaseDatos(mensajes)), this)),
      BitBtnAceptar(new QPushButton(QStringLiteral("Aceptar"), this))
{
    setWindowTitle(QStringLiteral("Créditos de Quelmar SQL - Módulo Trivanta XML"));
    QFont grande = LabelProducto->font();
    grande.setBold(true);
    grande.setPointSize(grande.pointSize() + 4);
    LabelProducto->setFont(grande);
    auto *contacto = new QLabel(
        QStringLiteral("Velarte Informática<br>Soporte técnico: "
                       "<a href=\"mailto:soporte@velarte.example\">soporte@velarte.example</a><br>"
                       "<a href=\"https://www.velarte.example\">www.velarte.example</a>"),
        this);
    // Clicks on the contact links are handed to the system's handlers for mail and web addresses.
    contacto->setOpenExternalLinks(true);
    auto *disposicion = new QVBoxLayout(this);
    disposicion->addWidget(LabelProducto);
    disposicion->addWidget(LabelVersionPrograma);
    disposicion->addWidget(LabelVersionBD);
    disposicion->addSpacing(12);
    disposicion->addWidget(contacto);
    disposicion->addWidget(BitBtnAceptar, 0, Qt::AlignRight);
    connect(BitBtnAceptar, &QPushButton::clicked, this, &QDialog::accept);
    // Fixes the size to what the finished layout asks for, so the window cannot be resized.
    setFixedSize(sizeHint());
}

} // namespace trivanta::app
