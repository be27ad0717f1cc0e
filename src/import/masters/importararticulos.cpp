/*
 * Imports article records in two passes over the same table. The first pass only creates fee
 * articles or marks existing ones as fee articles; the second creates or updates every article,
 * matched by CODIGO. Both passes build their statements with construirSentenciasArticulos, and
 * corregirColumnas then rewrites the statement's parameters before it runs: references are
 * translated through the engine's per-level lists, nulls get defaults and some columns are
 * cleared. Inserts run through conTriggersEnModoVC, which toggles the target's triggers around
 * them in ModoVC.
 */
#include "importadoresarticulos.h"

#include "db/tdatostraspasos.h"

#include <algorithm>

namespace trivanta::importacion {

namespace {

// Tells corregirColumnas what it may resolve: the PuntoVerde pass leaves ENVASEASOCIADO null and
// marks new rows as fee articles; the Articulos pass resolves ENVASEASOCIADO and
// ARTICULOPUNTOVERDE.
enum class Pasada
{
    PuntoVerde,
    Articulos
};

// All three statements key on CODIGO, so an article is the same one when its code matches; the
// update writes the columns listed in CamposUpdate.
void construirSentenciasArticulos(MotorImportacion &motor, const std::string &t)
{
    motor.construirSentencias(motor.textoBusqueda(t, "(" + t + ".CODIGO = :ParCodigo)"),
                              motor.textoInsercion(t),
                              "UPDATE " + t + " SET " + motor.datos.CamposUpdate + "\r\nWHERE " +
                                  t + ".CODIGO = :ParCodigo");
}

// Keeps the value the packet gave and fills in valor only where the parameter is null.
void siNulo(db::Sentencia &s, std::string_view parametro, Valor valor)
{
    if (esNulo(s.parametro(parametro))) {
        s.ponerParametro(parametro, std::move(valor));
    }
}

// The target article with the code of the fee article the packet names; 0 when the packet
// does not carry it or the target has none.
std::int64_t articuloPuntoVerde(MotorImportacion &motor, std::int64_t idOrigen)
{
    // The packet's fee articles, matched by their source identifier IDARTICULO.
    const auto &lista = motor.ktRxArticulosPV;
    const auto fila = std::find_if(lista.begin(), lista.end(),
                                   [&](const ArticuloPV &a) { return a.IDARTICULO == idOrigen; });
    if (fila == lista.end()) {
        return 0;
    }
    db::Sentencia &consulta =
        motor.sentenciaPropia("SELECT IDARTICULOS FROM ARTICULOS WHERE CODIGO = :ParCodigo",
                              motor.datos.IBTransactionQMSQL);
    consulta.ponerParametro("ParCodigo", fila->CODIGOARTICULO);
    consulta.ejecutar();
    // Takes the first column of the first row, or 0 when the code is not in the target.
    const std::int64_t id = consulta.siguiente() ? aEntero(consulta.fila().front()) : 0;
    consulta.cerrar();
    return id;
}

void corregirColumnas(MotorImportacion &motor, db::Sentencia &s, Pasada pasada, bool insercion)
{
    // Each number is the IDsNivel index of the level that translates that column; FAMILIA, for
    // example, is translated through IDsNivel[3].
    const std::array<std::pair<const char *, int>, 5> referencias{
        {{"FAMILIA", 3}, {"GAMA", 4}, {"MARCA", 5}, {"FABRICANTE", 6}, {"IVA", 7}}};
    for (const auto &[columna, nivel] : referencias) {
        s.ponerParametro(columna, motor.traduccionAnulable(
                                      motor.IDsNivel[static_cast<std::size_t>(nivel)], columna));
    }
    // Always written as null, whatever the packet holds.
    s.ponerParametro("IVA_INTRACOMUNITARIO", Valor{});
    // These flags default to 1 when the packet leaves them null.
    for (const char *columna : {"AfectaStock", "Concepto", "UsoCompra", "UsoVenta"}) {
        siNulo(s, columna, std::int64_t{1});
    }
    siNulo(s, "PaginaCatalogo", std::int64_t{0});
    siNulo(s, "FechaUltimaCompra", ahora());
    siNulo(s, "TIPODIMENSIONARTICULO", std::string("A"));
    for (const char *columna :
         {"DESTACADOS_WEB", "REGISTRO_SANITARIO_SN", "CANTIDADPORPESO_PV_SN"}) {
        siNulo(s, columna, std::int64_t{0});
    }
    // Both references are always cleared rather than translated.
    for (const char *columna : {"PROVEEDORHABITUAL", "ALMACENEXCLUSIVO"}) {
        s.ponerParametro(columna, Valor{});
    }
    // Clears CARACTERISTICAARTICULO1 to CARACTERISTICAARTICULO10.
    for (int i = 1; i <= 10; ++i) {
        s.ponerParametro("CARACTERISTICAARTICULO" + std::to_string(i), Valor{});
    }
    if (insercion) {
        // The default applies to new articles only; an update keeps whatever the packet carries.
        siNulo(s, "MEDIDAS_PRECIOPOR", std::int64_t{1});
    }
    // Only the articles walked before this one in this pass have their target identifier.
    const std::int64_t envase = motor.enteroOCero("ENVASEASOCIADO");
    s.ponerParametro("ENVASEASOCIADO", envase == 0 || pasada == Pasada::PuntoVerde
                                           ? Valor{}
                                           : BuscarIdNuevoSecuencial(motor.IDsNivel[8], envase));
    if (pasada == Pasada::Articulos) {
        const std::int64_t puntoVerde = motor.enteroOCero("ARTICULOPUNTOVERDE");
        // With 0 the parameter keeps the packet's value; otherwise it becomes the target article
        // with the same code, or 0 when there is none.
        if (puntoVerde != 0) {
            s.ponerParametro("ARTICULOPUNTOVERDE", articuloPuntoVerde(motor, puntoVerde));
        }
    } else if (insercion) {
        // A fee article inserted in the first pass is given type P and the fee flag.
        s.ponerParametro("TIPOARTICULO", std::string("P"));
        s.ponerParametro("ESARTICULOPUNTOVERDE", std::int64_t{1});
    }
}

// With received sales notes the target's article triggers must see each new article.
template <typename Accion> auto conTriggersEnModoVC(MotorImportacion &motor, Accion accion)
{
    // Outside ModoVC the action runs with the triggers left as they are.
    if (motor.datos.ModoVC) {
        motor.datos.ActivarTriggers(false);
    }
    auto resultado = accion();
    if (motor.datos.ModoVC) {
        motor.datos.ActivarTriggers(true);
    }
    return resultado;
}

} // namespace

void ImportarArticuloPuntoVerde(MotorImportacion &motor, int, const std::string &tabla)
{
    // The first pass only handles records flagged as fee articles; all others wait for the second
    // pass.
    if (motor.enteroOCero("ESARTICULOPUNTOVERDE") != 1) {
        return;
    }
    construirSentenciasArticulos(motor, tabla);
    const Valor codigo = aTexto(motor.campo("CODIGO"));
    const auto claves = [&](db::Sentencia &s) { s.ponerParametro("ParCodigo", codigo); };
    // Not found: insert it with the fee columns set.
    if (motor.buscar(claves).cuenta == 0) {
        conTriggersEnModoVC(motor, [&] {
            return motor.insertar(
                [&](db::Sentencia &s) { corregirColumnas(motor, s, Pasada::PuntoVerde, true); });
        });
        return;
    }
    // Found: only its type and fee flag change, and its other columns are left untouched.
    try {
        db::Sentencia &marca =
            motor.sentenciaPropia("UPDATE ARTICULOS SET TIPOARTICULO = 'P', "
                                  "ESARTICULOPUNTOVERDE = 1\r\nWHERE ARTICULOS.CODIGO = :ParCodigo",
                                  motor.datos.IBTransactionQMSQL);
        claves(marca);
        marca.ejecutar();
        // commitRetaining keeps the transaction open for the following records.
        motor.datos.IBTransactionQMSQL.commitRetaining();
    } catch (const std::exception &error) {
        // The failure is recorded against this record and the walk goes on.
        motor.errorDeRegistro(error);
    }
}

std::int32_t ImportarArticulos(MotorImportacion &motor, int, const std::string &tabla,
                               bool soloNuevos)
{
    construirSentenciasArticulos(motor, tabla);
    const Valor codigo = aTexto(motor.campo("CODIGO"));
    const auto claves = [&](db::Sentencia &s) { s.ponerParametro("ParCodigo", codigo); };
    // segunExista searches with claves and picks the update callback, given the found identifier,
    // or the insert callback; soloNuevos is passed on to it.
    return motor.segunExista(
        claves, soloNuevos,
        [&](const Valor &id) {
            // The update is keyed by the same CODIGO used in the search.
            return motor.actualizar(
                tabla, id,
                [&](db::Sentencia &s) { corregirColumnas(motor, s, Pasada::Articulos, false); },
                claves);
        },
        [&] {
            return conTriggersEnModoVC(motor, [&] {
                return motor.insertar(
                    [&](db::Sentencia &s) { corregirColumnas(motor, s, Pasada::Articulos, true); });
            });
        });
}

} // namespace trivanta::importacion
