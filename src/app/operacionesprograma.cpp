/*
 * Builds the transfer operations the main window offers, pairing each caption with a function that
 * opens its window. Captions must equal the option-list entries exactly, since the main window
 * links an entry to its operation by text.
 */
#include "operacionesprograma.h"

#include "export/ventanas/tformexportacionarticulosqmsql.h"
#include "export/ventanas/tformexportacionclientesqmsql.h"
#include "import/masters/ventanas/tformimportaciondatosqmsql.h"

namespace trivanta::app {
namespace {

// The returned function copies entorno and the mode values, builds the window on the stack with
// them and the parent, runs it modally, and destroys it on return.
template <typename Ventana, typename... Modo>
Operacion operacion(const char *titulo, ventanas::Entorno entorno, Modo... modo)
{
    return {QString::fromUtf8(titulo), [entorno, modo...](QWidget *padre) {
                Ventana ventana(entorno, modo..., padre);
                ventana.exec();
            }};
}

} // namespace

std::vector<Operacion> operacionesDelPrograma(ventanas::Entorno entorno)
{
    return {
        operacion<exportacion::TFormExportacionArticulosQMSQL>("Exportación Artículos y Precios",
                                                               entorno),
        operacion<exportacion::TFormExportacionClientesQMSQL>("Exportación Clientes", entorno),
        operacion<importacion::TFormImportacionDatosQMSQL>(
            "Importación Artículos y Precios", entorno,
            importacion::TipoImportacion::ArticulosYPrecios),
        operacion<importacion::TFormImportacionDatosQMSQL>("Importación Clientes", entorno,
                                                           importacion::TipoImportacion::Clientes),
    };
}

} // namespace trivanta::app
