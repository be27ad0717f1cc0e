#pragma once

#include "lookup/consultabusqueda.h"
#include "lookup/opcionesbusqueda.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QToolButton;

namespace trivanta::db {
class TDatosTraspasos;
}

namespace trivanta::busqueda {

// The code field with a search button through which the windows pick a company, a bank, a
// series or a filter bound. A confirmed code raises confirmarCambios with the chosen row.
class TktDBEditLookup : public QWidget
{
    Q_OBJECT

public:
    explicit TktDBEditLookup(QWidget *padre = nullptr);

    // The connection the statements run on; nothing happens while it is not open.
    void ponerDataBase(db::TDatosTraspasos *datos) { datos_ = datos; }
    void ponerSQL(std::vector<std::string> lineas) { sql_ = std::move(lineas); }
    const std::vector<std::string> &SQL() const { return sql_; }
    void ponerParametrosSQL(ParametrosSQL parametros) { parametros_ = std::move(parametros); }
    // "COLUMNA@ancho@Título" per column of the search window.
    void ponerFormatoCampos(std::vector<std::string> formato) { formato_ = std::move(formato); }
    void ponerOrigenFormatoCampos(std::vector<std::string> origen) { origen_ = std::move(origen); }
    void ponerOpcionesBusqueda(OpcionesBusqueda opciones) { opciones_ = opciones; }
    void ponerValorGrupoEmpresas(int valor) { valorGrupoEmpresas_ = valor; }
    void ponerEtiquetas(QLabel *etiqueta1, QLabel *etiqueta2 = nullptr);
    void ponerCaptionVentana(const QString &texto) { captionVentana_ = texto; }
    void ponerContarRegistros(bool contar) { contarRegistros_ = contar; }
    void ponerCaracteresIgnorar(int cuantos) { caracteresIgnorar_ = cuantos; }

    QString texto() const;
    void ponerTexto(const QString &texto);
    QLineEdit *editor() const { return editor_; }
    QToolButton *boton() const { return boton_; }

    // Looks the code up without the search window (the first or last row of the list with
    // Posicion). With confirmar it raises confirmarCambios when found. True when found.
    bool BuscarCodigo(const QString &texto, bool confirmar, Posicion posicion = Posicion::Texto);
    // Opens the search window: 0 by code, 1 by name, 2 any part of the name.
    void AbrirScan(int modo);

signals:
    void confirmarCambios(const trivanta::busqueda::FilaResultado &fila);
    void botonPulsado();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void changeEvent(QEvent *evento) override;

private:
    bool conectado() const;
    SentenciaBusqueda sentencia() const;
    void confirmar(const FilaResultado &fila);
    void alSalir();
    void resaltarEtiquetas(bool resaltar);

    db::TDatosTraspasos *datos_ = nullptr;
    QLineEdit *editor_;
    QToolButton *boton_;
    std::vector<std::string> sql_;
    ParametrosSQL parametros_;
    std::vector<std::string> formato_;
    std::vector<std::string> origen_;
    OpcionesBusqueda opciones_;
    int valorGrupoEmpresas_ = 0;
    QPointer<QLabel> etiqueta1_;
    QPointer<QLabel> etiqueta2_;
    QString captionVentana_;
    bool contarRegistros_ = true;
    int caracteresIgnorar_ = 0;
    bool confirmado_ = false;
};

} // namespace trivanta::busqueda
