/*
 * Tests the main window and the envío configuration dialog with Qt Test. PrincipalDePrueba
 * overrides the two methods that would open windows and only counts their calls. Escena gathers
 * the folder, message log, TDatosTraspasos and Configuracion that each window is built from, so a
 * test reads the same Configuracion afterwards to see what the window changed. Option lists are
 * fed with Operacion values whose callbacks record the entry name. The configuration tests open a
 * test database, write Envio_XML.ini beforehand and read it back through FicheroIni after pressing
 * the dialog's buttons.
 */
#include "app/infoversion.h"
#include "app/tformconfiguracionenvios.h"
#include "app/tformprincipal.h"
#include "db/tdatostraspasos.h"
#include "lookup/tktdbeditlookup.h"
#include "shell/registromensajes.h"
#include "soporte/basedatosprueba.h"
#include "soporte/carpetaprueba.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace trivanta;
using namespace trivanta::app;

namespace {

// The main window with the windows it opens counted instead of shown.
class PrincipalDePrueba : public TFormPrincipal
{
public:
    using TFormPrincipal::TFormPrincipal;
    // Raised by MostrarConfiguracion below; tests compare it to learn how often the window asked
    // for the configuration window.
    int configuraciones = 0;
    int creditos = 0;
    // Both overrides replace the real windows, so no window opens and only the number of calls is
    // kept.
    void MostrarConfiguracion() override { ++configuraciones; }
    void MostrarCreditos() override { ++creditos; }
};

// Builds one Operacion for every entry of every import and export group, so the window can offer
// the full lists. Each callback captures abiertas by reference and the entry by value and appends
// the entry's name when run, so abiertas must outlive the window holding the callbacks.
std::vector<Operacion> todasLasOperaciones(std::vector<QString> &abiertas)
{
    std::vector<Operacion> operaciones;
    // Taking the address of each list lets one loop walk both without copying them.
    for (const auto *lista : {&opcionesImportar(), &opcionesExportar()}) {
        for (const auto &grupo : *lista) {
            for (const auto &entrada : grupo.entradas) {
                operaciones.push_back(
                    {entrada, [&abiertas, entrada](QWidget *) { abiertas.push_back(entrada); }});
            }
        }
    }
    return operaciones;
}

// What a main window needs, in a folder of its own.
struct Escena
{
    // Members are built in declaration order and destroyed in reverse, so the folder exists before
    // every member after it.
    pruebas::CarpetaPrueba carpeta;
    shell::RegistroMensajes mensajes;
    // Relies on mensajes being declared above; moving it below would hand datos a log that is not
    // yet constructed.
    db::TDatosTraspasos datos{mensajes};
    Configuracion configuracion;

    // Each call makes a new window over the same shared members. The default empty list gives a
    // window with no operations, which is why the option tree stays empty in the startup test.
    std::unique_ptr<PrincipalDePrueba> ventana(std::vector<Operacion> operaciones = {})
    {
        return std::make_unique<PrincipalDePrueba>(datos, configuracion, mensajes, carpeta.ruta(),
                                                   std::move(operaciones));
    }
};

// Collects the column-0 text of the direct children in order, so a group's entries compare as one
// list; grandchildren are not included.
QStringList textos(QTreeWidgetItem *padre)
{
    QStringList lista;
    for (int i = 0; i < padre->childCount(); ++i) {
        lista << padre->child(i)->text(0);
    }
    return lista;
}

} // namespace

class TestPrincipal : public QObject
{
    Q_OBJECT

private slots:
    // Day numbers follow QDate::dayOfWeek, 1 for Monday through 7 for Sunday, which the startup
    // test relies on when it passes today's dayOfWeek.
    void nombresDeLosDias()
    {
        QCOMPARE(nombreDia(1), QStringLiteral("Lunes"));
        QCOMPARE(nombreDia(3), QStringLiteral("Miércoles"));
        QCOMPARE(nombreDia(6), QStringLiteral("Sabado"));
        QCOMPARE(nombreDia(7), QStringLiteral("Domingo"));
    }

    // The three version lines must come out without logging anything, while asking LeerInfoVersion
    // for a key it lacks returns an empty string and logs exactly one message.
    void versionDelPrograma()
    {
        shell::RegistroMensajes mensajes;
        QCOMPARE(QString::fromStdString(tituloConVersion(mensajes)),
                 QStringLiteral("  Quelmar SQL - Módulo Trivanta XML Versión 22.2.1.0"));
        QCOMPARE(QString::fromStdString(lineaVersionPrograma(mensajes)),
                 QStringLiteral("Versión Programa: 1.0 de Diciembre 2026"));
        QCOMPARE(QString::fromStdString(lineaVersionBaseDatos(mensajes)),
                 QStringLiteral("Versión B.D. : 22.2"));
        QVERIFY(mensajes.textos.empty());
        QVERIFY(LeerInfoVersion("CompanyName", mensajes).empty());
        QCOMPARE(mensajes.textos.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(mensajes.textos[0]),
                 QStringLiteral("No existe esa información en este ejecutable 1813"));
    }

