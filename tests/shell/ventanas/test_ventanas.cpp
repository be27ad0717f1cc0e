/*
 * Qt tests for the shell's windows: the warning and error dialogs, the SQL preview, the wait
 * window, quick help, the select-all helper, the ZIP progress window and the base transfer window
 * TFormIODatosQMSQL. Each test builds a widget, drives it through its public members, and checks
 * captions, visibility and sizes. The transfer test subclasses the window to count calls to
 * IniciarTraspaso. It opens the window on a sample database, then again on a file that does not
 * exist.
 */
#include "db/tdatostraspasos.h"
#include "lookup/tktdbeditlookup.h"
#include "shell/registromensajes.h"
#include "shell/ventanas/marcartodos.h"
#include "shell/ventanas/tformayudarapida.h"
#include "shell/ventanas/tformdialogoaviso.h"
#include "shell/ventanas/tformdialogoavisoerror.h"
#include "shell/ventanas/tformespera.h"
#include "shell/ventanas/tformiodatosqmsql.h"
#include "shell/ventanas/tformprogresozip.h"
#include "shell/ventanas/tformsql.h"
#include "soporte/basedatosprueba.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest>

using namespace trivanta;
using namespace trivanta::ventanas;

namespace {

// A Progreso that ignores every call, for windows that need one but whose progress is not checked
// here.
class ProgresoNulo : public shell::Progreso
{
public:
    void MostrarEstado(const std::string &, const std::string &) override {}
    void RotularEspera(const std::string &, const std::string &) override {}
    void MostrarEspera() override {}
    void OcultarEspera() override {}
    void ProcesarEventos() override {}
};

// Replaces the transfer step so the test can see that it ran and whether both buttons were
// disabled while it did.
class VentanaDePrueba : public TFormIODatosQMSQL
{
public:
    using TFormIODatosQMSQL::TFormIODatosQMSQL;
    int traspasos = 0;
    bool botonesActivosDurante = true;

protected:
    void IniciarTraspaso() override
    {
        ++traspasos;
        // Becomes true if either button was still enabled while the transfer ran.
        botonesActivosDurante = BitBtnIniciarTraspaso->isEnabled() || BitBtnSalir->isEnabled();
    }
};

} // namespace

class TestVentanas : public QObject
{
    Q_OBJECT

private slots:
    void dialogoAvisoError()
    {
        TFormDialogoAvisoError ventana(QStringLiteral("Clave duplicada"),
                                       QStringLiteral("Ya hay un registro igual al selecionado."));
        QCOMPARE(ventana.windowTitle(), QStringLiteral("Aviso"));
        QCOMPARE(ventana.LabelMensajeCorto->text(), QStringLiteral("Clave duplicada"));
        QCOMPARE(ventana.MemoMensajeLargo->toPlainText(),
                 QStringLiteral("Ya hay un registro igual al selecionado."));
        // The dialog opens 300 pixels high with its details button hidden; the first toggle
        // shrinks it to 140 and relabels the button to offer the details again, and the second
        // restores 300.
        QCOMPARE(ventana.height(), 300);
        QVERIFY(ventana.BitBtnDetalles->isHidden());
        ventana.alternarDetalles();
        QCOMPARE(ventana.height(), 140);
        QCOMPARE(ventana.BitBtnDetalles->text(), QStringLiteral(">> D&etalles"));
        ventana.alternarDetalles();
        QCOMPARE(ventana.height(), 300);
        ventana.BitBtnAceptar->click();
        QCOMPARE(ventana.result(), int(QDialog::Accepted));
    }

