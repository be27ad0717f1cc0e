/*
 * Fixes up each client or supplier row of an import packet, then inserts or updates it by CODIGO.
 * importarTercero prepares the search, insert and update statements on the motor and reads the
 * row's CODIGO as text. It then hands motor.upsert two callbacks: one binds that code, the other
 * applies corregir. corregir works from the ColumnasTercero picked by ImportarClientes or
 * ImportarProveedores. Both column sets are built once and shared from then on.
 */
#include "importadorescomerciales.h"

#include "db/tdatostraspasos.h"

namespace trivanta::importacion {

namespace {

// What a client or a supplier cannot take as the packet has it.
struct ColumnasTercero
{
    // Each column is paired with an index into motor.IDsNivel. Its value is replaced by what
    // motor.traduccionAnulable gives for that entry and column.
    std::vector<std::pair<const char *, int>> traducidas; // column, slot
    std::vector<const char *> ceroSiNulo;
    std::vector<const char *> ceroDecimalSiNulo;
    std::vector<const char *> unoSiNulo;
    std::vector<std::string> siempreNulas;
};

// Ten names from the root: "CARACTERISTICACLIENTE" gives "CARACTERISTICACLIENTE1" through
// "CARACTERISTICACLIENTE10".
std::vector<std::string> numeradas(const std::string &raiz)
{
    std::vector<std::string> columnas;
    for (int i = 1; i <= 10; ++i) {
        columnas.push_back(raiz + std::to_string(i));
    }
    return columnas;
}

const ColumnasTercero &columnasClientes()
{
    // A static local, so the lambda runs on the first call only and every later call returns the
    // same object.
    static const ColumnasTercero columnas = [] {
        ColumnasTercero c;
        // FORMAPAGO and FORMAPAGOVACACIONES both translate through slot 5.
        c.traducidas = {{"REGIMENIVA", 1}, {"TARIFA", 2},    {"BANCOREMESA", 3},
                        {"CARTERA", 4},    {"FORMAPAGO", 5}, {"FORMAPAGOVACACIONES", 5}};
        c.ceroSiNulo = {"AlbaranValorado",    "FacturaAcumulada", "FacturaPorAlbaran",
                        "TransporteIncluido", "ClienteFuturo",    "CopiasFactura",
                        "ClienteX",           "Tercero_TitularSN"};
        c.ceroDecimalSiNulo = {"Descuento1", "Descuento2", "Comision", "DtoTotalPieFactura",
                               "Tercero_SalarioMensual"};
        c.unoSiNulo = {"FacturaAgrupada", "Acceso_Web"};
        c.siempreNulas = numeradas("CARACTERISTICACLIENTE");
        for (const char *columna :
             {"GRUPOCLIENTES", "AGENTEVENTA", "AGENCIATRANSPORTE", "ZONA", "RUTA"}) {
            c.siempreNulas.emplace_back(columna);
        }
        return c;
    }();
    return columnas;
}

const ColumnasTercero &columnasProveedores()
{
    static const ColumnasTercero columnas = [] {
        ColumnasTercero c;
        c.traducidas = {
            {"REGIMENIVA", 1}, {"TARIFA", 2}, {"BANCOPAGO", 3}, {"CARTERA", 4}, {"FORMAPAGO", 5}};
        c.ceroSiNulo = {"INCLUYEPORTES"};
        c.siempreNulas = numeradas("CARACTERISTICAPROVEEDOR");
        return c;
    }();
    return columnas;
}

// Writes the default only when the packet left the parameter null, so any value the packet carried
// is kept.
void siNulo(db::Sentencia &s, std::string_view parametro, Valor valor)
{
    if (esNulo(s.parametro(parametro))) {
        s.ponerParametro(parametro, std::move(valor));
    }
}

// Runs on the statement the upsert is about to execute, and insercion tells an insert from an
// update. Translations go first, then the defaults, then the forced nulls, which would overwrite
// anything set before them for the same column.
void corregir(MotorImportacion &motor, const ColumnasTercero &columnas, db::Sentencia &s,
              bool insercion)
{
    for (const auto &[columna, nivel] : columnas.traducidas) {
        s.ponerParametro(columna, motor.traduccionAnulable(
                                      motor.IDsNivel[static_cast<std::size_t>(nivel)], columna));
    }
    for (const char *columna : columnas.ceroSiNulo) {
        // An integer zero here, against a double 0.0 for the decimal list below.
        siNulo(s, columna, std::int64_t{0});
    }
    for (const char *columna : columnas.ceroDecimalSiNulo) {
        siNulo(s, columna, 0.0);
    }
    for (const char *columna : columnas.unoSiNulo) {
        siNulo(s, columna, std::int64_t{1});
    }
    for (const auto &columna : columnas.siempreNulas) {
        s.ponerParametro(columna, Valor{});
    }
    if (insercion) {
        // A new one deals in the target company's currency.
        s.ponerParametro("MONEDA", motor.datos.qEmpresas.campo("MONEDABASE"));
    }
}

std::int32_t importarTercero(MotorImportacion &motor, const std::string &t, bool soloNuevos,
                             const ColumnasTercero &columnas)
{
    motor.construirSentencias(
        motor.textoBusqueda(t, t + ".CODIGO = :ParCodigo"), motor.textoInsercion(t),
        "UPDATE " + t + " SET " + motor.datos.CamposUpdate + "\r\nWHERE CODIGO = :ParCodigo");
    // The CODIGO of the current packet row, converted with aTexto, binds :ParCodigo in the search
    // and in the update.
    const Valor codigo = aTexto(motor.campo("CODIGO"));
    return motor.upsert(
        t, soloNuevos, [&](db::Sentencia &s) { s.ponerParametro("ParCodigo", codigo); },
        [&](db::Sentencia &s, bool insercion) { corregir(motor, columnas, s, insercion); });
}

} // namespace

std::int32_t ImportarClientes(MotorImportacion &motor, int, const std::string &tabla,
                              bool soloNuevos)
{
    return importarTercero(motor, tabla, soloNuevos, columnasClientes());
}

std::int32_t ImportarProveedores(MotorImportacion &motor, int, const std::string &tabla,
                                 bool soloNuevos)
{
    return importarTercero(motor, tabla, soloNuevos, columnasProveedores());
}

} // namespace trivanta::importacion
