/*
 * Answers version questions from a fixed three-entry table compiled into the program, and builds
 * the title and credits lines from it. LeerInfoVersion is the only lookup, so every other function
 * reports a missing name through the same message and gets empty text back. FileVersion is split
 * at its dots: parts 0 and 1 make the database version, and parts 2 and 3 make the program
 * version.
 */
#include "infoversion.h"

#include <array>
#include <sstream>
#include <utility>
#include <vector>

namespace trivanta::app {
namespace {

// Windows gives this number when a version block lacks the value asked for.
constexpr int kErrorRecursoNoEncontrado = 1813;

constexpr std::array<std::pair<const char *, const char *>, 3> kBloqueVersion = {{
    {"FileDescription", TRIVANTA_DESCRIPCION},
    {"FileVersion", TRIVANTA_VERSION_FICHERO},
    {"Comments", TRIVANTA_COMENTARIO_VERSION},
}};

std::vector<std::string> numerosVersion(shell::Mensajes &mensajes)
{
    std::vector<std::string> numeros;
    std::istringstream version(LeerInfoVersion("FileVersion", mensajes));
    std::string numero;
    while (std::getline(version, numero, '.')) {
        numeros.push_back(numero);
    }
    numeros.resize(4);
    return numeros;
}

} // namespace

std::string LeerInfoVersion(const std::string &nombre, shell::Mensajes &mensajes)
{
    for (const auto &[clave, valor] : kBloqueVersion) {
        if (nombre == clave) {
            return valor;
        }
    }
    mensajes.MostrarTexto("No existe esa información en este ejecutable " +
                          std::to_string(kErrorRecursoNoEncontrado));
    return {};
}

std::string tituloConVersion(shell::Mensajes &mensajes)
{
    return "  " + LeerInfoVersion("FileDescription", mensajes) + " Versión " +
           LeerInfoVersion("FileVersion", mensajes);
}

std::string lineaVersionPrograma(shell::Mensajes &mensajes)
{
    const auto numeros = numerosVersion(mensajes);
    return "Versión Programa: " + numeros[2] + "." + numeros[3] + " de " +
           LeerInfoVersion("Comments", mensajes);
}

std::string lineaVersionBaseDatos(shell::Mensajes &mensajes)
{
    const auto numeros = numerosVersion(mensajes);
    return "Versión B.D. : " + numeros[0] + "." + numeros[1];
}

} // namespace trivanta::app
