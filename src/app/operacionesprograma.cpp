#include "operacionesprograma.h"

#include "export/ventanas/tformexportacionarticulosqmsql.h"
#include "export/ventanas/tformexportacionclientesqmsql.h"

namespace trivanta::app {
namespace {

template <typename Ventana> Operacion operacion(const char *titulo, ventanas::Entorno entorno)
{
    return {QString::fromUtf8(titulo), [entorno](QWidget *padre) {
                Ventana ventana(entorno, padre);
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
    };
}

} // namespace trivanta::app
