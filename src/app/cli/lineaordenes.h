#pragma once

#include "export/ejecucionexportacion.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace trivanta::cli {

enum class Accion
{
    Ayuda,
    ExportarArticulos,
    ExportarClientes,
    ImportarArticulos,
    ImportarClientes
};

// What the command line asks for.
struct Orden
{
    std::string ini;               // the settings file
    std::optional<std::string> bd; // replaces RutaBDQM
    std::optional<int> empresa;    // replaces IDEmpresa
    Accion accion = Accion::Ayuda;
    std::string carpeta; // export: the folder; import: the package or its folder
    exportacion::Periodo periodo = exportacion::Periodo::Quincena;
    std::optional<FechaHora> desde;
    std::optional<FechaHora> hasta;
    bool sinCostes = false;
    bool conFotos = false;
    bool soloNuevos = false;
    bool sinPrecios = false;
    bool sinOfertas = false;
    exportacion::FiltrosArticulos filtrosArticulos;
    exportacion::FiltrosClientes filtrosClientes;
};

// The order, or the reason (in Spanish) why the words do not make one.
std::variant<Orden, std::string> leerOrden(const std::vector<std::string> &argumentos,
                                           const std::string &iniPorDefecto);

std::string textoAyuda();

} // namespace trivanta::cli
