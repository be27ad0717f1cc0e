#pragma once

#include "app/operaciones.h"
#include "shell/configuracion.h"
#include "shell/mensajes.h"
#include "shell/progreso.h"

#include <QMainWindow>
#include <QPointer>

#include <filesystem>

class QAction;
class QDateEdit;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace trivanta::db {
class TDatosTraspasos;
}
namespace trivanta::ventanas {
class TFormEspera;
}

namespace trivanta::app {

// Name of a day by its ISO number (Monday = 1); "Sabado" without accent.
QString nombreDia(int diaIso);

// The main window: menus, side bar, the option list of transfer operations, and the status bar
// where a running transfer writes its progress.
class TFormPrincipal : public QMainWindow, public shell::Progreso
{
    Q_OBJECT

public:
    TFormPrincipal(db::TDatosTraspasos &datos, Configuracion &configuracion,
                   shell::Mensajes &mensajes, std::filesystem::path carpetaPrograma,
                   std::vector<Operacion> operaciones, QWidget *padre = nullptr);
    ~TFormPrincipal() override;

    // The creation handler: reads section Conexion, or opens the settings window when the
    // settings file is missing.
    void FormCreate();

    QAction *Importar1;
    QAction *Exportar1;
    QAction *Ayuda1;
    QAction *Salir1;
    QLabel *dxContainer4;
    QDateEdit *ktDBDateTimePickerFechaTrabajo;
    QPushButton *dxWinXPBarExportar;
    QPushButton *dxWinXPBarImportar;
    QPushButton *dxWinXPBarDatosDefecto;
    QPushButton *dxWinXPBar3;
    QPushButton *dxWinXPBarSalir;
    QTreeWidget *EasyListviewOpciones;
    QLabel *PanelEstado0;
    QLabel *PanelEstado1;

    void ponerOperaciones(std::vector<Operacion> operaciones)
    {
        operaciones_ = std::move(operaciones);
    }
    void llenarOpciones(const std::vector<GrupoOpciones> &grupos);
    void pulsarEntrada(QTreeWidgetItem *entrada);

    // shell::Progreso
    void MostrarEstado(const std::string &panel0, const std::string &panel1) override;
    void RotularEspera(const std::string &titulo, const std::string &informacion) override;
    void MostrarEspera() override;
    void OcultarEspera() override;
    void ProcesarEventos() override;
    bool hayEspera() const { return !espera_.isNull(); }

    virtual void MostrarConfiguracion();
    virtual void MostrarCreditos();

protected:
    void showEvent(QShowEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;

private:
    void FormShow();
    void colocarFondo();

    db::TDatosTraspasos &datos_;
    Configuracion &configuracion_;
    shell::Mensajes &mensajes_;
    std::filesystem::path carpetaPrograma_;
    std::vector<Operacion> operaciones_;
    QPointer<ventanas::TFormEspera> espera_;
    QPixmap fondo_;
    bool mostrada_ = false;
};

} // namespace trivanta::app
