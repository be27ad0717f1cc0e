/*
 * Tests ProgresoConsola writing status to a stdio stream. Into a plain file it prints one line per
 * table, with the texts of the table's first record. On a terminal each record rewrites the
 * current line with a carriage return and a clear-to-end-of-line sequence, and a newline comes
 * only when the table changes. A pseudo-terminal provides a real terminal device to test against.
 */
#include "shell/progresoconsola.h"

#include <gtest/gtest.h>

#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace trivanta::shell {
namespace {

// Flushes pending output and rewinds, then reads the whole stream back one byte at a time.
std::string contenido(std::FILE *fichero)
{
    std::fflush(fichero);
    std::rewind(fichero);
    std::string texto;
    for (int c = std::fgetc(fichero); c != EOF; c = std::fgetc(fichero)) {
        texto += static_cast<char>(c);
    }
    return texto;
}

void tresRegistrosDeDosTablas(ProgresoConsola &progreso)
{
    progreso.MostrarEstado("Importando datos de Marcas", "Nº Registro: 1 de 2");
    progreso.MostrarEstado("Importando datos de Marcas", "Nº Registro: 2 de 2");
    progreso.MostrarEstado("Importando datos de Gamas", "Nº Registro: 1 de 1");
    // The empty pair prints no text of its own in either test.
    progreso.MostrarEstado("", "");
}

TEST(ProgresoConsola, FueraDeUnTerminalUnaLineaPorTabla)
{
    std::FILE *fichero = std::tmpfile();
    {
        ProgresoConsola progreso(fichero);
        tresRegistrosDeDosTablas(progreso);
    }
    EXPECT_EQ(contenido(fichero), "Importando datos de Marcas — Nº Registro: 1 de 2\n"
                                  "Importando datos de Gamas — Nº Registro: 1 de 1\n");
    std::fclose(fichero);
}

TEST(ProgresoConsola, EnUnTerminalCadaTablaReescribeSuLinea)
{
    int maestro = -1;
    int esclavo = -1;
    termios modo{};
    // Raw mode stops the terminal from turning \n into \r\n, so the newline count below sees only
    // what ProgresoConsola wrote.
    cfmakeraw(&modo);
    ASSERT_EQ(openpty(&maestro, &esclavo, nullptr, &modo, nullptr), 0);
    std::FILE *terminal = fdopen(esclavo, "w");
    {
        ProgresoConsola progreso(terminal);
        tresRegistrosDeDosTablas(progreso);
    }
    // Closing the slave end lets read on the master stop once the buffered output is drained,
    // which ends the loop.
    std::fclose(terminal);
    std::string leido;
    char bloque[512];
    for (auto n = read(maestro, bloque, sizeof bloque); n > 0;
         n = read(maestro, bloque, sizeof bloque)) {
        leido.append(bloque, static_cast<std::size_t>(n));
    }
    close(maestro);
    EXPECT_NE(leido.find("\rImportando datos de Marcas — Nº Registro: 2 de 2\x1b[K"),
              std::string::npos);
    EXPECT_NE(leido.find("\rImportando datos de Gamas — Nº Registro: 1 de 1\x1b[K"),
              std::string::npos);
    // One line per table: the records of a table share it.
    EXPECT_EQ(std::count(leido.begin(), leido.end(), '\n'), 2);
}

} // namespace
} // namespace trivanta::shell
