/*
 * Tests FicheroIni, which loads text in Windows-1252 with CRLF or LF lines and looks up sections
 * and keys without regard to case. guardar writes the file back. The Configuracion helpers read
 * and write the connection, company and bank settings through it. A missing file loads as an empty
 * ini, while a directory in its place or an unwritable target throws Error.
 */
#include "shell/configuracion.h"
#include "shell/error.h"
#include "shell/ficheroini.h"
#include "soporte/carpetaprueba.h"

#include <gtest/gtest.h>

namespace trivanta {
namespace {

using pruebas::CarpetaPrueba;
using pruebas::escribirFichero;
using pruebas::leerFichero;

TEST(FicheroIni, LeeComoLosFicherosDeWindows)
{
    CarpetaPrueba carpeta;
    // Mixes a comment, an indented key with a trailing space, a line without '=', a section named
    // in other case, a non-numeric integer and a quoted value.
    escribirFichero(carpeta / "a.ini",
                    "; comentario\r\n[Conexion]\r\n  RutaBDQM = /datos/Pe\xF1"
                    "a.fdb \r\n"
                    "linea rara\r\n[configuracion]\r\nIDEMPRESA=7\r\nIDBanco=siete\r\n"
                    "NombreEmpresa=\"Entre comillas\"\r\n");
    const FicheroIni ini = FicheroIni::cargar(carpeta / "a.ini");
    // Section and key match despite case, spaces around the value are trimmed, and the page's byte
    // comes back as UTF-8.
    EXPECT_EQ(ini.leer("conexion", "rutabdqm", "x"), "/datos/Pe\xC3\xB1"
                                                     "a.fdb");
    EXPECT_EQ(ini.leerEntero("Configuracion", "IDEmpresa", 1), 7);
    // A value that is not a number yields the default 1 instead of throwing.
    EXPECT_EQ(ini.leerEntero("Configuracion", "IDBanco", 1), 1);
    // Surrounding double quotes are removed from the value.
    EXPECT_EQ(ini.leer("Configuracion", "NombreEmpresa", ""), "Entre comillas");
    EXPECT_EQ(ini.leer("Configuracion", "NoEsta", "defecto"), "defecto");
    EXPECT_EQ(ini.leer("NoHay", "RutaBDQM", "defecto"), "defecto");
    // A missing file loads as an empty ini, so every read returns its default.
    EXPECT_TRUE(FicheroIni::cargar(carpeta / "no-existe.ini").leer("A", "B", "vacío") == "vacío");
}

TEST(FicheroIni, GuardarConservaLoQueNoConoce)
{
    CarpetaPrueba carpeta;
    escribirFichero(carpeta / "a.ini",
                    "[Otra]\nClave=Valor\n\n[Conexion]\nRutaBDQM=/viejo.fdb\nExtra=1\n");
    FicheroIni ini = FicheroIni::cargar(carpeta / "a.ini");
    ini.escribir("CONEXION", "RutaBDQM", "/nuevo/Güeñes.fdb");
    ini.escribir("Conexion", "NombreFicheroZIP", "/paquetes/");
    ini.escribirEntero("Configuracion", "IDEmpresa", 2);
    ini.guardar(carpeta / "a.ini");
    // Output uses CRLF and Windows-1252. Unknown sections and keys stay where they were, and the
    // existing [Conexion] keeps its spelling even though CONEXION was written. The new key follows
    // Extra, and the new section is appended after a blank line.
    EXPECT_EQ(leerFichero(carpeta / "a.ini"),
              "[Otra]\r\nClave=Valor\r\n\r\n[Conexion]\r\nRutaBDQM=/nuevo/G\xFC"
              "e\xF1"
              "es.fdb\r\nExtra=1\r\nNombreFicheroZIP=/paquetes/\r\n\r\n[Configuracion]\r\n"
              "IDEmpresa=2\r\n");
    EXPECT_EQ(FicheroIni::cargar(carpeta / "a.ini").leer("Conexion", "RutaBDQM", ""),
              "/nuevo/Güeñes.fdb");
}

TEST(FicheroIni, ErroresDeLecturaYEscritura)
{
    CarpetaPrueba carpeta;
    std::filesystem::create_directory(carpeta / "es-carpeta.ini");
    // A directory with the file's name makes loading throw, unlike a file that is simply absent.
    EXPECT_THROW(FicheroIni::cargar(carpeta / "es-carpeta.ini").leer("A", "B", ""), Error);
    FicheroIni ini;
    ini.escribir("A", "B", "c");
    // Saving into a folder that does not exist throws instead of creating it.
    EXPECT_THROW(ini.guardar(carpeta / "no-existe" / "a.ini"), Error);
}

TEST(Configuracion, ValoresPorDefectoYEscritura)
{
    CarpetaPrueba carpeta;
    escribirFichero(carpeta / "Envio_XML.ini", "[Conexion]\r\nRutaBDQM=/datos/destino.fdb\r\n");
    // ficheroConfiguracion gives the path of Envio_XML.ini inside the folder, the file written
    // just above.
    const FicheroIni ini = FicheroIni::cargar(ficheroConfiguracion(carpeta.ruta()));
    Configuracion configuracion;
    configuracion.IDEmpresa = 5;
    leerConexion(ini, "/opt/trivanta", configuracion);
    leerEmpresaYBanco(ini, configuracion);
    EXPECT_EQ(configuracion.RutaBDQM, "/datos/destino.fdb");
    // With no NombreFicheroZIP key, the folder passed to leerConexion is used with a trailing
    // slash added.
    EXPECT_EQ(configuracion.NombreFicheroZIP, "/opt/trivanta/");
    // Missing company and bank ids come back as 1, overwriting the 5 set before reading.
    EXPECT_EQ(configuracion.IDEmpresa, 1);
    EXPECT_EQ(configuracion.IDBanco, 1);

    configuracion.IDEmpresa = 2;
    configuracion.CodigoEmpresa = "0002";
    configuracion.NombreEmpresa = "Almacenes Güeñes, S.A.";
    FicheroIni nuevo;
    // The path, ZIP folder and company data stored here must read back unchanged through the same
    // helpers.
    escribirConfiguracion(nuevo, "/datos/otra.fdb", "/paquetes/", configuracion);
    nuevo.guardar(carpeta / "Envio_XML.ini");
    Configuracion leida;
    const FicheroIni releido = FicheroIni::cargar(carpeta / "Envio_XML.ini");
    leerConexion(releido, carpeta.ruta(), leida);
    leerEmpresaYBanco(releido, leida);
    EXPECT_EQ(leida.RutaBDQM, "/datos/otra.fdb");
    EXPECT_EQ(leida.NombreFicheroZIP, "/paquetes/");
    EXPECT_EQ(leida.IDEmpresa, 2);
    EXPECT_EQ(leida.NombreEmpresa, "Almacenes Güeñes, S.A.");
}

} // namespace
} // namespace trivanta
