/*
 * Qt Test cases for the Quelmar SQL import window. They check the initial captions and option
 * states for the articles/prices and clients kinds, and how the offers option depends on prices.
 * They also run a full pass: clients are exported from the test database into a package folder,
 * then imported by clicking the window's start button. entorno(), bd, mensajes and progreso are
 * not declared in this class and come from its base. paquetes is the temporary folder that holds
 * the packages.
 */
#include "db/tdatostraspasos.h"
#include "export/ejecucionexportacion.h"
#include "import/masters/ventanas/tformimportaciondatosqmsql.h"
#include "soporte/carpetaprueba.h"
#include "soporte/consultas.h"
#include "soporte/entornoventanas.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>

using namespace trivanta;
using namespace trivanta::importacion;

class TestVentanaImportacion : public QObject, private pruebas::EntornoVentanas
{
    Q_OBJECT

private:
    pruebas::CarpetaPrueba paquetes;

private slots:
    void articulosValoresIniciales()
    {
        TFormImportacionDatosQMSQL ventana(entorno(), TipoImportacion::ArticulosYPrecios);
        // The window is shown so that isVisible checks reflect the option layout of each import
        // kind.
        ventana.show();
        QCOMPARE(ventana.windowTitle(), QStringLiteral("Importación de Datos de Quelmar SQL"));
        QCOMPARE(ventana.fcLabelTitulo->text(),
                 QStringLiteral("Importación de Artículos/Precios de Quelmar SQL"));
        QCOMPARE(ventana.Label1->text(), QStringLiteral("Origen de Datos"));
        QCOMPARE(ventana.Panel1->title(), QStringLiteral("Opciones de Importación"));
        QCOMPARE(ventana.ktRGOpciones[0]->text(), QStringLiteral("Añadir los nuevos"));
        // The third radio option is the default, and with it opciones() reports soloNuevos false.
        QVERIFY(ventana.ktRGOpciones[2]->isChecked());
        QVERIFY(ventana.CBImportarPrecios->isChecked() && ventana.CBImportarOfertas->isChecked());
        QVERIFY(!ventana.CBFotosSN->isChecked() && ventana.CBFotosSN->isVisible());
        QVERIFY(!ventana.opciones().soloNuevos);
    }

    void sinPreciosNoHayOfertas()
    {
        TFormImportacionDatosQMSQL ventana(entorno(), TipoImportacion::ArticulosYPrecios);
        ventana.show();
        ventana.CBImportarPrecios->click();
        // Unticking prices also unticks and disables offers, and opciones() then excludes offers.
        // Ticking prices again only re-enables the box.
        QVERIFY(!ventana.CBImportarOfertas->isChecked() && !ventana.CBImportarOfertas->isEnabled());
        QVERIFY(!ventana.opciones().importarOfertas);
        ventana.CBImportarPrecios->click();
        QVERIFY(ventana.CBImportarOfertas->isEnabled());
        // Of the radio options, only the first one makes soloNuevos true.
        ventana.ktRGOpciones[1]->click();
        QVERIFY(!ventana.opciones().soloNuevos);
        ventana.ktRGOpciones[0]->click();
        QVERIFY(ventana.opciones().soloNuevos);
    }

    void clientesOcultaLasOpcionesDeArticulos()
    {
        TFormImportacionDatosQMSQL ventana(entorno(), TipoImportacion::Clientes);
        ventana.show();
        QCOMPARE(ventana.fcLabelTitulo->text(),
                 QStringLiteral("Importación de Clientes de Quelmar SQL"));
        QCOMPARE(ventana.MemoInformacion->toPlainText(),
                 QStringLiteral("Este proceso realiza la importación de Clientes de Quelmar SQL."));
        QVERIFY(!ventana.CBImportarPrecios->isVisible() && !ventana.CBImportarOfertas->isVisible());
        QVERIFY(!ventana.CBFotosSN->isVisible());
    }

    void unaImportacionDeExtremoAExtremo()
    {
        {
            // Export runs inside this block, so its source connection and silent message log are
            // destroyed before the window starts importing.
            shell::RegistroMensajes silencio;
            db::TDatosTraspasos origen{silencio};
            QVERIFY(origen.ConectarBaseDatos(bd.ruta(), false));
            exportacion::Participantes quienes{origen, silencio, progreso, nullptr, {}};
            exportacion::OpcionesClientes clientes;
            clientes.carpeta = paquetes.ruta().string();
            // vistaPrevia is off so the export actually writes the package.
            clientes.vistaPrevia = false;
            QVERIFY(exportacion::ExportarClientes(quienes, clientes).paqueteEscrito);
        }
        TFormImportacionDatosQMSQL ventana(entorno(), TipoImportacion::Clientes);
        ventana.show();
        // The package goes by its fixed name, whatever file of the folder was chosen.
        ventana.DirectorioEnlace->setText(QString::fromStdString((paquetes / "Otro.zip").string()));
        // The click returns after the import has run; the checks that follow rely on that.
        ventana.BitBtnIniciarTraspaso->click();

        QVERIFY(!mensajes.mensajes.empty());
        QCOMPARE(QString::fromStdString(mensajes.mensajes.back().texto),
                 QStringLiteral("¡¡ Actualización completada !!"));
        // After a finished run, only the exit button stays enabled.
        QVERIFY(!ventana.BitBtnIniciarTraspaso->isEnabled());
        QVERIFY(ventana.BitBtnSalir->isEnabled());
        // No CLIENTES.xml is left in the folder, while Clientes.zip is.
        QVERIFY(!std::filesystem::exists(paquetes / "CLIENTES.xml"));
        QVERIFY(std::filesystem::exists(paquetes / "Clientes.zip"));
        // The log in the package folder reports six clients updated.
        QVERIFY(pruebas::leerFichero(paquetes / "Traspaso.log").find("CLIENTES Actualizados: 6 ") !=
                std::string::npos);
    }
};

QTEST_MAIN(TestVentanaImportacion)
#include "test_ventana_importacion.moc"
