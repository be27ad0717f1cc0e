// Rows per second of the import's write pattern on the embedded engine: one prepared insert
// per row, each followed by a commit retaining, against the same inserts in one transaction.
//   build/bin/bench_insercion [filas]
#include "db/tdatostraspasos.h"
#include "shell/registromensajes.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace trivanta;

double filasPorSegundo(const std::string &ruta, int filas, int primerId, bool confirmarCadaFila)
{
    shell::RegistroMensajes mensajes;
    db::TDatosTraspasos datos(mensajes);
    datos.ConectarBaseDatos(ruta, false);
    db::Sentencia insercion(datos.IBDBQuelmarSQL, datos.IBTransactionQMSQL);
    // Clients carry the four unique indexes of code and name, as an import meets them.
    insercion.ponerSql("INSERT INTO CLIENTES (IDCLIENTES, CODIGO, NOMBRE, EMPRESA) "
                       "VALUES (:ID, :CODIGO, :NOMBRE, 1)");
    const auto inicio = std::chrono::steady_clock::now();
    for (int i = 0; i < filas; ++i) {
        const int id = primerId + i;
        insercion.ponerParametro("ID", std::int64_t{id});
        insercion.ponerParametro("CODIGO", std::to_string(id));
        insercion.ponerParametro("NOMBRE", "Cliente de medición nº " + std::to_string(id));
        insercion.ejecutar();
        if (confirmarCadaFila) {
            datos.IBTransactionQMSQL.commitRetaining();
        }
    }
    datos.IBTransactionQMSQL.commit();
    const std::chrono::duration<double> segundos = std::chrono::steady_clock::now() - inicio;
    return filas / segundos.count();
}

} // namespace

int main(int argc, char **argv)
{
    const int filas = argc > 1 ? std::atoi(argv[1]) : 5000;
    const auto carpeta = std::filesystem::temp_directory_path() / "trivanta-bench";
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta);
    const auto ruta = (carpeta / "bench.fdb").string();
    std::filesystem::copy_file(TRIVANTA_PLANTILLA_VACIA, ruta);

    std::printf("%d filas, motor embebido, escrituras forzadas desactivadas\n", filas);
    std::printf("una transacción:           %8.0f filas/s\n",
                filasPorSegundo(ruta, filas, 1000, false));
    std::printf("commit retaining por fila: %8.0f filas/s\n",
                filasPorSegundo(ruta, filas, 1000 + filas, true));
    std::filesystem::remove_all(carpeta);
    return 0;
}
