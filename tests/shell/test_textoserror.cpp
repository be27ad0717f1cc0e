/*
 * Tests how errors become a pair of short and long texts (TextosAviso). textosErrorBaseDatos maps
 * a database error code plus its message. textosExcepcion maps standard exceptions.
 * RegistroMensajes routes each kind of error to the matching table and records the resulting pair.
 */
#include "shell/errorbasedatos.h"
#include "shell/registromensajes.h"
#include "shell/textoserror.h"

#include <gtest/gtest.h>

#include <new>
#include <system_error>

namespace trivanta::shell {

// Lets gtest print a TextosAviso as its two strings when a comparison fails; it must live in the
// type's namespace so argument-dependent lookup finds it.
void PrintTo(const TextosAviso &textos, std::ostream *salida)
{
    *salida << "{\"" << textos.corto << "\", \"" << textos.largo << "\"}";
}

namespace {

TEST(TextosError, TablaDeErroresDeBaseDeDatos)
{
    struct Caso
    {
        const char *nombre;
        long codigo;
        std::string mensaje;
        TextosAviso esperado;
    };
    // The message prefix of a unique-index violation; the quoted index name after it selects the
    // text.
    const std::string duplicado = "attempt to store duplicate value (visible to active "
                                  "transactions) in unique index ";
    // The code picks the text. For the unique-index code the quoted index name decides too:
    // IDXCLIENTES1 and 3 give the client-code text, and 2 and 4 the client-name text. Any other
    // index, like any unknown code, gets a generic text. Its short part shows the code in
    // hexadecimal (335544349 becomes 1400001D, 335544569 becomes 140000F9), and its long part is
    // the message unchanged.
    const std::vector<Caso> casos = {
        {"fichero no encontrado",
         335544344,
         "I/O error",
         {"Error al abrir la Base de Datos",
          "El sistema no puede hallar la Base de Datos especificada.\r\nCompruebe que la ruta es "
          "correcta, el fichero existe\r\ny el usuario tiene permisos de acceso."}},
        {"clave errónea",
         335544472,
         "Your user name and password are not defined",
         {"Se produjo un error",
          "La clave introducida no es correcta.\r\nPudiera ser que no ha dado de alta este código "
          "de caja\r\ncomo un usuario normal dentro del Administrador de\r\nQuelmar SQL con la "
          "misma clave de acceso que la caja."}},
        {"clave primaria duplicada",
         335544665,
         "violation of PRIMARY or UNIQUE KEY",
         {"Clave duplicada", "Ya hay un registro igual al selecionado."}},
        {"código de cliente",
         335544349,
         duplicado + "\"IDXCLIENTES1\"",
         {"Aviso", "El Código de Cliente ya está asignado"}},
        {"nombre de cliente",
         335544349,
         duplicado + "\"IDXCLIENTES2\"",
         {"Aviso", "El Nombre del Cliente ya está asignado"}},
        {"código sin mayúsculas",
         335544349,
         duplicado + "\"IDXCLIENTES3\"",
         {"Aviso", "El Código de Cliente ya está asignado"}},
        {"nombre sin mayúsculas",
         335544349,
         duplicado + "\"IDXCLIENTES4\"",
         {"Aviso", "El Nombre del Cliente ya está asignado"}},
        {"otro índice único",
         335544349,
         duplicado + "\"IDXARTICULOS1\"",
         {"Se produjo el error: 1400001D\r\nPor favor, contacte con Velarte",
          duplicado + "\"IDXARTICULOS1\""}},
        {"código desconocido",
         335544569,
         "Dynamic SQL Error",
         {"Se produjo el error: 140000F9\r\nPor favor, contacte con Velarte", "Dynamic SQL Error"}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_EQ(textosErrorBaseDatos(caso.codigo, caso.mensaje), caso.esperado);
    }
}

TEST(TextosError, TablaDeErroresDelSistema)
{
    // bad_alloc gives a fixed phrase, two carriage returns, then the exception's what().
    EXPECT_EQ(textosExcepcion(std::bad_alloc()),
              (TextosAviso{"Error de sistema", "No hay memoria suficiente\r\rstd::bad_alloc"}));
    // Too many open files counts as lack of resources, followed by the exception's own text.
    const std::system_error ficheros(std::make_error_code(std::errc::too_many_files_open), "abrir");
    EXPECT_EQ(textosExcepcion(ficheros).largo,
              std::string("No hay recursos suficientes\r\r") + ficheros.what());
    // Any other exception shows its what() under the short text Excepción.
    EXPECT_EQ(textosExcepcion(std::runtime_error("algo pasó")),
              (TextosAviso{"Excepción", "algo pasó"}));
}

TEST(TextosError, CadaErrorVaAsuTabla)
{
    RegistroMensajes mensajes;
    mensajes.MostrarErrorBaseDatos(ErrorBaseDatos(335544665, "violation"));
    // MostrarErrorBaseDatos given an exception that is not an ErrorBaseDatos falls back to the
    // exception texts.
    mensajes.MostrarErrorBaseDatos(std::runtime_error("no es de la base"));
    // MostrarExcepcion uses the exception texts even for an ErrorBaseDatos.
    mensajes.MostrarExcepcion(ErrorBaseDatos(335544665, "violation"));
    ASSERT_EQ(mensajes.avisos.size(), 3u);
    EXPECT_EQ(mensajes.avisos[0].corto, "Clave duplicada");
    EXPECT_EQ(mensajes.avisos[1].corto, "Excepción");
    EXPECT_EQ(mensajes.avisos[1].largo, "no es de la base");
    EXPECT_EQ(mensajes.avisos[2].corto, "Excepción");
}

} // namespace
} // namespace trivanta::shell
