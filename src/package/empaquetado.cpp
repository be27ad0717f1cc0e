/*
 * Entry points that pack an export's data-packet files into one package and unpack a package. Each
 * one builds a ProcesoZIP, prepares it with a mode, the package path and a file list, and returns
 * what running it reports.
 */
#include "empaquetado.h"

#include "package/procesozip.h"
#include "shell/tablas.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace trivanta::paquete {

bool ComprimirExportacion(const std::string &rutaPaquete, TipoExportacion tipo,
                          shell::Mensajes &mensajes, ObservadorProgresoZIP *observador)
{
    const std::filesystem::path paquete(rutaPaquete);
    const auto tablas = tipo == TipoExportacion::Articulos ? TablasArticulos() : TablasClientes();
    std::vector<std::filesystem::path> ficheros;
    for (const auto &tabla : tablas) {
        // Each table of the kind's list is expected as its name plus ".xml", in the package's own
        // folder.
        ficheros.push_back(paquete.parent_path() / (std::string(tabla.nombre) + ".xml"));
    }
    ProcesoZIP proceso(mensajes, observador);
    proceso.PrepararZIP(ModoZIP::Comprimir, paquete, ficheros);
    return proceso.EjecutarZIP();
}

bool DescomprimirPaquete(const std::string &rutaPaquete, shell::Mensajes &mensajes,
                         ObservadorProgresoZIP *observador)
{
    std::string ruta = rutaPaquete;
    // Removes every double quote, not only the surrounding ones, before the path is used.
    std::erase(ruta, '"');
    ProcesoZIP proceso(mensajes, observador);
    proceso.PrepararZIP(ModoZIP::Descomprimir, ruta, {});
    return proceso.EjecutarZIP();
}

} // namespace trivanta::paquete
