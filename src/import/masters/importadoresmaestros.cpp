/*
 * Fills the engine's importer slots with the article, tariff and commercial importers. The
 * tariff-price slot gets a lambda that drops the slot's fourth, bool argument, because
 * ImportarTarifasArticulos takes no soloNuevos and always brings an existing price up to date.
 */
#include "importadoresmaestros.h"

#include "importadoresarticulos.h"
#include "importadorescomerciales.h"

namespace trivanta::importacion {

void registrarImportadoresMaestros(Importadores &importadores)
{
    importadores.ArticuloPuntoVerde = ImportarArticuloPuntoVerde;
    importadores.Articulos = ImportarArticulos;
    importadores.TarifasArticulos = [](MotorImportacion &motor, int nivel, const std::string &tabla,
                                       bool) {
        return ImportarTarifasArticulos(motor, nivel, tabla);
    };
    importadores.IntervalosTarifas = ImportarIntervalosTarifas;
    importadores.BorrarIntervalosTarifa = BorrarIntervalosTarifa;
    importadores.Clientes = ImportarClientes;
    importadores.Proveedores = ImportarProveedores;
    importadores.DireccionesEnvio = ImportarDireccionesEnvio;
    importadores.SeriesDocumentos = ImportarSeriesDocumentos;
}

} // namespace trivanta::importacion
