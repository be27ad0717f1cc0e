/*
 * Locates the settings file beside the program and copies its "Conexion" and "Configuracion" keys
 * into and out of a Configuracion. These functions only touch the FicheroIni in memory, so saving
 * the changes needs FicheroIni::guardar.
 */
#include "configuracion.h"

namespace trivanta {

std::filesystem::path ficheroConfiguracion(const std::filesystem::path &carpetaPrograma)
{
    return carpetaPrograma / "Envio_XML.ini";
}

void leerConexion(const FicheroIni &ini, const std::filesystem::path &carpetaPrograma,
                  Configuracion &configuracion)
{
    configuracion.RutaBDQM = ini.leer("Conexion", "RutaBDQM", "");
    // Appending "" to the folder adds a trailing separator, so the default is the folder path
    // ending in one.
    configuracion.NombreFicheroZIP =
        ini.leer("Conexion", "NombreFicheroZIP", (carpetaPrograma / "").string());
}

void leerEmpresaYBanco(const FicheroIni &ini, Configuracion &configuracion)
{
    // The default of 1 also applies when the stored value is not a whole number.
    configuracion.IDEmpresa = ini.leerEntero("Configuracion", "IDEmpresa", 1);
    configuracion.CodigoEmpresa = ini.leer("Configuracion", "CodigoEmpresa", "");
    configuracion.NombreEmpresa = ini.leer("Configuracion", "NombreEmpresa", "");
    configuracion.IDBanco = ini.leerEntero("Configuracion", "IDBanco", 1);
    configuracion.CodigoBanco = ini.leer("Configuracion", "CodigoBanco", "");
    configuracion.NombreBanco = ini.leer("Configuracion", "NombreBanco", "");
}

void escribirConfiguracion(FicheroIni &ini, const std::string &rutaBD, const std::string &carpeta,
                           const Configuracion &configuracion)
{
    // The path and folder come from the parameters, not from configuracion, which this call leaves
    // unchanged.
    ini.escribir("Conexion", "RutaBDQM", rutaBD);
    ini.escribir("Conexion", "NombreFicheroZIP", carpeta);
    ini.escribirEntero("Configuracion", "IDEmpresa", configuracion.IDEmpresa);
    ini.escribir("Configuracion", "CodigoEmpresa", configuracion.CodigoEmpresa);
    ini.escribir("Configuracion", "NombreEmpresa", configuracion.NombreEmpresa);
    ini.escribirEntero("Configuracion", "IDBanco", configuracion.IDBanco);
    ini.escribir("Configuracion", "CodigoBanco", configuracion.CodigoBanco);
    ini.escribir("Configuracion", "NombreBanco", configuracion.NombreBanco);
}

} // namespace trivanta
