#pragma once

#include "import/engine/tregistroids.h"
#include "package/conjuntodatos.h"
#include "shell/configuracion.h"
#include "shell/mensajes.h"
#include "shell/progreso.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace trivanta::db {
class Sentencia;
class TDatosTraspasos;
class Transaccion;
} // namespace trivanta::db

namespace trivanta::importacion {

class MotorImportacion;

// An importer of one record of the loaded table: returns its identifier in the target, 0
// when nothing was stored.
using Importador = std::function<std::int32_t(MotorImportacion &, int nivel,
                                              const std::string &tabla, bool soloNuevos)>;
using ImportadorSinResultado =
    std::function<void(MotorImportacion &, int nivel, const std::string &tabla)>;

// The importers of the levels, filled by the libraries that have them. One left empty makes
// its table end with a "no disponible" message instead of passing by silently.
struct Importadores
{
    Importador Clientes, Proveedores, SeriesDocumentos, DireccionesEnvio, Articulos,
        TarifasArticulos;
    ImportadorSinResultado ArticuloPuntoVerde, IntervalosTarifas;
    std::function<void(MotorImportacion &, std::int32_t)> BorrarIntervalosTarifa;
    Importador LineasAlbaranCompra, AlbaranesCompra, PedidosVenta, AlbaranesVentaComoCompra,
        AlbaranesVenta, AlbaranesVentaAux, LineasPedidoVenta, LineasAlbaranVentaComoCompra,
        LineasAlbaranVenta, PartesAlmacen, LineasParteAlmacen, NumerosSerie, Lotes;
};

// The arguments of one table of a plan.
struct ArgumentosTabla
{
    int Nivel = 0;
    std::string Tabla;
    std::string Titulo;
    std::string Directorio;
    bool ImportarFotos = false;
    bool SoloNuevos = false;
    bool ImportarPrecios = false;
    bool ImportarOfertas = false;
    bool EsPedido = false;
    bool EsCompra = false;
    bool LadoLineas = false;
};

// What became of one table: its records, how many failed, whether the walk ended early.
struct ResultadoTabla
{
    std::string tabla;
    bool encontrada = false;
    long registros = 0;
    long errores = 0;
    bool completa = true;
};

// The article of the packet behind a fee article's source identifier.
struct ArticuloPV
{
    std::int64_t IDARTICULO = 0;
    std::string CODIGOARTICULO;
};

// The import driver and its working state: the loaded table, the translation lists, the
// column lists of the table being imported. One lives through a window's (or command's) run.
class MotorImportacion
{
public:
    MotorImportacion(db::TDatosTraspasos &datos, shell::Mensajes &mensajes,
                     shell::Progreso &progreso, const Configuracion &configuracion);
    ~MotorImportacion();
    MotorImportacion(const MotorImportacion &) = delete;
    MotorImportacion &operator=(const MotorImportacion &) = delete;

    // Brings one table of the unpacked package into the target (see the plans of the windows).
    // ExcepcionDatosErroneos passes through to the caller; every other failure is shown and
    // ends the table only.
    ResultadoTabla ImportarTabla(const ArgumentosTabla &argumentos);
    void LimpiarListasIDs();

    db::TDatosTraspasos &datos;
    shell::Mensajes &mensajes;
    shell::Progreso &progreso;
    const Configuracion &configuracion;
    Importadores importadores;

    paquete::ConjuntoDatos IBCDSDatosImportacion;
    std::array<TRegistroIDs, 10> IDsNivel; // slots 1 to 9
    TRegistroIDs IDsTarifasArticulos, IDsCabeceras, IDsAuxiliares, IDsLineas, IDsPartesAlmacen,
        IDsNumerosSerie, IDsLotes;
    TRegistroIDs2 IDsFacturacion;
    std::vector<ArticuloPV> ktRxArticulosPV;
    // The statements-built flag of the shared pattern ("Tag").
    bool sentenciasConstruidas = false;

