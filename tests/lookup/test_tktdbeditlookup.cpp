/*
 * Qt Test cases for the TktDBEditLookup field and its TktScan search window, against a test
 * database connected once in initTestCase. Leaving the field runs a code lookup and emits
 * confirmarCambios with the matched row. The tests count those emissions through a lambda. The
 * scan window tests cover its title, row count and width, reloading by mode, sorting, searching a
 * column, accepting a row, and how a failing query is reported.
 */
#include "db/tdatostraspasos.h"
#include "lookup/tktdbeditlookup.h"
#include "lookup/tktscan.h"
#include "shell/registromensajes.h"
#include "soporte/basedatosprueba.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

using namespace trivanta;
using namespace trivanta::busqueda;

namespace {

const std::vector<std::string> kMarcas = {"SELECT CODIGO,", "NOMBRE,", "IDMARCAS", "FROM MARCAS"};

// Sends the focus-out event straight to the inner editor, so no real focus change is needed.
void salirDelCampo(TktDBEditLookup &campo)
{
    QFocusEvent salida(QEvent::FocusOut);
    QApplication::sendEvent(campo.editor(), &salida);
}

} // namespace

class TestTktDBEditLookup : public QObject
{
    Q_OBJECT

private:
    pruebas::BaseDatosPrueba bd;
    shell::RegistroMensajes mensajes;
    // Declared after mensajes, which it takes by reference, so mensajes is constructed first.
    db::TDatosTraspasos datos{mensajes};

    void prepararCampo(TktDBEditLookup &campo, std::vector<FilaResultado> &confirmadas)
    {
        campo.ponerDataBase(&datos);
        campo.ponerSQL(kMarcas);
        // Each format is "column@width@caption".
        campo.ponerFormatoCampos({"CODIGO@4@Código", "NOMBRE@35@Nombre"});
        // The lambda keeps a reference to the caller's vector and appends every confirmed row to
        // it.
        connect(&campo, &TktDBEditLookup::confirmarCambios,
                [&confirmadas](const FilaResultado &fila) { confirmadas.push_back(fila); });
    }

private slots:
    void initTestCase() { QVERIFY(datos.ConectarBaseDatos(bd.ruta(), false)); }

    void alSalirConfirmaElPrimerCodigoQueEmpieza()
    {
        TktDBEditLookup campo;
        std::vector<FilaResultado> confirmadas;
        prepararCampo(campo, confirmadas);
        // "ac" resolves to ACER, whose ID is 4. The field's text is replaced by the full code.
        campo.ponerTexto(QStringLiteral("ac"));
        salirDelCampo(campo);
        QCOMPARE(confirmadas.size(), std::size_t{1});
        QCOMPARE(campo.texto(), QStringLiteral("ACER"));
        QCOMPARE(aEntero(confirmadas[0].campo("IDMARCAS")), std::int64_t{4});
        // Leaving again without typing confirms nothing new.
        salirDelCampo(campo);
        QCOMPARE(confirmadas.size(), std::size_t{1});
    }

    void sinCoincidenciaNoHayEvento_data()
    {
        // Each row leaves the field with text that matches no code.
        QTest::addColumn<QString>("texto");
        QTest::newRow("sin código") << QStringLiteral("Z");
        QTest::newRow("texto hostil") << QStringLiteral("A\" OR 1=1 --");
    }

    void sinCoincidenciaNoHayEvento()
    {
        QFETCH(QString, texto);
        TktDBEditLookup campo;
        std::vector<FilaResultado> confirmadas;
        prepararCampo(campo, confirmadas);
        campo.ponerTexto(texto);
        salirDelCampo(campo);
        QVERIFY(confirmadas.empty());
        // No match is not an error, so nothing is logged either.
        QVERIFY(mensajes.textos.empty());
    }

    void sinConexionNoHaceNada()
    {
        shell::RegistroMensajes otros;
        db::TDatosTraspasos cerrado(otros);
        TktDBEditLookup campo;
        std::vector<FilaResultado> confirmadas;
        prepararCampo(campo, confirmadas);
        // Repointed to a TDatosTraspasos that was never connected. Leaving confirms nothing, and
        // BuscarCodigo returns false.
        campo.ponerDataBase(&cerrado);
        campo.ponerTexto(QStringLiteral("ac"));
        salirDelCampo(campo);
        QVERIFY(confirmadas.empty());
        QVERIFY(!campo.BuscarCodigo(QStringLiteral("ac"), true));
    }

