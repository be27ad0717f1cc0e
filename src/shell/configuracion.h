#pragma once

#include "shell/ficheroini.h"

#include <filesystem>
#include <string>

namespace trivanta {

// The current settings: the values of Envio_XML.ini held in memory for the whole run, named
// after their keys. One instance lives as long as the program and is handed to whoever needs it.
struct Configuracion
{
    std::string RutaBDQM;
    std::string NombreFicheroZIP;
    int IDEmpresa = 1;
    std::string CodigoEmpresa;
    std::string NombreEmpresa;
    int IDBanco = 1;
    std::string CodigoBanco;
    std::string NombreBanco;
};

// The settings file beside the program.
std::filesystem::path ficheroConfiguracion(const std::filesystem::path &carpetaPrograma);

// Section "Conexion" as the main window reads it at creation: RutaBDQM, and NombreFicheroZIP
// with the program's folder (and a trailing delimiter) as default.
void leerConexion(const FicheroIni &ini, const std::filesystem::path &carpetaPrograma,
                  Configuracion &configuracion);
// Section "Configuracion": the working company and the collections bank (ids default to 1).
void leerEmpresaYBanco(const FicheroIni &ini, Configuracion &configuracion);
// What the settings window saves: the path and folder as typed, company and bank from memory.
void escribirConfiguracion(FicheroIni &ini, const std::string &rutaBD, const std::string &carpeta,
                           const Configuracion &configuracion);

} // namespace trivanta
