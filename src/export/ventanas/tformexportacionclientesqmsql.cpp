/*
 * The clients export window. It lays twelve filter groups in a grid above the base window's
 * controls and exports them with the destination folder through ExportarClientes. Unlike the
 * articles window, it passes true as the second argument of conectar, both when shown and when the
 * export starts.
 */
#include "tformexportacionclientesqmsql.h"

#include "export/ventanas/grupofiltro.h"
#include "shell/ventanas/tformprogresozip.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>

namespace trivanta::exportacion {
namespace {

// Twelve definitions in EntidadClientes order, which grupo() and FiltrosClientes index by.
std::array<GrupoFiltro::Definicion, 12> definiciones()
{
    // Postal codes have no table of their own. Their lookups read CODIGOPOSTAL from the clients
    // themselves, with the same format on From and To.
    GrupoFiltro::Definicion postales =
        definicionDeTabla(" Código Postal ", "CPs", "Todos", "CPTodos", "");
    postales.sql = {"SELECT C.CODIGOPOSTAL,", "               C.CODIGOPOSTAL", "FROM CLIENTES C"};
    postales.formatoDesde = {"CODIGOPOSTAL@6@Código postal"};
    postales.formatoHasta = postales.formatoDesde;
    GrupoFiltro::Definicion clientes =
        definicionDeTabla(" Clientes ", "Clientes", "Todos", "ClientesTodos", "CLIENTES");
    // The clients' From and To lookups get different formats.
    clientes.formatoDesde = {"CODIGO@7@Código", "NOMBRE@35@Nombre"};
    clientes.formatoHasta = {"CODIGO@18@Código", "NOMBRE@35@Nombre"};
    return {
        definicionDeTabla(" Regímenes IVA ", "RegimenesIVA", "Todos", "RegimenesIVATodos",
                          "REGIMENESIVA"),
        definicionDeTabla(" Tarifas ", "Tarifas", "Todas", "TarifasTodas", "TARIFAS"),
        definicionDeTabla(" Bancos ", "Bancos", "Todos", "BancosTodos", "BANCOS"),
        definicionDeTabla(" Carteras ", "Carteras", "Todas", "CarterasTodas", "CARTERAS"),
        definicionDeTabla(" Formas Pago ", "FormasPago", "Todas", "FormasPagoTodas", "FORMASPAGO"),
        definicionDeTabla(" Grupos Clientes ", "GruposClientes", "Todos", "GruposClientesTodos",
                          "GRUPOSCLIENTES"),
        definicionDeTabla(" Tipos Clientes ", "TiposClientes", "Todos", "TiposClientesTodos",
                          "TIPOSCLIENTES"),
        definicionDeTabla(" Agentes ", "Agentes", "Todos", "AgentesTodos", "AGENTESVENTA"),
        definicionDeTabla(" Zonas ", "Zonas", "Todas", "ZonasTodas", "ZONAS"),
        definicionDeTabla(" Rutas ", "Rutas", "Todas", "RutasTodas", "RUTAS"),
        postales,
        clientes};
}

} // namespace

TFormExportacionClientesQMSQL::TFormExportacionClientesQMSQL(ventanas::Entorno entorno,
                                                             QWidget *padre)
    : TFormIODatosQMSQL(entorno, padre)
{
    setWindowTitle(QStringLiteral("Exportación de Clientes de Quelmar SQL"));
    fcLabelTitulo->setText(QStringLiteral("Exportación de Datos de Quelmar SQL"));
    Label1->setText(QStringLiteral("Carpeta destino"));
    MemoInformacion->setStyleSheet(QStringLiteral("color: grey;"));
    MemoInformacion->setPlainText(QStringLiteral(
        "Este proceso realiza la exportación de Clientes de Quelmar SQL, en ficheros XML.\n"
        "\n"
        "Se exportan los datos de: Regímenes de IVA, Carteras, Tarifas, Formas de Pago, Bancos, "
        "Clientes\n"
        "\n"
        "Se genera el fichero Clientes.zip en la carpeta indicada."));
    auto *rejilla = new QGridLayout;
    // Six columns give two rows of six groups.
    grupos_ = colocarGrupos(definiciones(), entorno_.datos, this, *rejilla, 6);
    qobject_cast<QVBoxLayout *>(layout())->insertLayout(2, rejilla);
}

void TFormExportacionClientesQMSQL::showEvent(QShowEvent *evento)
{
    TFormIODatosQMSQL::showEvent(evento);
    // conectar is called first with an empty path and then with the configured database, both
    // times with true.
    conectar("", true);
    conectar(entorno_.configuracion.RutaBDQM, true);
}

// Only the folder and the twelve ranges are gathered; this window has no dates or options.
OpcionesClientes TFormExportacionClientesQMSQL::opciones() const
{
    OpcionesClientes opciones;
    opciones.carpeta = DirectorioEnlace->text().toStdString();
    opciones.filtros.rangos = rangosDe(grupos_);
    return opciones;
}

// Same flow as the articles export, except for the true passed to conectar. terminarTraspaso runs
// whether or not the connection succeeds.
void TFormExportacionClientesQMSQL::IniciarTraspaso()
{
    ventanas::TFormProgresoZIP progresoZip(this);
    Participantes participantes{
        entorno_.datos, entorno_.mensajes, entorno_.progreso, &progresoZip,
        [this](const TablaTraspaso &tabla) { mostrarFicheroGenerado(tabla.titulo); }};
    if (conectar(entorno_.configuracion.RutaBDQM, true)) {
        ExportarClientes(participantes, opciones());
    }
    terminarTraspaso();
}

} // namespace trivanta::exportacion