    // With no Envio_XML.ini in the folder, FormCreate asks for the configuration once and showing
    // the window asks again, so the counter reaches 2 and NombreFicheroZIP stays empty.
    void arranqueSinFicheroDeConfiguracion()
    {
        Escena escena;
        auto principal = escena.ventana();
        PrincipalDePrueba &ventana = *principal;
        Configuracion &configuracion = escena.configuracion;
        // FormCreate is called by hand before show, and the count is checked after each step to
        // tell the two requests apart.
        ventana.FormCreate();
        QCOMPARE(ventana.configuraciones, 1);
        ventana.show();
        QCOMPARE(ventana.configuraciones, 2);
        QVERIFY(configuracion.NombreFicheroZIP.empty());
        QCOMPARE(ventana.windowTitle(),
                 QStringLiteral("  Quelmar SQL - Módulo Trivanta XML Versión 22.2.1.0"));
        QCOMPARE(ventana.ktDBDateTimePickerFechaTrabajo->date(), QDate::currentDate());
        QCOMPARE(ventana.dxContainer4->text(), nombreDia(QDate::currentDate().dayOfWeek()));
        QCOMPARE(ventana.EasyListviewOpciones->topLevelItemCount(), 0);
    }

    void arranqueConFicheroDeConfiguracion()
    {
        Escena escena;
        pruebas::CarpetaPrueba &carpeta = escena.carpeta;
        Configuracion &configuracion = escena.configuracion;
        // The company name is split into adjacent literals because a hex escape takes every hex
        // digit after it: \xFC followed directly by e would be read as a single escape.
        // NombreFicheroZIP is not written, so its default can be checked.
        pruebas::escribirFichero(carpeta / "Envio_XML.ini",
                                 "[Conexion]\r\nRutaBDQM=/datos/destino.fdb\r\n"
                                 "[Configuracion]\r\nIDEmpresa=2\r\nNombreEmpresa=Almacenes G\xFC"
                                 "e\xF1"
                                 "es\r\n");
        auto principal = escena.ventana();
        PrincipalDePrueba &ventana = *principal;
        ventana.FormCreate();
        ventana.show();
        // A readable file means the configuration window is never requested, neither by FormCreate
        // nor by show.
        QCOMPARE(ventana.configuraciones, 0);
        QCOMPARE(QString::fromStdString(configuracion.RutaBDQM),
                 QStringLiteral("/datos/destino.fdb"));
        // Without a NombreFicheroZIP key the window uses the folder path with a trailing
        // separator, which is what appending an empty path element yields.
        QCOMPARE(configuracion.NombreFicheroZIP, (carpeta.ruta() / "").string());
        QCOMPARE(configuracion.IDEmpresa, 2);
        QCOMPARE(QString::fromStdString(configuracion.NombreEmpresa),
                 QStringLiteral("Almacenes Güeñes"));
        // IDBanco is absent from the file and comes back as 1.
        QCOMPARE(configuracion.IDBanco, 1);
    }

