/*
 * Chooses the short and long texts of the error window: database errors by status code through a
 * fixed table, then by the index named in the server's message, then a generic text with the code
 * in hexadecimal; other exceptions by their dynamic type.
 */
#include "textoserror.h"

#include <array>
#include <cstdio>
#include <new>
#include <system_error>

namespace trivanta::shell {
namespace {

// One row of the table: the status code and the two fixed texts shown for it.
struct ErrorConocido
{
    long codigo;
    const char *corto;
    const char *largo;
};

// Looked up by a linear search; the first row with an equal code wins.
constexpr std::array<ErrorConocido, 6> kErroresConocidos = {{
    {335544344, "Error al abrir la Base de Datos",
     "El sistema no puede hallar la Base de Datos especificada.\r\nCompruebe que la ruta es "
     "correcta, el fichero existe\r\ny el usuario tiene permisos de acceso."},
    {335544375, "No hay acceso a la Base de Datos",
     "La base de datos no existe o \r\nel servidor de InterBase está desactivado."},
    {335544472, "Se produjo un error",
     "La clave introducida no es correcta.\r\nPudiera ser que no ha dado de alta este código de "
     "caja\r\ncomo un usuario normal dentro del Administrador de\r\nQuelmar SQL con la misma "
     "clave de acceso que la caja."},
    {335544665, "Clave duplicada", "Ya hay un registro igual al selecionado."},
    {335544721, "No hay acceso al equipo servidor",
     "No se ha podido establecer conexión ya que el equipo\r\nde destino ha denegado activamente "
     "dicha conexión.\r\nCompruebe el estado de su red y sus permisos dentro de la misma."},
    {335544741, "Se ha perdido la conexión con el servidor de InterBase",
     "Se perdió la conexión con el servidor de InterBase.\r\nRevise el equipo Servidor y "
     "compruebe que tiene\r\nactivo el servidor de InterBase. (Panel de Control/InterBase "
     "Manager)"},
}};

// Consulted only when the code is in no row of kErroresConocidos.
constexpr long kDuplicadoEnIndice = 335544349;

// The unique indexes of clients, checked in this order in the server's message.
constexpr std::array<std::pair<const char *, const char *>, 4> kIndicesClientes = {{
    {"IDXCLIENTES1", "El Código de Cliente ya está asignado"},
    {"IDXCLIENTES2", "El Nombre del Cliente ya está asignado"},
    {"IDXCLIENTES3", "El Código de Cliente ya está asignado"},
    {"IDXCLIENTES4", "El Nombre del Cliente ya está asignado"},
}};

bool sinRecursos(const std::error_code &codigo)
{
    // Comparing with std::errc goes through the error category's equivalence, so platform codes
    // that map to these conditions match too.
    return codigo == std::errc::too_many_files_open ||
           codigo == std::errc::too_many_files_open_in_system ||
           codigo == std::errc::resource_unavailable_try_again ||
           codigo == std::errc::no_space_on_device;
}

} // namespace

TextosAviso textosErrorBaseDatos(long codigo, const std::string &mensaje)
{
    for (const auto &conocido : kErroresConocidos) {
        if (conocido.codigo == codigo) {
            return {conocido.corto, conocido.largo};
        }
    }
    // A duplicate whose message names none of the indexes falls through to the generic text.
    if (codigo == kDuplicadoEnIndice) {
        for (const auto &[indice, texto] : kIndicesClientes) {
            if (mensaje.find(indice) != std::string::npos) {
                return {"Aviso", texto};
            }
        }
    }
    // %lX prints the code in upper-case hexadecimal, so 255 prints as "FF"; a negative code shows
    // its unsigned long bit pattern. The long text is the server's own message.
    char generico[96];
    std::snprintf(generico, sizeof generico,
                  "Se produjo el error: %lX\r\nPor favor, contacte con Velarte",
                  static_cast<unsigned long>(codigo));
    return {generico, mensaje};
}

TextosAviso textosExcepcion(const std::exception &error)
{
    const std::string mensaje = error.what();
    // A system_error that is not about resources falls through to the plain "Excepción" texts.
    if (const auto *sistema = dynamic_cast<const std::system_error *>(&error);
        sistema != nullptr && sinRecursos(sistema->code())) {
        return {"Error de sistema", "No hay recursos suficientes\r\r" + mensaje};
    }
    if (dynamic_cast<const std::bad_alloc *>(&error) != nullptr) {
        return {"Error de sistema", "No hay memoria suficiente\r\r" + mensaje};
    }
    return {"Excepción", mensaje};
}

} // namespace trivanta::shell
