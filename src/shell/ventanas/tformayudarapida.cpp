/*
 * Builds the quick help of the import windows. lineasAyudaImportacion produces the text lines, and
 * TFormAyudaRapida shows a bold title above them in a read-only text box. MostrarAyudaImportacion
 * joins the two and runs the window modally.
 */
#include "tformayudarapida.h"

#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

namespace trivanta::ventanas {

QStringList lineasAyudaImportacion(bool pedidos)
{
    // The document name goes into two of the lines, and pedidos chooses which name.
    const QString documentos = pedidos ? QStringLiteral("Pedidos") : QStringLiteral("Albaranes");
    // Thirteen lines in both cases; for orders the last entry is an empty string, so the text ends
    // with a blank line instead of the delivery-note tables.
    return {
        QStringLiteral("Información General:"),
        QString(),
        QStringLiteral("     Se dispone a importar ") + documentos +
            QStringLiteral(" a la Base de Datos"),
        QStringLiteral("     de Quelmar SQL indicada en la opción: "),
        QStringLiteral("          Configuración / Datos por Defecto"),
        QString(),
        QStringLiteral("     Si lo desea, puede incorporar también los Precios"),
        QStringLiteral("     y las Ofertas de los artículos del fichero ZIP seleccionado."),
        QString(),
        QStringLiteral("Para las Cabeceras de ") + documentos +
            QStringLiteral(", se importarán los datos de las tablas:"),
        QStringLiteral("Regímenes de IVA, Tarifas, Bancos, Formas de Pago, Carteras, Clientes,"),
        QStringLiteral("Series de Documentos, Almacenes, Direcciones de Envio,"),
        pedidos ? QString()
                : QStringLiteral("Cabeceras de Albaranes y Datos Auxiliares de Albaranes.")};
}

TFormAyudaRapida::TFormAyudaRapida(const QString &titulo, const QStringList &lineas, QWidget *padre)
    : QDialog(padre), LabelTitulo(new QLabel(titulo, this)), MemoAyuda(new QTextEdit(this))
{
    setWindowTitle(QStringLiteral("Módulo Comunicaciones XML"));
    QFont letra = LabelTitulo->font();
    letra.setBold(true);
    LabelTitulo->setFont(letra);
    // Joining with newlines turns each empty entry into a blank line.
    MemoAyuda->setPlainText(lineas.join(QLatin1Char('\n')));
    MemoAyuda->setReadOnly(true);
    auto *disposicion = new QVBoxLayout(this);
    disposicion->addWidget(LabelTitulo);
    disposicion->addWidget(MemoAyuda, 1);
    resize(520, 340);
}

void MostrarAyudaImportacion(bool pedidos, QWidget *padre)
{
    TFormAyudaRapida ayuda(pedidos ? QStringLiteral("Importación de Pedidos")
                                   : QStringLiteral("Importación de Albaranes"),
                           lineasAyudaImportacion(pedidos), padre);
    // exec() blocks until the window is closed; the window lives on the stack and is destroyed on
    // return.
    ayuda.exec();
}

} // namespace trivanta::ventanas
