/*
 * Checks the two export windows, for articles with prices and for clients, through their widgets
 * and the shared window environment. Each slot builds a window from entorno() and checks titles,
 * texts and default states. It then clicks controls to check which editors get enabled and which
 * dates follow from each period option. Two slots press the start button with a test folder as
 * destination and check the zip written there, the final message and the state of the window
 * afterwards. The message and progress recorders come from the environment, so slots clear them
 * before a run and read the last entry after it.
 */
#include "db/tdatostraspasos.h"
#include "export/ventanas/grupofiltro.h"
#include "export/ventanas/tformexportacionarticulosqmsql.h"
#include "export/ventanas/tformexportacionclientesqmsql.h"
#include "lookup/tktdbeditlookup.h"
#include "shell/fechas.h"
#include "shell/ventanas/fechasqt.h"
#include "soporte/carpetaprueba.h"
#include "soporte/entornoventanas.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace trivanta;
using namespace trivanta::exportacion;

// Private inheritance from EntornoVentanas gives every slot direct access to entorno(),
// configuracion, mensajes, progreso and datos, which the windows are built from and report to.
class TestVentanasExportacion : public QObject, private pruebas::EntornoVentanas
{
    Q_OBJECT

private:
    // Lives as long as the test object, so the path written into the configuration in initTestCase
    // stays valid for every slot.
    pruebas::CarpetaPrueba destino;

private slots:
    // Runs once before the other slots, so every window built later sees this folder path, with
    // its trailing slash, in the configuration.
    void initTestCase() { configuracion.NombreFicheroZIP = destino.ruta().string() + "/"; }

    void articulosValoresIniciales()
    {
        TFormExportacionArticulosQMSQL ventana(entorno());
        ventana.show();
        QCOMPARE(ventana.windowTitle(),
                 QStringLiteral("Exportación de Artículos/Precios de Quelmar SQL"));
        QCOMPARE(ventana.Label1->text(), QStringLiteral("Carpeta destino"));
        QCOMPARE(ventana.grupo(EntidadArticulos::Actividades)->title(),
                 QStringLiteral(" Actividades "));
        QCOMPARE(ventana.grupo(EntidadArticulos::Actividades)->Todos->text(),
                 QStringLiteral("Todas"));
        QCOMPARE(ventana.grupo(EntidadArticulos::TiposIVA)->Todos->objectName(),
                 QStringLiteral("TablaIVAsTodos"));
        // Three of the filter groups are sampled: each starts in "all" mode with both range
        // editors disabled.
        for (EntidadArticulos entidad : {EntidadArticulos::Actividades, EntidadArticulos::Articulos,
                                         EntidadArticulos::Intervalos}) {
            GrupoFiltro *grupo = ventana.grupo(entidad);
            QVERIFY(grupo->Todos->isChecked());
            QVERIFY(!grupo->Desde->isEnabled() && !grupo->Hasta->isEnabled());
        }
        // The first period option is the default; it spans the 15 days ending today, so both date
        // editors stay disabled and the initial date is today minus 15 days.
        QVERIFY(ventana.opcionesPeriodo[0]->isChecked());
        QCOMPARE(ventana.opcionesPeriodo[0]->text(), QStringLiteral("Una Quincena"));
        QCOMPARE(ventana.opcionesPeriodo[2]->text(), QStringLiteral("UnTrimestre"));
        QVERIFY(!ventana.dtpFechaInicial->isEnabled() && !ventana.dtpFechaFinal->isEnabled());
        QCOMPARE(ventana.dtpFechaInicial->date(), QDate::currentDate().addDays(-15));
        QCOMPARE(ventana.dtpFechaFinal->date(), QDate::currentDate());
        QCOMPARE(ventana.CBFotosSN->text(), QStringLiteral("Exportar fotos"));
        QVERIFY(!ventana.CBNoEnviarCostes->isChecked());
    }

