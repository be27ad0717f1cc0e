#pragma once

#include "shell/configuracion.h"
#include "shell/mensajes.h"
#include "shell/progreso.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QToolButton;

namespace trivanta::db {
class TDatosTraspasos;
}

namespace trivanta::ventanas {

// What every transfer window needs from the program: the data module, the current settings,
// the progress texts and the messages.
struct Entorno
{
    db::TDatosTraspasos &datos;
    Configuracion &configuracion;
    shell::Progreso &progreso;
    shell::Mensajes &mensajes;
};

// The frame every export and import window derives from: title, information text, package
// field, "Iniciar Traspaso" and "&Cerrar", and the database connection on creation.
class TFormIODatosQMSQL : public QDialog
{
    Q_OBJECT

public:
    TFormIODatosQMSQL(Entorno entorno, QWidget *padre = nullptr);
    ~TFormIODatosQMSQL() override;

    QLabel *fcLabelTitulo;
    QToolButton *ktBoton1;
    QTextEdit *MemoInformacion;
    QLabel *Label1;
    QLineEdit *DirectorioEnlace;
    QToolButton *BotonDirectorio;
    QLabel *LabelVerFicheroLog;
    QLabel *LabelUltimoFicheroGenerado;
    QLabel *LabelNombreFicheroGenerado;
    QPushButton *BitBtnIniciarTraspaso;
    QPushButton *BitBtnSalir;

    // The base part of "Iniciar Traspaso": both buttons disabled, pending messages run; then
    // the window's own run.
    void BitBtnIniciarTraspasoClick();
    void BitBtnSalirClick();

protected:
    // The transfer of the derived window; its clean-up enables the buttons again.
    virtual void IniciarTraspaso() {}
    void showEvent(QShowEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

    // ConectarBaseDatos that reports a failure in the standard error box and says whether the
    // connection is open.
    bool conectar(const std::string &ruta, bool modoCommit = false);
    // The clean-up of every run: buttons enabled, result labels emptied and hidden.
    void terminarTraspaso();
    // "Ultimo fichero generado:" and the caption of the table just done.
    void mostrarFicheroGenerado(std::string_view titulo);

    Entorno entorno_;
};

} // namespace trivanta::ventanas
