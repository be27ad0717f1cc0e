#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QTextEdit;

namespace trivanta::ventanas {

// The lines of the quick help of the sales and purchase import windows.
QStringList lineasAyudaImportacion(bool pedidos);

// The quick-help window ("Módulo Comunicaciones XML"); Escape closes it.
class TFormAyudaRapida : public QDialog
{
    Q_OBJECT

public:
    TFormAyudaRapida(const QString &titulo, const QStringList &lineas, QWidget *padre = nullptr);

    QLabel *LabelTitulo;
    QTextEdit *MemoAyuda;
};

// Shows the quick help of the import of orders or of delivery notes, modally.
void MostrarAyudaImportacion(bool pedidos, QWidget *padre = nullptr);

} // namespace trivanta::ventanas
