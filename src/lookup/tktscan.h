#pragma once

#include "lookup/consultabusqueda.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace trivanta::db {
class TDatosTraspasos;
}

namespace trivanta::busqueda {

// One column of the search window: the statement's column, its width in characters, its title,
// and the expression searched when the column is chosen (empty: the column itself).
struct ColumnaScan
{
    std::string nombre;
    int ancho = 10;
    std::string titulo;
    std::string origen;
};

// "COLUMNA@ancho@Título" lines, with the optional expressions of OrigenFormatoCampos.
std::vector<ColumnaScan> leerFormatoCampos(const std::vector<std::string> &formato,
                                           const std::vector<std::string> &origen);
// Six pixels per character of the columns, between 450 and 1000.
int anchoVentanaScan(const std::vector<ColumnaScan> &columnas);

// The search window ("Scan por Nombre"): the rows of a lookup's statement, searched by code, by
// name or by any part of the name; Enter or a double click accepts the current row.
class TktScan : public QDialog
{
    Q_OBJECT

public:
    TktScan(db::TDatosTraspasos &datos, SentenciaBusqueda sentencia, ParametrosSQL parametros,
            std::vector<ColumnaScan> columnas, ModoBusqueda modo, const QString &captionVentana,
            const QString &texto, bool contarRegistros, QWidget *padre = nullptr);

    std::optional<FilaResultado> filaAceptada() const { return aceptada_; }

    QLineEdit *buscador() const { return buscador_; }
    QTableWidget *rejilla() const { return rejilla_; }
    QLabel *etiquetaCuenta() const { return cuenta_; }
    QComboBox *otrasBusquedas() const { return otras_; }
    QCheckBox *desactivarAutoscan() const { return desactivarAutoscan_; }

    // Reloads the list in a mode with a text (F2, F4, F5).
    void recargar(ModoBusqueda modo, const QString &texto);
    // Orders the list by a grid column, as the title menu does.
    void ordenarPor(int columna, bool ascendente);
    // The contains search on the column of entry `indice` of "Otras Búsquedas por Scan".
    void buscarEnColumna(int indice, const QString &texto);
    void aceptar();

signals:
    void botonF6(const QString &codigo);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void cargar(const std::string &sql, const std::string &cuenta);
    void mostrarFilas();
    void posicionar(const QString &texto);
    void errorDeCarga(const std::exception &error);
    void ponerTitulo();
    void menuDeTitulo(int columna);
    std::string columnaBuscada(int indice) const;

    db::TDatosTraspasos &datos_;
    SentenciaBusqueda sentencia_;
    ParametrosSQL parametros_;
    std::vector<ColumnaScan> columnas_;
    ModoBusqueda modo_;
    QString captionVentana_;
    bool contarRegistros_;
    bool autoscan_ = false;
    Filas filas_;
    std::optional<FilaResultado> aceptada_;

    QLineEdit *buscador_;
    QTableWidget *rejilla_;
    QLabel *cuenta_;
    QComboBox *otras_;
    QCheckBox *desactivarAutoscan_;
};

} // namespace trivanta::busqueda