    void listasDeOpciones()
    {
        Escena escena;
        std::vector<QString> abiertas;
        // Every entry has an operation, so all four import groups and their eight entries appear.
        auto principal = escena.ventana(todasLasOperaciones(abiertas));
        PrincipalDePrueba &ventana = *principal;
        QTreeWidget *lista = ventana.EasyListviewOpciones;

        // Triggering the Importar1 action fills the tree with the import groups.
        ventana.Importar1->trigger();
        QCOMPARE(lista->topLevelItemCount(), 4);
        QCOMPARE(lista->topLevelItem(1)->text(0), QStringLiteral("Ventas"));
        QCOMPARE(textos(lista->topLevelItem(1)),
                 (QStringList{QStringLiteral("Pedidos Venta"), QStringLiteral("Albaranes Venta"),
                              QStringLiteral("Pedidos Venta recibidos desde Compras")}));
        int entradas = 0;
        for (int g = 0; g < 4; ++g) {
            entradas += lista->topLevelItem(g)->childCount();
        }
        QCOMPARE(entradas, 8);

        // The export button replaces the tree's contents rather than adding to them, leaving only
        // the single export group.
        ventana.dxWinXPBarExportar->click();
        QCOMPARE(lista->topLevelItemCount(), 1);
        QCOMPARE(lista->topLevelItem(0)->text(0), QStringLiteral("Ficheros"));
        QCOMPARE(textos(lista->topLevelItem(0)),
                 (QStringList{QStringLiteral("Exportación Artículos y Precios"),
                              QStringLiteral("Exportación Clientes")}));

        // Clicking a group header toggles its expansion and runs nothing; clicking an entry runs
        // the matching callback, which records its name.
        QTreeWidgetItem *grupo = lista->topLevelItem(0);
        QVERIFY(grupo->isExpanded());
        ventana.pulsarEntrada(grupo);
        QVERIFY(!grupo->isExpanded());
        ventana.pulsarEntrada(grupo);
        QVERIFY(grupo->isExpanded());

        // Child 1 of the export group is "Exportación Clientes", the only name recorded.
        ventana.pulsarEntrada(grupo->child(1));
        QCOMPARE(abiertas, std::vector<QString>{QStringLiteral("Exportación Clientes")});
    }

    // Entries without a matching Operacion are left out, and a group that ends up empty is not
    // shown, so exporting shows no groups at all.
    void soloSeVenLasOperacionesQueExisten()
    {
        Escena escena;
        auto principal =
            escena.ventana({{QStringLiteral("Importación Clientes"), [](QWidget *) {}}});
        PrincipalDePrueba &ventana = *principal;
        ventana.Importar1->trigger();
        QCOMPARE(ventana.EasyListviewOpciones->topLevelItemCount(), 1);
        QCOMPARE(textos(ventana.EasyListviewOpciones->topLevelItem(0)),
                 QStringList{QStringLiteral("Importación Clientes")});
        ventana.Exportar1->trigger();
        QCOMPARE(ventana.EasyListviewOpciones->topLevelItemCount(), 0);
    }

    void barraDeEstadoYEspera()
    {
        Escena escena;
        auto principal = escena.ventana();
        PrincipalDePrueba &ventana = *principal;
        // Index 0 of 250 is shown as record 1 of 250, so the panel counts from one.
        shell::MostrarProgreso(ventana, 0, 250, "Clientes", false);
        QCOMPARE(ventana.PanelEstado0->text(), QStringLiteral("Importando datos de Clientes"));
        QCOMPARE(ventana.PanelEstado1->text(), QStringLiteral("Nº Registro: 1 de 250"));
        // Calling MostrarEspera twice still leaves one waiting window, as the count below checks.
        ventana.MostrarEspera();
        ventana.MostrarEspera();
        QVERIFY(ventana.hayEspera());
        int esperas = 0;
        // inherits matches the class's qualified name through Qt's meta-object system, so counting
        // needs no access to the type itself.
        for (QWidget *hija : ventana.findChildren<QWidget *>()) {
            esperas += hija->inherits("trivanta::ventanas::TFormEspera") ? 1 : 0;
        }
        QCOMPARE(esperas, 1);
        ventana.OcultarEspera();
        QVERIFY(!ventana.hayEspera());
    }

    // F1 and the dxWinXPBar3 button each call MostrarCreditos once. The test waits for the window
    // to be exposed and activates it before sending the key.
    void f1AbreLosCreditos()
    {
        Escena escena;
        auto principal = escena.ventana();
        PrincipalDePrueba &ventana = *principal;
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        ventana.activateWindow();
        QTest::keyClick(&ventana, Qt::Key_F1);
        ventana.dxWinXPBar3->click();
        QCOMPARE(ventana.creditos, 2);
    }

