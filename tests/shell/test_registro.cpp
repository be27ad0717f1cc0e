/*
 * Tests EscribirLog, which writes one line to Traspaso.log in a given folder, in Windows-1252 with
 * CRLF endings. Its last flag chooses the mode: true starts the file anew, creating it if needed,
 * while false appends only to a file that already exists.
 */
#include "shell/registro.h"
#include "soporte/carpetaprueba.h"

#include <gtest/gtest.h>

namespace trivanta {
namespace {

using pruebas::CarpetaPrueba;
using pruebas::leerFichero;

TEST(EscribirLog, CreaAnyadeYNuncaCreaSinReescribir)
{
    CarpetaPrueba carpeta;
    const auto log = carpeta / "Traspaso.log";
    // Appending when no log exists does nothing at all.
    EscribirLog(carpeta.ruta().string(), "sin fichero no se crea", false);
    EXPECT_FALSE(std::filesystem::exists(log));

    EscribirLog(carpeta.ruta().string(), "Importación de Artículos: 12 registros", true);
    EXPECT_EQ(leerFichero(log), "Importaci\xF3"
                                "n de Art\xED"
                                "culos: 12 registros\r\n");
    // A trailing slash on the folder reaches the same file; Ω has no byte in the page and is
    // written as '?'.
    EscribirLog(carpeta.ruta().string() + "/", "Ocurrió el Error: Ω", false);
    EXPECT_EQ(leerFichero(log), "Importaci\xF3"
                                "n de Art\xED"
                                "culos: 12 registros\r\n"
                                "Ocurri\xF3"
                                " el Error: ?\r\n");
    // Starting anew discards every earlier line.
    EscribirLog(carpeta.ruta().string(), "otra vez", true);
    EXPECT_EQ(leerFichero(log), "otra vez\r\n");

    // A folder that does not exist loses the line, silently.
    EscribirLog((carpeta / "no-existe").string(), "perdida", true);
    EXPECT_FALSE(std::filesystem::exists(carpeta / "no-existe"));
}

} // namespace
} // namespace trivanta
