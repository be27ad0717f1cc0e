#pragma once

#include "export/filtrosarticulos.h"
#include "export/filtrosclientes.h"
#include "package/progresozip.h"
#include "shell/mensajes.h"
#include "shell/progreso.h"
#include "shell/tablas.h"
#include "shell/valor.h"

#include <functional>
#include <string>

namespace trivanta::db {
class TDatosTraspasos;
}

namespace trivanta::exportacion {

// The periods of "Artículos creados o cambiados en".
enum class Periodo
{
    Quincena,
    Mes,
    Trimestre,
    Semestre,
    Especificar
};

// The start of a period ending at `final` (Especificar leaves the dates to the user: `final`).
FechaHora fechaInicialPeriodo(Periodo periodo, FechaHora final);

// Who takes part in a run: the data module, the messages, the progress texts and, optionally,
// the ZIP progress window and what to do after each table (the window shows its caption).
struct Participantes
{
    db::TDatosTraspasos &datos;
    shell::Mensajes &mensajes;
    shell::Progreso &progreso;
    paquete::ObservadorProgresoZIP *observadorZip = nullptr;
    std::function<void(const TablaTraspaso &)> alTerminarTabla;
};

struct OpcionesArticulos
{
    std::string carpeta;
    FechaHora fechaInicial{};
    FechaHora fechaFinal{};
    bool sinCostes = false;
    bool conFotos = false;
    FiltrosArticulos filtros;
    bool vistaPrevia = true;
};

struct OpcionesClientes
{
    std::string carpeta;
    FiltrosClientes filtros;
    bool vistaPrevia = true;
};

struct ResultadoExportacion
{
    bool iniciada = false; // false: bad input, nothing was done
    int tablasConError = 0;
    int ficherosEscritos = 0;
    bool paqueteEscrito = false;
    std::string paquete;
};

// The export of articles and prices into carpeta/Articulos_y_Precios.zip, and of clients into
// carpeta/Clientes.zip: every table of the list, then the package, then the final message
// (which says that no package was generated when none was).
ResultadoExportacion ExportarArticulos(Participantes &participantes,
                                       const OpcionesArticulos &opciones);
ResultadoExportacion ExportarClientes(Participantes &participantes,
                                      const OpcionesClientes &opciones);

} // namespace trivanta::exportacion
