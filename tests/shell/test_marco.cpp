/*
 * Tests three shell helpers. MostrarProgreso builds the status texts of an import or export for a
 * Progreso. RestarMeses moves a date back by whole months. BorrarFicherosXML removes the XML data
 * files from a folder. ProgresoRegistrado keeps the last status pair and wait-label pair it
 * received, so each call can be compared.
 */
#include "shell/fechas.h"
#include "shell/ficherosxml.h"
#include "shell/progreso.h"
#include "shell/registromensajes.h"
#include "soporte/carpetaprueba.h"
#include "soporte/progresoregistrado.h"

#include <gtest/gtest.h>

#include <set>

namespace trivanta::shell {
namespace {

using namespace std::chrono;

using pruebas::ProgresoRegistrado;

TEST(MostrarProgreso, TextosDeExportacionEImportacion)
{
    ProgresoRegistrado progreso;
    // Index 0 of 250 shows as record 1, so the counter is one-based; on import the wait window
    // gets the same texts.
    MostrarProgreso(progreso, 0, 250, "Clientes", false);
    EXPECT_EQ(progreso.estado, std::make_pair(std::string("Importando datos de Clientes"),
                                              std::string("Nº Registro: 1 de 250")));
    EXPECT_EQ(progreso.espera, progreso.estado);
    // Exporting shows the total to export instead of a record number.
    MostrarProgreso(progreso, 0, 1200, "Artículos", true);
    EXPECT_EQ(progreso.estado, std::make_pair(std::string("Exportando datos de Artículos"),
                                              std::string("Registros a exportar: 1200")));
    progreso.espera = {"sin", "tocar"};
    // A total of zero clears the status and leaves the wait texts as they were.
    MostrarProgreso(progreso, 0, 0, "Artículos", true);
    EXPECT_EQ(progreso.estado, std::make_pair(std::string(), std::string()));
    EXPECT_EQ(progreso.espera, std::make_pair(std::string("sin"), std::string("tocar")));
}

TEST(RestarMeses, CasosDelCalendario)
{
    const auto fecha = [](int a, unsigned m, unsigned d) {
        return FechaHora{local_days{year{a} / month{m} / day{d}}};
    };
    struct Caso
    {
        const char *nombre;
        int meses;
        FechaHora desde;
        FechaHora esperado;
    };
    // When the target month is shorter, the day is cut to that month's last day: 31 March minus
    // one month is 29 February in a leap year and 28 otherwise. Counting back may cross into the
    // previous year.
    const std::vector<Caso> casos = {
        {"un año entero", 12, fecha(2024, 1, 15), fecha(2023, 1, 15)},
        {"a febrero bisiesto", 1, fecha(2024, 3, 31), fecha(2024, 2, 29)},
        {"a febrero normal", 1, fecha(2023, 3, 31), fecha(2023, 2, 28)},
        {"trimestre que cruza el año", 3, fecha(2024, 2, 10), fecha(2023, 11, 10)},
        {"semestre con día cortado", 6, fecha(2024, 8, 31), fecha(2024, 2, 29)},
        {"la hora se pierde", 1, fecha(2024, 5, 20) + hours{13} + minutes{5}, fecha(2024, 4, 20)},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Any time of day is dropped, so every result is at midnight.
        EXPECT_EQ(RestarMeses(caso.meses, caso.desde), caso.esperado);
    }
}

TEST(BorrarFicherosXML, SoloLosPaquetesDeDatos)
{
    pruebas::CarpetaPrueba carpeta;
    for (const char *nombre : {"CLIENTES.xml", "ARTICULOS.XML", "Clientes.zip", "Traspaso.log"}) {
        pruebas::escribirFichero(carpeta / nombre, "x");
    }
    // A directory with an .xml name must survive; only regular files are deleted.
    std::filesystem::create_directory(carpeta / "subcarpeta.xml");
    RegistroMensajes mensajes;
    BorrarFicherosXML(carpeta.ruta().string(), mensajes);
    std::set<std::string> quedan;
    for (const auto &entrada : std::filesystem::directory_iterator(carpeta.ruta())) {
        quedan.insert(entrada.path().filename().string());
    }
    // Files ending in .xml or .XML are removed, other extensions stay, and nothing is reported.
    EXPECT_EQ(quedan, (std::set<std::string>{"Clientes.zip", "Traspaso.log", "subcarpeta.xml"}));
    EXPECT_TRUE(mensajes.mensajes.empty());
}

} // namespace
} // namespace trivanta::shell
