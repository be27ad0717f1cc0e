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

const std::vector<std::string> kFormato = {"CODIGO@4@Código", "NOMBRE@35@Nombre"};

std::array<GrupoFiltro::Definicion, 12> definiciones()
{
    const auto una = [](const char *titulo, const char *nombre, const char *todos,
                        const char *nombreTodos, const std::string &tabla) {
        return GrupoFiltro::Definicion{QString::fromUtf8(titulo),
                                       QString::fromUtf8(nombre),
                                       QString::fromUtf8(todos),
                                       QString::fromUtf8(nombreTodos),
                                       sqlCodigoNombre(tabla),
                                       kFormato,
                                       kFormato};
    };
    GrupoFiltro::Definicion postales = una(" Código Postal ", "CPs", "Todos", "CPTodos", "");
    postales.sql = {"SELECT C.CODIGOPOSTAL,", "               C.CODIGOPOSTAL", "FROM CLIENTES C"};
    postales.formatoDesde = {"CODIGOPOSTAL@6@Código postal"};
    postales.formatoHasta = postales.formatoDesde;
    GrupoFiltro::Definicion clientes =
        una(" Clientes ", "Clientes", "Todos", "ClientesTodos", "CLIENTES");
    clientes.formatoDesde = {"CODIGO@7@Código", "NOMBRE@35@Nombre"};
    clientes.formatoHasta = {"CODIGO@18@Código", "NOMBRE@35@Nombre"};
    return {
        una(" Regímenes IVA ", "RegimenesIVA", "Todos", "RegimenesIVATodos", "REGIMENESIVA"),
        una(" Tarifas ", "Tarifas", "Todas", "TarifasTodas", "TARIFAS"),
        una(" Bancos ", "Bancos", "Todos", "BancosTodos", "BANCOS"),
        una(" Carteras ", "Carteras", "Todas", "CarterasTodas", "CARTERAS"),
        una(" Formas Pago ", "FormasPago", "Todas", "FormasPagoTodas", "FORMASPAGO"),
        una(" Grupos Clientes ", "GruposClientes", "Todos", "GruposClientesTodos",
            "GRUPOSCLIENTES"),
        una(" Tipos Clientes ", "TiposClientes", "Todos", "TiposClientesTodos", "TIPOSCLIENTES"),
        una(" Agentes ", "Agentes", "Todos", "AgentesTodos", "AGENTESVENTA"),
        una(" Zonas ", "Zonas", "Todas", "ZonasTodas", "ZONAS"),
        una(" Rutas ", "Rutas", "Todas", "RutasTodas", "RUTAS"),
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
    const auto todas = definiciones();
    for (std::size_t i = 0; i < todas.size(); ++i) {
        grupos_[i] = new GrupoFiltro(todas[i], entorno_.datos, this);
        rejilla->addWidget(grupos_[i], static_cast<int>(i / 6), static_cast<int>(i % 6));
    }
    qobject_cast<QVBoxLayout *>(layout())->insertLayout(2, rejilla);
}

void TFormExportacionClientesQMSQL::showEvent(QShowEvent *evento)
{
    TFormIODatosQMSQL::showEvent(evento);
    conectar("", true);
    conectar(entorno_.configuracion.RutaBDQM, true);
}

OpcionesClientes TFormExportacionClientesQMSQL::opciones() const
{
    OpcionesClientes opciones;
    opciones.carpeta = DirectorioEnlace->text().toStdString();
    for (std::size_t i = 0; i < grupos_.size(); ++i) {
        opciones.filtros.rangos[i] = grupos_[i]->rango();
    }
    return opciones;
}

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