    // The dialog is built over a test database and an ini with only the Conexion section, so the
    // email fields start empty and the company and bank are chosen through lookups.
    void ventanaDeConfiguracion()
    {
        pruebas::BaseDatosPrueba bd;
        shell::RegistroMensajes mensajes;
        db::TDatosTraspasos datos(mensajes);
        Configuracion configuracion;
        configuracion.RutaBDQM = bd.ruta();
        const auto ini = bd.carpeta() / "Envio_XML.ini";
        pruebas::escribirFichero(ini, "[Conexion]\r\nRutaBDQM=" + bd.ruta() +
                                          "\r\nNombreFicheroZIP=/paquetes/\r\n");

        TFormConfiguracionEnvios ventana(datos, configuracion, mensajes, bd.carpeta());
        // CargarConfiguracion fills the controls from the ini in the given folder; the label shows
        // that file's full path.
        ventana.CargarConfiguracion();
        QCOMPARE(ventana.windowTitle(), QStringLiteral("Configuración de Envíos "));
        QCOMPARE(ventana.LabelTexto->text(),
                 QStringLiteral("Estas opciones se guardan en el fichero: ") +
                     QString::fromStdString(ini.string()));
        QCOMPARE(ventana.FilenameEditBDQM->text(), QString::fromStdString(bd.ruta()));
        QCOMPARE(ventana.DirectoryEditFicheroZIP->text(), QStringLiteral("/paquetes/"));
        for (QLineEdit *email : ventana.EditEmail) {
            QVERIFY(email->text().isEmpty());
        }
        ventana.show();
        // Showing the dialog opens the connection that the lookups use.
        QVERIFY(datos.IBDBQuelmarSQL.abierta());

        // Choosing a company changes the settings in memory at once.
        QVERIFY(ventana.ktDBEditLookupEmpresa->BuscarCodigo(QStringLiteral("0002"), true));
        QCOMPARE(configuracion.IDEmpresa, 2);
        QCOMPARE(ventana.LabelNombreEmpresa->text(), QStringLiteral("Almacenes Güeñes, S.A."));
        QVERIFY(ventana.ktDBEditLookupBanco->BuscarCodigo(QStringLiteral("sa"), true));
        QCOMPARE(configuracion.IDBanco, 2);

        // An empty path keeps the window open whatever closes it, and "Aceptar" saves first.
        ventana.FilenameEditBDQM->clear();
        // FilenameEditBDQMExit is called directly to simulate leaving the edit with an empty path.
        ventana.FilenameEditBDQMExit();
        ventana.BitBtnCerrar->click();
        QVERIFY(ventana.isVisible());
        ventana.BitBtnAceptar->click();
        QVERIFY(ventana.isVisible());
        // Three messages follow the three attempts, the first being the missing-path warning.
        QCOMPARE(mensajes.mensajes.size(), std::size_t{3});
        QCOMPARE(QString::fromStdString(mensajes.mensajes[0].texto),
                 QStringLiteral("Debe especificar la ruta de la Base de Datos de Quelmar SQL"));
        // Reading with a non-empty default returns empty, so the key exists and holds the empty
        // path: Aceptar wrote the file before refusing to close.
        QVERIFY(FicheroIni::cargar(ini).leer("Conexion", "RutaBDQM", "x").empty());

        ventana.FilenameEditBDQM->setText(QString::fromStdString(bd.ruta()));
        ventana.DirectoryEditFicheroZIP->setText(QStringLiteral("/otros/paquetes"));
        // With a path set, Aceptar saves and closes as Accepted. The ZIP folder is stored with a
        // trailing slash added, and the company and bank chosen earlier are saved with it.
        ventana.BitBtnAceptar->click();
        QVERIFY(!ventana.isVisible());
        QCOMPARE(ventana.result(), int(QDialog::Accepted));
        const FicheroIni guardado = FicheroIni::cargar(ini);
        QCOMPARE(QString::fromStdString(guardado.leer("Conexion", "NombreFicheroZIP", "")),
                 QStringLiteral("/otros/paquetes/"));
        QCOMPARE(guardado.leerEntero("Configuracion", "IDEmpresa", 0), 2);
        QCOMPARE(QString::fromStdString(guardado.leer("Configuracion", "NombreBanco", "")),
                 QStringLiteral("Banco de la Sierra"));
    }

    // Cerrar closes without writing any ini, yet the company picked in the lookup is already in
    // the shared Configuracion.
    void cerrarNoGuardaPeroLaEmpresaQueda()
    {
        pruebas::BaseDatosPrueba bd;
        shell::RegistroMensajes mensajes;
        db::TDatosTraspasos datos(mensajes);
        Configuracion configuracion;
        configuracion.RutaBDQM = bd.ruta();
        TFormConfiguracionEnvios ventana(datos, configuracion, mensajes, bd.carpeta());
        ventana.CargarConfiguracion();
        ventana.show();
        QVERIFY(ventana.ktDBEditLookupEmpresa->BuscarCodigo(QStringLiteral("0002"), true));
        ventana.BitBtnCerrar->click();
        QVERIFY(!ventana.isVisible());
        QCOMPARE(configuracion.IDEmpresa, 2);
        QVERIFY(!std::filesystem::exists(bd.carpeta() / "Envio_XML.ini"));
    }
};

// QTEST_MAIN supplies main for the Qt test runner; the moc include is needed because a Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestPrincipal)
#include "test_principal.moc"
