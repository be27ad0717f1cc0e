/*
 * Walks the package's ARTICULOS data set and, for each CODIGO, looks for Fotos/<CODIGO>.bmp under
 * the working folder. A code that fails nombreDeFicheroSeguro, or that has no such file, is passed
 * by without being counted. Each picture is read whole and stored through one reused UPDATE keyed
 * by CODIGO, with a commitRetaining after each row. The result is named FOTOS and has encontrada
 * set only when the ARTICULOS file exists.
 */
#include "importarfotos.h"

#include "db/tdatostraspasos.h"
#include "shell/nombres.h"
#include "shell/registro.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace trivanta::importacion {

namespace {

// Copies the whole file into a string. A file that cannot be opened leaves entrada failed but not
// at its end, so it throws.
Binario leerFoto(const std::filesystem::path &fichero)
{
    std::ifstream entrada(fichero, std::ios::binary);
    std::ostringstream bytes;
    bytes << entrada.rdbuf();
    if (!entrada && !entrada.eof()) {
        throw Error("No se pudo leer la foto " + fichero.string());
    }
    return Binario{bytes.str()};
}

} // namespace

ResultadoTabla ImportarFotos(MotorImportacion &motor, const std::string &carpeta)
{
    ResultadoTabla resultado{"FOTOS"};
    const auto fichero = paquete::buscarFicheroTabla(carpeta, "ARTICULOS");
    // Without an ARTICULOS file the result stays with encontrada false and both counts at zero.
    if (!fichero) {
        return resultado;
    }
    resultado.encontrada = true;
    paquete::ConjuntoDatos articulos;
    articulos.cargar(*fichero);
    const std::filesystem::path fotos = std::filesystem::path(carpeta) / "Fotos";
    db::Sentencia guardar(motor.datos.IBDBQuelmarSQL, motor.datos.IBTransactionQMSQL);
    guardar.ponerSql("UPDATE ARTICULOS SET FOTO = :FOTO WHERE CODIGO = :CODIGO");
    for (articulos.primero(); !articulos.eof(); articulos.siguiente()) {
        const std::string codigo = aTexto(articulos.valor("CODIGO"));
        const std::filesystem::path foto = fotos / (codigo + ".bmp");
        // The name check comes before the file test, so a rejected code never forms a path that is
        // used.
        if (!nombreDeFicheroSeguro(codigo) || !std::filesystem::is_regular_file(foto)) {
            continue;
        }
        try {
            guardar.ponerParametro("FOTO", leerFoto(foto));
            guardar.ponerParametro("CODIGO", codigo);
            guardar.ejecutar();
            motor.datos.IBTransactionQMSQL.commitRetaining();
            // Counts only pictures that were actually stored.
            ++resultado.registros;
        } catch (const std::exception &error) {
            ++resultado.errores;
            // The log goes into the working folder, and the walk moves on to the next article.
            EscribirLog(carpeta, "Ocurrió el Error: foto de " + codigo + ": " + error.what(),
                        false);
        }
    }
    return resultado;
}

} // namespace trivanta::importacion
