/*
 * The preview window for MostrarSQL. It copies a VistaPrevia into a read-only table, with one
 * column per entry of columnas and one row per entry of filas, and aTexto turns each value into
 * text. The SQL statement is loaded into a text box that stays hidden.
 */
#include "tformsql.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace trivanta::ventanas {

TFormSQL::TFormSQL(const shell::VistaPrevia &vista, QWidget *padre)
    : QDialog(padre), LabelSentencia(new QLabel(QStringLiteral("Sentencia SQL"), this)),
      MemoSQL(new QTextEdit(this)), DBGrid1(new QTableWidget(this)),
      BitBtnAceptar(new QPushButton(QStringLiteral("&Aceptar"), this))
{
    setWindowTitle(QStringLiteral("Vista Previa"));
    // Keeps the preview above other windows while it is open.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    MemoSQL->setPlainText(QString::fromStdString(vista.sentencia));
    MemoSQL->hide();
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The column count comes only from columnas, not from the length of the rows.
    DBGrid1->setColumnCount(static_cast<int>(vista.columnas.size()));
    QStringList titulos;
    for (const auto &columna : vista.columnas) {
        titulos << QString::fromStdString(columna);
    }
    DBGrid1->setHorizontalHeaderLabels(titulos);
    DBGrid1->setRowCount(static_cast<int>(vista.filas.size()));
    for (std::size_t f = 0; f < vista.filas.size(); ++f) {
        // Each row fills as many cells as it has values, so a row shorter than columnas leaves
        // empty cells at its end.
        for (std::size_t c = 0; c < vista.filas[f].size(); ++c) {
            DBGrid1->setItem(
                static_cast<int>(f), static_cast<int>(c),
                new QTableWidgetItem(QString::fromStdString(aTexto(vista.filas[f][c]))));
        }
    }
    auto *disposicion = new QVBoxLayout(this);
    disposicion->addWidget(LabelSentencia);
    disposicion->addWidget(MemoSQL);
    disposicion->addWidget(DBGrid1, 1);
    disposicion->addWidget(BitBtnAceptar, 0, Qt::AlignRight);
    connect(BitBtnAceptar, &QPushButton::clicked, this, &QDialog::accept);
    resize(800, 500);
}

} // namespace trivanta::ventanas