    void articulosReglasDeHabilitado()
    {
        TFormExportacionArticulosQMSQL ventana(entorno());
        ventana.show();
        GrupoFiltro *marcas = ventana.grupo(EntidadArticulos::Marcas);
        // A click on the checked "all" box unchecks it, and that enables both range editors.
        marcas->Todos->click();
        QVERIFY(!marcas->Todos->isChecked());
        QVERIFY(marcas->Desde->isEnabled() && marcas->Hasta->isEnabled());
        // Writing into Desde also fills Hasta with the same text, so a single code gives the
        // one-value range OLIV..OLIV until Hasta is edited to give OLIV..ZZZ.
        marcas->Desde->editor()->setText(QStringLiteral("OLIV"));
        QCOMPARE(marcas->Hasta->texto(), QStringLiteral("OLIV"));
        marcas->Hasta->editor()->setText(QStringLiteral("ZZZ"));
        QCOMPARE(marcas->rango().desde, std::string("OLIV"));
        QCOMPARE(marcas->rango().hasta, std::string("ZZZ"));
        // Checking "all" again disables the editors, clears both texts and styles the box in red.
        marcas->Todos->click();
        QVERIFY(!marcas->Desde->isEnabled());
        QVERIFY(marcas->Desde->texto().isEmpty() && marcas->Hasta->texto().isEmpty());
        QVERIFY(marcas->Todos->styleSheet().contains(QStringLiteral("red")));

        // The second period option sets the initial date to one month before the final date and
        // keeps the editors disabled.
        ventana.opcionesPeriodo[1]->click();
        const FechaHora final = ventanas::aFechaHora(ventana.dtpFechaFinal->dateTime());
        QCOMPARE(ventanas::aFechaHora(ventana.dtpFechaInicial->dateTime()), RestarMeses(1, final));
        QVERIFY(!ventana.dtpFechaInicial->isEnabled());
        // The fifth option leaves both date editors free to edit.
        ventana.opcionesPeriodo[4]->click();
        QVERIFY(ventana.dtpFechaInicial->isEnabled() && ventana.dtpFechaFinal->isEnabled());
    }

    void articulosUnaEjecucionCompleta()
    {
        pruebas::CarpetaPrueba carpeta;
        TFormExportacionArticulosQMSQL ventana(entorno());
        ventana.show();
        // Destination given with a trailing slash; the zip is then expected directly inside the
        // folder.
        ventana.DirectorioEnlace->setText(QString::fromStdString(carpeta.ruta().string()) +
                                          QStringLiteral("/"));
        // The free period option must be selected first, since only then is the initial date
        // editable; it is moved back to 2000.
        ventana.opcionesPeriodo[4]->click();
        ventana.dtpFechaInicial->setDate(QDate(2000, 1, 1));
        ventana.CBNoEnviarCostes->setChecked(true);
        // Cleared so that back() below is the message of this run only.
        mensajes.mensajes.clear();
        ventana.BitBtnIniciarTraspaso->click();
        QVERIFY(std::filesystem::exists(carpeta / "Articulos_y_Precios.zip"));
        // The final message carries a CRLF line break followed by the full path of the zip.
        QCOMPARE(QString::fromStdString(mensajes.mensajes.back().texto),
                 QStringLiteral("Fichero de Traspaso generado: \r\n") +
                     QString::fromStdString((carpeta / "Articulos_y_Precios.zip").string()));
        // After the run both buttons are enabled again, the label for the generated name is hidden
        // and the progress state is back to a pair of empty strings.
        QVERIFY(ventana.BitBtnIniciarTraspaso->isEnabled() && ventana.BitBtnSalir->isEnabled());
        QVERIFY(ventana.LabelNombreFicheroGenerado->isHidden());
        QCOMPARE(progreso.estado, std::make_pair(std::string(), std::string()));
    }

    void clientesValoresInicialesYEjecucion()
    {
        pruebas::CarpetaPrueba carpeta;
        TFormExportacionClientesQMSQL ventana(entorno());
        ventana.show();
        QCOMPARE(ventana.windowTitle(), QStringLiteral("Exportación de Clientes de Quelmar SQL"));
        QCOMPARE(ventana.grupo(EntidadClientes::CodigoPostal)->title(),
                 QStringLiteral(" Código Postal "));
        QCOMPARE(ventana.grupo(EntidadClientes::Tarifas)->Todos->text(), QStringLiteral("Todas"));
        // Indices 0 to 11 are cast to EntidadClientes, so this loop covers twelve groups, each
        // starting checked and styled in red.
        for (std::size_t i = 0; i < 12; ++i) {
            GrupoFiltro *grupo = ventana.grupo(static_cast<EntidadClientes>(i));
            QVERIFY(grupo->Todos->isChecked());
            QVERIFY(grupo->Todos->styleSheet().contains(QStringLiteral("red")));
        }
        // The client window leaves the transaction's close action at Nada.
        QCOMPARE(datos.IBTransactionQMSQL.accionAlCerrar(), db::AccionAlCerrar::Nada);

        // Same folder given without a trailing slash; the zip still appears inside it.
        ventana.DirectorioEnlace->setText(QString::fromStdString(carpeta.ruta().string()));
        mensajes.vistas.clear();
        ventana.BitBtnIniciarTraspaso->click();
        QVERIFY(std::filesystem::exists(carpeta / "Clientes.zip"));
        // Exactly one entry is added to mensajes.vistas by this run.
        QCOMPARE(mensajes.vistas.size(), std::size_t{1});
        QVERIFY(ventana.BitBtnSalir->isEnabled());
    }
};

// QTEST_MAIN supplies main(); the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestVentanasExportacion)
#include "test_ventanas_exportacion.moc"
