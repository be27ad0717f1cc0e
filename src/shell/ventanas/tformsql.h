#pragma once

#include "shell/mensajes.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;
class QTextEdit;

namespace trivanta::ventanas {

// The read-only preview of the rows a transfer is about to write.
class TFormSQL : public QDialog
{
    Q_OBJECT

public:
    explicit TFormSQL(const shell::VistaPrevia &vista, QWidget *padre = nullptr);

    QLabel *LabelSentencia;
    QTextEdit *MemoSQL;
    QTableWidget *DBGrid1;
    QPushButton *BitBtnAceptar;
};

} // namespace trivanta::ventanas