    // Each row maps a dialog type and button count to the image number the dialog picks; Cancelar
    // shows only with two buttons.
    void dialogoAviso_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("botones");
        QTest::addColumn<int>("imagen");
        QTest::newRow("error") << 1 << 1 << 4;
        QTest::newRow("pregunta con cancelar") << 4 << 2 << 2;
        QTest::newRow("confirmación") << 2 << 1 << 2;
        QTest::newRow("aviso") << 3 << 1 << 1;
        QTest::newRow("otro") << 0 << 1 << 0;
    }

    void dialogoAviso()
    {
        QFETCH(int, tipo);
        QFETCH(int, botones);
        QFETCH(int, imagen);
        TFormDialogoAviso ventana(QStringLiteral("Artículo nuevo"),
                                  QStringLiteral("¿Crear el artículo?"), tipo, botones);
        QCOMPARE(ventana.windowTitle(), QStringLiteral("Artículo nuevo"));
        QCOMPARE(ventana.numeroImagen(), imagen);
        // The message is shown after one leading blank line.
        QCOMPARE(ventana.MemoMensaje->toPlainText(), QStringLiteral("\n¿Crear el artículo?"));
        QCOMPARE(ventana.BitBtnCancelar->isHidden(), botones != 2);
        // The do-not-show-again box stays hidden for every row.
        QVERIFY(ventana.CheckNoMostrar->isHidden());
    }

    void vistaPrevia()
    {
        // A preview holds the SQL text, the column names and the rows of values, one row here.
        shell::VistaPrevia vista{"SELECT CODIGO, NOMBRE FROM CLIENTES",
                                 {"CODIGO", "NOMBRE"},
                                 {{std::string("0000001"), std::string("Mesón El Cañón")}}};
        TFormSQL ventana(vista);
        QCOMPARE(ventana.windowTitle(), QStringLiteral("Vista Previa"));
        // The preview window stays on top and keeps its SQL editor hidden.
        QVERIFY(ventana.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(ventana.MemoSQL->isHidden());
        QCOMPARE(ventana.DBGrid1->rowCount(), 1);
        QCOMPARE(ventana.DBGrid1->item(0, 1)->text(), QStringLiteral("Mesón El Cañón"));
    }

    void ventanaEspera()
    {
        TFormEspera espera;
        QCOMPARE(espera.windowTitle(), QStringLiteral("Operacion en Proceso, espere ..."));
        // Before any label is set, the wait window shows its opening-database text.
        QCOMPARE(espera.EtiquetaBarra->text(), QStringLiteral("Abriendo base de datos ..."));
        espera.rotular(QStringLiteral("Importando datos de Clientes"),
                       QStringLiteral("Nº Registro: 1 de 250"));
        // rotular puts its first text in the window title and its second in the information panel.
        QCOMPARE(espera.windowTitle(), QStringLiteral("Importando datos de Clientes"));
        QCOMPARE(espera.PanelInformacion->text(), QStringLiteral("Nº Registro: 1 de 250"));
    }

    void ayudaRapida()
    {
        const QStringList pedidos = lineasAyudaImportacion(true);
        const QStringList albaranes = lineasAyudaImportacion(false);
        // Both help lists have 13 lines; for orders the last line is empty, while for delivery
        // notes it names the imported tables.
        QCOMPARE(pedidos.size(), 13);
        QCOMPARE(pedidos[2],
                 QStringLiteral("     Se dispone a importar Pedidos a la Base de Datos"));
        QCOMPARE(albaranes[9],
                 QStringLiteral(
                     "Para las Cabeceras de Albaranes, se importarán los datos de las tablas:"));
        QVERIFY(pedidos[12].isEmpty());
        QCOMPARE(albaranes[12],
                 QStringLiteral("Cabeceras de Albaranes y Datos Auxiliares de Albaranes."));
        TFormAyudaRapida ventana(QStringLiteral("Importación de Pedidos"), pedidos);
        QCOMPARE(ventana.windowTitle(), QStringLiteral("Módulo Comunicaciones XML"));
    }

    void marcarTodos()
    {
        QCheckBox todas(QStringLiteral("Todas"));
        busqueda::TktDBEditLookup desde;
        busqueda::TktDBEditLookup hasta;
        desde.ponerTexto(QStringLiteral("A"));
        hasta.ponerTexto(QStringLiteral("Z"));
        todas.setChecked(true);
        // When checked, both lookups are disabled and emptied, and the box turns red.
        MarcarTodos(&todas, &desde, &hasta);
        QVERIFY(!desde.isEnabled() && !hasta.isEnabled());
        QVERIFY(desde.texto().isEmpty() && hasta.texto().isEmpty());
        QVERIFY(todas.styleSheet().contains(QStringLiteral("red")));
        todas.setChecked(false);
        // When unchecked, the lookup is enabled again with a white editor and the box turns black;
        // the null second lookup is skipped, so hasta stays disabled.
        MarcarTodos(&todas, &desde, nullptr);
        QVERIFY(desde.isEnabled());
        QVERIFY(!hasta.isEnabled());
        QVERIFY(desde.editor()->styleSheet().contains(QStringLiteral("white")));
        QVERIFY(todas.styleSheet().contains(QStringLiteral("black")));
        QLabel noEsCasilla;
        // A widget that is not a QCheckBox leaves the lookups unchanged.
        MarcarTodos(&noEsCasilla, &desde, &hasta);
        QVERIFY(desde.isEnabled());
    }

    void progresoZip()
    {
        TFormProgresoZIP ventana;
        QVERIFY(ventana.windowFlags().testFlag(Qt::FramelessWindowHint));
        ventana.titulo("Generando fichero ZIP");
        // progreso takes the partial bar's value first, then the total's.
        ventana.progreso(40, 27);
        QCOMPARE(ventana.LabelProgreso->text(), QStringLiteral("Generando fichero ZIP"));
        QCOMPARE(ventana.QProgressBarParcial->value(), 40);
        QCOMPARE(ventana.QProgressBarTotal->value(), 27);
    }

    void marcoDeTraspaso()
    {
        pruebas::BaseDatosPrueba bd;
        shell::RegistroMensajes mensajes;
        db::TDatosTraspasos datos(mensajes);
        Configuracion configuracion;
        // The folder shown in the window is NombreFicheroZIP up to its last slash:
        // /paquetes/Clientes.zip gives /paquetes/.
        configuracion.RutaBDQM = bd.ruta();
        configuracion.NombreFicheroZIP = "/paquetes/Clientes.zip";
        ProgresoNulo progreso;
        {
            // The inner scope destroys the window before the message log is checked.
            VentanaDePrueba ventana(Entorno{datos, configuracion, progreso, mensajes});
            QCOMPARE(ventana.windowTitle(), QStringLiteral("Traspaso de Datos de Quelmar SQL"));
            QCOMPARE(ventana.fcLabelTitulo->text(),
                     QStringLiteral("Exportación de Datos de Quelmar SQL"));
            QCOMPARE(ventana.Label1->text(), QStringLiteral("Directorio de traspaso"));
            QCOMPARE(ventana.DirectorioEnlace->text(), QStringLiteral("/paquetes/"));
            QCOMPARE(ventana.BitBtnIniciarTraspaso->text(), QStringLiteral("Iniciar Traspaso"));
            QCOMPARE(ventana.BitBtnSalir->text(), QStringLiteral("&Cerrar"));
            // Building the window opens the database at RutaBDQM.
            QVERIFY(datos.IBDBQuelmarSQL.abierta());
            ventana.show();
            // The last-generated-file label starts hidden and empty.
            QVERIFY(ventana.LabelUltimoFicheroGenerado->isHidden());
            QVERIFY(ventana.LabelNombreFicheroGenerado->text().isEmpty());
            ventana.BitBtnIniciarTraspaso->click();
            QCOMPARE(ventana.traspasos, 1);
            // The button runs the transfer exactly once, with both buttons disabled during it.
            QVERIFY(!ventana.botonesActivosDurante);
        }
        // A successful open and transfer record no messages.
        QVERIFY(mensajes.textos.empty());

        // A database that cannot be opened is reported and the window still opens.
        configuracion.RutaBDQM = (bd.carpeta() / "no-existe.fdb").string();
        VentanaDePrueba ventana(Entorno{datos, configuracion, progreso, mensajes});
        // The failed open records exactly one message, leaves the database closed, and still lets
        // the window be built.
        QCOMPARE(mensajes.textos.size(), std::size_t{1});
        QVERIFY(!datos.IBDBQuelmarSQL.abierta());
    }
};

QTEST_MAIN(TestVentanas)
#include "test_ventanas.moc"
