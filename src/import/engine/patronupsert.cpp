/*
 * Holds the lookup, insert and update steps that importers combine for each record, and the
 * helpers that read and translate the current record. construirSentencias sets the three shared
 * statement texts once per table. buscar runs the lookup with the importer's key parameters, and
 * segunExista or upsert choose whether to keep, update or insert. insertar and actualizar copy the
 * current record into parameters, apply the importer's adjustments, execute and commit retaining.
 * A failure there is logged and counted in erroresTabla_, and the record gets 0.
 */
#include "motorimportacion.h"

#include "db/tdatostraspasos.h"
#include "shell/registro.h"

namespace trivanta::importacion {

// Parameters are matched by field name. Nulls of other types pass as null, and a field whose
// parameter cannot be set is passed by while the remaining fields go on.
void AsignarParametros(const paquete::ConjuntoDatos &Datos, db::Sentencia &Sentencia)
{
    const auto &campos = Datos.campos();
    for (std::size_t i = 0; i < campos.size(); ++i) {
        try {
            if (!Sentencia.tieneParametro(campos[i].nombre)) {
                continue;
            }
            Valor valor = Datos.valor(i);
            const bool flotante = campos[i].tipo == paquete::TipoCampo::R8 ||
                                  campos[i].tipo == paquete::TipoCampo::Fixed;
            if (flotante && esNulo(valor)) {
                valor = 0.0;
            }
            Sentencia.ponerParametro(campos[i].nombre, std::move(valor));
        } catch (const std::exception &) {
            // A field the statement cannot take is passed by.
        }
    }
}

void MotorImportacion::construirSentencias(const std::string &consulta,
                                           const std::string &insercion,
                                           const std::string &actualizacion)
{
    // Later calls for the same table do nothing, even with different texts; ImportarTabla clears
    // the flag for each table.
    if (sentenciasConstruidas) {
        return;
    }
    datos.IBSQLSelect.ponerSql(consulta);
    datos.IBSQLInsert.ponerSql(insercion);
    datos.IBSQLEdit.ponerSql(actualizacion);
    sentenciasConstruidas = true;
}

std::string MotorImportacion::textoInsercion(const std::string &tabla) const
{
    // The text depends on CamposInsert and ParametrosInsert of the table being imported, so it is
    // only valid for that table.
    std::string texto = "INSERT INTO " + tabla + "(" + datos.CamposInsert + ")\r\nVALUES (" +
                        datos.ParametrosInsert + ")";
    // The new identifier comes back from the insert itself, so that another connection drawing
    // from the generator cannot make us record a wrong one.
    if (datos.ParametrosInsert.starts_with("GEN_ID(")) {
        // The first column, with its table prefix dropped, is returned: "T.IDT, T.CODIGO" gives
        // "IDT". Without a comma the whole list is taken, and without a dot the whole column. This
        // needs sinComillasDelGenerador to have removed the quote before GEN_ID.
        std::string primera = datos.CamposInsert.substr(0, datos.CamposInsert.find(','));
        primera = primera.substr(primera.find('.') + 1);
        texto += "\r\nRETURNING " + primera;
    }
    return texto;
}

// For table T and a condition, gives "SELECT MIN(T.IDT), COUNT(T.IDT) AS CUENTA FROM T WHERE ...";
// with no match the identifier is null and the count 0.
std::string MotorImportacion::textoBusqueda(const std::string &tabla, const std::string &condicion)
{
    // An aggregate over the key's own index. Grouped by the identifier, Firebird walks the whole
    // primary key index in order for every lookup, which made each record of an import cost
    // as much as the table is large.
    return "SELECT MIN(" + tabla + ".ID" + tabla + "), COUNT(" + tabla + ".ID" + tabla +
           ") AS CUENTA FROM " + tabla + "\r\nWHERE " + condicion;
}

// claves sets the key parameters on the shared select. A two-column row gives the identifier and
// the count. No row leaves the count at 0, so segunExista inserts. The statement is closed so that
// the next record can execute it again.
MotorImportacion::Encontrado
MotorImportacion::buscar(const std::function<void(db::Sentencia &)> &claves)
{
    db::Sentencia &consulta = datos.IBSQLSelect;
    claves(consulta);
    consulta.ejecutar();
    Encontrado encontrado;
    if (consulta.siguiente()) {
        encontrado.id = consulta.fila()[0];
        encontrado.cuenta = consulta.fila().size() > 1 ? aEntero(consulta.fila()[1]) : 0;
        if (consulta.fila().size() == 1) {
            // A lookup that only counts.
            encontrado.cuenta = aEntero(consulta.fila()[0]);
            encontrado.id = Valor{};
        }
    }
    consulta.cerrar();
    return encontrado;
}

std::int32_t MotorImportacion::insertar(const std::function<void(db::Sentencia &)> &ajustes,
                                        const LineaDeError &linea)
{
    db::Sentencia &insercion = datos.IBSQLInsert;
    try {
        AsignarParametros(IBCDSDatosImportacion, insercion);
        ajustes(insercion);
        insercion.ejecutar();
        // The new identifier is the first column of the RETURNING row; an insert without RETURNING
        // yields no row and gives 0.
        const Valor nuevo = insercion.fila().empty() ? Valor{} : insercion.fila().front();
        // Commit retaining stores each record at once while keeping the transaction open for the
        // next one.
        datos.IBTransactionQMSQL.commitRetaining();
        return esNulo(nuevo) ? 0 : static_cast<std::int32_t>(aEntero(nuevo));
    } catch (const ExcepcionDatosErroneos &) {
        throw;
    } catch (const std::exception &error) {
        errorDeRegistro(error, linea ? linea(insercion) : "Ocurrió el Error: ");
        return 0;
    }
}

std::int32_t MotorImportacion::actualizar(const std::string &tabla, const Valor &id,
                                          const std::function<void(db::Sentencia &)> &ajustes,
                                          const std::function<void(db::Sentencia &)> &claves,
                                          const LineaDeError &linea)
{
    db::Sentencia &actualizacion = datos.IBSQLEdit;
    try {
        AsignarParametros(IBCDSDatosImportacion, actualizacion);
        ajustes(actualizacion);
        // The SET list also writes the identifier, which must keep the target's value.
        actualizacion.ponerParametro("ID" + tabla, id);
        claves(actualizacion);
        actualizacion.ejecutar();
        datos.IBTransactionQMSQL.commitRetaining();
        // The result is the identifier parameter set above, which comes after ajustes, so the
        // adjustments cannot change it.
        return static_cast<std::int32_t>(aEntero(actualizacion.parametro("ID" + tabla)));
    } catch (const ExcepcionDatosErroneos &) {
        throw;
    } catch (const std::exception &error) {
        errorDeRegistro(error, linea ? linea(actualizacion) : "Ocurrió el Error: ");
        return 0;
    }
}

// The same claves set the lookup's keys and the update's WHERE keys; ajustes gets true when
// inserting and false when updating.
std::int32_t MotorImportacion::upsert(const std::string &tabla, bool soloNuevos,
                                      const std::function<void(db::Sentencia &)> &claves,
                                      const std::function<void(db::Sentencia &, bool)> &ajustes)
{
    return segunExista(
        claves, soloNuevos,
        [&](const Valor &id) {
            return actualizar(
                tabla, id, [&](db::Sentencia &s) { ajustes(s, false); }, claves);
        },
        [&] { return insertar([&](db::Sentencia &s) { ajustes(s, true); }); });
}

std::int32_t
MotorImportacion::segunExista(const std::function<void(db::Sentencia &)> &claves, bool soloNuevos,
                              const std::function<std::int32_t(const Valor &id)> &actualizacion,
                              const std::function<std::int32_t()> &insercion)
{
    const Encontrado encontrado = buscar(claves);
    // No match, including no row from the lookup, means an insert.
    if (encontrado.cuenta == 0) {
        return insercion();
    }
    // With several matches, the lookup's identifier is the smallest one. When only new records are
    // wanted, it is returned without writing.
    return soloNuevos ? static_cast<std::int32_t>(aEntero(encontrado.id))
                      : actualizacion(encontrado.id);
}

void MotorImportacion::errorDeRegistro(const std::exception &error, const std::string &linea)
{
    // The line goes to the directory ImportarTabla set for the table, so it lands in that run's
    // Traspaso.log.
    contarError(linea + error.what());
    mensajes.MostrarExcepcion(error);
}

void MotorImportacion::contarError(const std::string &lineaCompleta)
{
    ++erroresTabla_;
    EscribirLog(datos.DirectorioImportacion, lineaCompleta, false);
}

void MotorImportacion::commitYReinicio()
{
    // Committing ends the transaction, and asegurarActiva starts a fresh one, so importers always
    // find an active transaction.
    if (datos.IBTransactionQMSQL.activa()) {
        datos.IBTransactionQMSQL.commit();
    }
    datos.IBTransactionQMSQL.asegurarActiva();
}

db::Sentencia &MotorImportacion::sentenciaPropia(const std::string &texto,
                                                 db::Transaccion &transaccion)
{
    // Keyed by text and transaction, so the same text on another transaction gets its own
    // statement. Entries stay for the engine's life, so the transaction must outlive them.
    auto &sentencia = sentenciasPropias_[{texto, &transaccion}];
    if (!sentencia) {
        sentencia = std::make_unique<db::Sentencia>(datos.IBDBQuelmarSQL, transaccion);
        sentencia->ponerSql(texto);
    }
    return *sentencia;
}

const Valor &MotorImportacion::campo(const std::string &nombre) const
{
    return IBCDSDatosImportacion.valor(nombre);
}

std::int64_t MotorImportacion::enteroOCero(const std::string &nombre) const
{
    // A column missing from the packet, or a null value, gives 0.
    if (!IBCDSDatosImportacion.indiceCampo(nombre)) {
        return 0;
    }
    const Valor &valor = campo(nombre);
    return esNulo(valor) ? 0 : aEntero(valor);
}

Valor MotorImportacion::traduccionAnulable(const TRegistroIDs &lista,
                                           const std::string &columna) const
{
    // A packet from an installation without the column refers to nothing.
    if (!IBCDSDatosImportacion.indiceCampo(columna)) {
        // A null value gives null too; otherwise the source identifier is translated through the
        // list.
        return {};
    }
    const Valor &origen = campo(columna);
    return esNulo(origen) ? Valor{} : BuscarIdNuevo(lista, aEntero(origen));
}

std::int64_t MotorImportacion::traduccionEstricta(const TRegistroIDs &lista,
                                                  const std::string &columna) const
{
    const Valor traducido = traduccionAnulable(lista, columna);
    // Any null, whether from a missing column, a null value or an untranslated identifier, throws
    // with the column's name.
    if (esNulo(traducido)) {
        throw Error("No se puede convertir un valor nulo a entero (" + columna +
                    " sin traducción)");
    }
    return aEntero(traducido);
}

std::int64_t MotorImportacion::traduccionCero(const TRegistroIDs &lista,
                                              const std::string &columna) const
{
    const Valor traducido = traduccionAnulable(lista, columna);
    // Every null becomes 0, which importarIntervalos reads as "skip this record".
    return esNulo(traducido) ? 0 : aEntero(traducido);
}

} // namespace trivanta::importacion
