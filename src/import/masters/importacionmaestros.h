#pragma once

#include "import/engine/motorimportacion.h"
#include "package/progresozip.h"
#include "shell/tablas.h"

#include <functional>
#include <string>

namespace trivanta::importacion {

enum class TipoImportacion
{
    ArticulosYPrecios = 1,
    Clientes = 2
};

struct OpcionesImportacionMaestros
{
    TipoImportacion tipo = TipoImportacion::ArticulosYPrecios;
    // The folder that holds the package under its fixed name, or the package file itself.
    std::string carpeta;
    bool soloNuevos = false;
    bool importarPrecios = true;
    bool importarOfertas = true;
    bool importarFotos = false;
};

// Who takes part in a run, and what to do after each table (the window shows its caption).
struct ParticipantesImportacion
{
    db::TDatosTraspasos &datos;
    shell::Mensajes &mensajes;
    shell::Progreso &progreso;
    const Configuracion &configuracion;
    paquete::ObservadorProgresoZIP *observadorZip = nullptr;
    std::function<void(const TablaTraspaso &)> alTerminarTabla;
};

struct ResultadoImportacion
{
    bool conectada = false;
    bool paqueteDescomprimido = false;
    std::vector<ResultadoTabla> tablas;

    long registrosFallidos() const;
    long tablasIncompletas() const;
};

// The fixed name of the package of each kind of import.
std::string nombrePaquete(TipoImportacion tipo);

// Unpacks the package of the folder and brings its tables into the working database in plan
// order, then says how it went and removes the unpacked files.
ResultadoImportacion ImportarMaestros(ParticipantesImportacion &participantes,
                                      const OpcionesImportacionMaestros &opciones);

} // namespace trivanta::importacion
