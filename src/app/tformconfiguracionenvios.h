#pragma once

#include "lookup/consultabusqueda.h"
#include "shell/configuracion.h"
#include "shell/mensajes.h"

#include <QDialog>

#include <filesystem>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace trivanta::db {
class TDatosTraspasos;
}
namespace trivanta::busqueda {
class TktDBEditLookup;
}

namespace trivanta::app {

// The settings window: the target database, the working company and collections bank, and the
// default folder of packages. "Aceptar" writes Envio_XML.ini; no way of closing accepts an
// empty database path.
class TFormConfiguracionEnvios : public QDialog
{
    Q_OBJECT

public:
    TFormConfiguracionEnvios(db::TDatosTraspasos &datos, Configuracion &configuracion,
                             shell::Mensajes &mensajes, std::filesystem::path carpetaPrograma,
                             QWidget *padre = nullptr);

    // Fills the window from the settings file.
    void CargarConfiguracion();

    QLabel *LabelTexto;
    QToolButton *ktBotonAyuda;
    QGroupBox *GBRutasBD;
    QLineEdit *FilenameEditBDQM;
    QToolButton *BotonBDQM;
    busqueda::TktDBEditLookup *ktDBEditLookupEmpresa;
    QLabel *LabelNombreEmpresa;
    busqueda::TktDBEditLookup *ktDBEditLookupBanco;
    QLabel *LabelNombreBanco;
    QGroupBox *GBFicheroEnvio;
    QLineEdit *DirectoryEditFicheroZIP;
    QToolButton *BotonFicheroZIP;
    QGroupBox *GBEmails;
    QLineEdit *EditEmail[4];
    QPushButton *BitBtnAceptar;
    QPushButton *BitBtnCerrar;

    // Leaving the path field and the folder field.
    void FilenameEditBDQMExit();
    void DirectoryEditFicheroZIPExit();
    void BitBtnAceptarClick();
    void empresaElegida(const busqueda::FilaResultado &fila);
    void bancoElegido(const busqueda::FilaResultado &fila);

protected:
    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void reject() override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void conectar(const std::string &ruta);
    void avisarRutaVacia();
    bool pasaCierre();

    db::TDatosTraspasos &datos_;
    Configuracion &configuracion_;
    shell::Mensajes &mensajes_;
    std::filesystem::path fichero_;
};

} // namespace trivanta::app