    // Pieces of the shared upsert pattern. The texts are set once per table.
    void construirSentencias(const std::string &consulta, const std::string &insercion,
                             const std::string &actualizacion);
    std::string textoInsercion(const std::string &tabla) const;
    // The lookup of a record by its business key: its identifier and how many records match.
    static std::string textoBusqueda(const std::string &tabla, const std::string &condicion);
    struct Encontrado
    {
        Valor id;
        std::int64_t cuenta = 0;
    };
    Encontrado buscar(const std::function<void(db::Sentencia &)> &claves);
    // Insert and update, guarded: a failure is logged, shown and gives 0. The log line starts
    // with "Ocurrió el Error: " unless the importer words it from the failed statement.
    using LineaDeError = std::function<std::string(const db::Sentencia &)>;
    std::int32_t insertar(const std::function<void(db::Sentencia &)> &ajustes,
                          const LineaDeError &linea = {});
    std::int32_t actualizar(const std::string &tabla, const Valor &id,
                            const std::function<void(db::Sentencia &)> &ajustes,
                            const std::function<void(db::Sentencia &)> &claves,
                            const LineaDeError &linea = {});
    // The branches of the pattern: the record the lookup finds is kept when only new records
    // are wanted and updated otherwise; one it does not find is inserted. The identifier of the
    // record, or 0 when it failed.
    std::int32_t segunExista(const std::function<void(db::Sentencia &)> &claves, bool soloNuevos,
                             const std::function<std::int32_t(const Valor &id)> &actualizacion,
                             const std::function<std::int32_t()> &insercion);
    // The whole pattern: lookup, then keep, update or insert.
    std::int32_t upsert(const std::string &tabla, bool soloNuevos,
                        const std::function<void(db::Sentencia &)> &claves,
                        const std::function<void(db::Sentencia &, bool insercion)> &ajustes);
    // "Ocurrió el Error: " in the log, the message shown, the record counted as failed.
    void errorDeRegistro(const std::exception &error,
                         const std::string &linea = "Ocurrió el Error: ");
    // The same without showing anything, for failures the importer reports in its own words.
    void contarError(const std::string &lineaCompleta);
    // Commits the main transaction if active, then starts it if not.
    void commitYReinicio();

    // A statement of an importer's own, prepared once for the run instead of once per record.
    db::Sentencia &sentenciaPropia(const std::string &texto, db::Transaccion &transaccion);

    // The current record's value of a field, and the three ways a reference is translated: NULL,
    // a failure, or 0 when the source identifier has no entry.
    const Valor &campo(const std::string &nombre) const;
    // An integer field of the current record that may be null or absent: 0 then.
    std::int64_t enteroOCero(const std::string &nombre) const;
    Valor traduccionAnulable(const TRegistroIDs &lista, const std::string &columna) const;
    std::int64_t traduccionEstricta(const TRegistroIDs &lista, const std::string &columna) const;
    std::int64_t traduccionCero(const TRegistroIDs &lista, const std::string &columna) const;

private:
    void recorrer(const ArgumentosTabla &argumentos, TRegistroIDs *lista,
                  const Importador &importador,
                  const std::function<void(std::int32_t)> &despues = {});
    void despachar(const ArgumentosTabla &argumentos);
    void importarNivelArticulos(const ArgumentosTabla &argumentos);
    void importarNivelCabeceras(const ArgumentosTabla &argumentos);
    void importarNivelAuxiliar(const ArgumentosTabla &argumentos);
    void importarIntervalos(const ArgumentosTabla &argumentos);
    void posicionarEmpresa();
    void empezarRegistro(const std::string &directorio);
    void terminarTabla();

    std::map<std::pair<std::string, db::Transaccion *>, std::unique_ptr<db::Sentencia>>
        sentenciasPropias_;
    long erroresTabla_ = 0;
    bool registroEmpezado_ = false;
};

// Copies the current record into the parameters of the same names; a floating-point field
// that is null goes as 0. Fields without a parameter are passed by.
void AsignarParametros(const paquete::ConjuntoDatos &Datos, db::Sentencia &Sentencia);

// The coded master tables: lookup and update by CODIGO, with the column fixes of each table.
std::int32_t ImportarMaestroPorCodigo(MotorImportacion &motor, int nivel, const std::string &tabla,
                                      bool soloNuevos);

} // namespace trivanta::importacion