    void lasEtiquetasSeResaltanConElFoco()
    {
        TktDBEditLookup campo;
        std::vector<FilaResultado> confirmadas;
        prepararCampo(campo, confirmadas);
        QLabel etiqueta(QStringLiteral("Empresa"));
        campo.ponerEtiquetas(&etiqueta);
        QFocusEvent entrada(QEvent::FocusIn);
        // Focus in makes the attached label bold and red, and focus out removes the bold.
        QApplication::sendEvent(campo.editor(), &entrada);
        QVERIFY(etiqueta.font().bold());
        QVERIFY(etiqueta.styleSheet().contains(QStringLiteral("red")));
        salirDelCampo(campo);
        QVERIFY(!etiqueta.font().bold());
    }

    void laVentanaDeBusqueda()
    {
        // Code mode with empty text lists all four marks. The width of 450 comes from the two
        // formats.
        TktScan scan(datos, SentenciaBusqueda(kMarcas, {}, 0), {},
                     leerFormatoCampos({"CODIGO@4@Código", "NOMBRE@35@Nombre"}, {}),
                     ModoBusqueda::Codigo, QStringLiteral("Marcas"), QString(), true);
        QCOMPARE(scan.windowTitle(), QStringLiteral("Marcas Búsqueda por Código de MARCAS"));
        QCOMPARE(scan.rejilla()->rowCount(), 4);
        QCOMPARE(scan.etiquetaCuenta()->text(), QStringLiteral("Nº Reg: 4"));
        QCOMPARE(scan.width(), 450);

        // Scan mode on "ca" keeps only the name containing it and changes the title to match.
        scan.recargar(ModoBusqueda::Scan, QStringLiteral("ca"));
        QCOMPARE(scan.windowTitle(), QStringLiteral("Marcas Scan por Nombre de MARCAS"));
        QCOMPARE(scan.rejilla()->rowCount(), 1);
        QCOMPARE(scan.rejilla()->item(0, 1)->text(), QStringLiteral("La Caña Dulce"));

        scan.buscador()->setText(QString());
        scan.recargar(ModoBusqueda::Codigo, QString());
        // Sorting column 0 with false puts the last code, OLIV, first.
        scan.ordenarPor(0, false);
        QCOMPARE(scan.rejilla()->item(0, 0)->text(), QStringLiteral("OLIV"));

        // Searching the name column leaves one row, whose code is ACER; accepting it stores that
        // row and closes with Accepted.
        scan.buscarEnColumna(1, QStringLiteral("Güeñes"));
        QCOMPARE(scan.rejilla()->rowCount(), 1);
        scan.rejilla()->selectRow(0);
        scan.aceptar();
        QVERIFY(scan.filaAceptada().has_value());
        QCOMPARE(aTexto(scan.filaAceptada()->campo("CODIGO")), std::string("ACER"));
        QCOMPARE(scan.result(), int(QDialog::Accepted));
    }

    void unaSentenciaErroneaSeMuestraEnLaVentana()
    {
        shell::RegistroMensajes propios;
        // A separate message log, so the single error message can be counted apart from the
        // fixture's log.
        db::TDatosTraspasos otros(propios);
        QVERIFY(otros.ConectarBaseDatos(bd.ruta(), false));
        TktScan scan(otros, SentenciaBusqueda({"SELECT CODIGO,", "NOEXISTE", "FROM MARCAS"}, {}, 0),
                     {}, leerFormatoCampos({"CODIGO@4@Código"}, {}), ModoBusqueda::Codigo,
                     QString(), QString(), true);
        // The bad column leaves the grid empty and produces exactly one message with the scan
        // error prefix.
        QCOMPARE(scan.rejilla()->rowCount(), 0);
        QCOMPARE(propios.mensajes.size(), std::size_t{1});
        QVERIFY(QString::fromStdString(propios.mensajes[0].texto)
                    .startsWith(QStringLiteral("Error en el Scan, detalles:\r\nError en SCAN: ")));
    }

    void anchoDeLaVentana()
    {
        // Widths 4 and 35 give 450, and 100 and 80 give 1000. For the third format, the column of
        // width 2 counts as 18, giving (40 + 40 + 18) * 6.
        QCOMPARE(anchoVentanaScan(leerFormatoCampos({"CODIGO@4@Código", "NOMBRE@35@Nombre"}, {})),
                 450);
        QCOMPARE(anchoVentanaScan(leerFormatoCampos({"A@100@T", "B@80@U"}, {})), 1000);
        QCOMPARE(anchoVentanaScan(leerFormatoCampos({"A@40@T", "B@40@U", "C@2@Título largo"}, {})),
                 (40 + 40 + 18) * 6);
    }
};

QTEST_MAIN(TestTktDBEditLookup)
#include "test_tktdbeditlookup.moc"
