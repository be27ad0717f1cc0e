// The command-line front end: the exports and imports of the desktop program for scripts.
#include "app/cli/ejecutarorden.h"
#include "app/cli/lineaordenes.h"
#include "shell/mensajesconsola.h"
#include "shell/progresoconsola.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char **argv)
{
    using namespace trivanta;
    std::error_code error;
    // Resolves the running executable through the Linux /proc link. If that fails, the error is
    // held in error and the path is empty, so the default becomes a bare "Envio_XML.ini" relative
    // to the working directory.
    const auto programa = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::string iniPorDefecto = (programa.parent_path() / "Envio_XML.ini").string();

    // Skips argv[0], the program's own name.
    const auto leida =
        cli::leerOrden(std::vector<std::string>(argv + 1, argv + argc), iniPorDefecto);
    // A string alternative means the words did not parse: the reason and the help go to stderr,
    // and the exit code is NoRealizado.
    if (const auto *motivo = std::get_if<std::string>(&leida)) {
        std::fprintf(stderr, "trivanta-xml-cli: %s\n\n%s", motivo->c_str(),
                     cli::textoAyuda().c_str());
        return cli::NoRealizado;
    }
    const auto &orden = std::get<cli::Orden>(leida);
    if (orden.accion == cli::Accion::Ayuda) {
        std::fputs(cli::textoAyuda().c_str(), stdout);
        return cli::Correcto;
    }
    shell::MensajesConsola mensajes(false);
    shell::ProgresoConsola progreso;
    return cli::ejecutarOrden(orden, mensajes, progreso);
}
