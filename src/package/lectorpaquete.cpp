/*
 * Reads a data-packet XML document with the Expat streaming parser and fills a ConjuntoDatos from
 * it. leer and leerMemoria both funnel into analizar, which installs two C callbacks that forward
 * each start and end tag to inicioElemento and finElemento. A stack of open element names decides
 * whether a tag defines a field, carries the change-log parameters or holds a row. The field list
 * must close before any row arrives. Rows are written straight into the dataset's compact storage,
 * and once the document ends, aplicarCambios may rebuild the dataset from the recorded row states
 * and change log.
 */
#include "lectorpaquete.h"

#include "package/base64.h"
#include "package/formatovalor.h"
#include "shell/codificacion.h"
#include "shell/error.h"

#include <expat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>

namespace trivanta::paquete {
namespace {

// Bytes requested from the parser's buffer per read when streaming a file: 1 << 18 is 262144.
constexpr int kTrozo = 1 << 18;

// These deleters let unique_ptr free the parser and close the file on every way out of leer and
// analizar, thrown errors included.
struct LiberarAnalizador
{
    void operator()(XML_Parser analizador) const { XML_ParserFree(analizador); }
};

struct CerrarFichero
{
    void operator()(std::FILE *fichero) const { std::fclose(fichero); }
};

// An error raised inside a callback travels back through the parser as this, so that no
// exception crosses the C library.
struct Interrupcion
{
    std::string mensaje;
    // Set by the first failure only, so the first message is the one reported.
    bool hay = false;
};

// User data handed to both callbacks; it lives on analizar's stack while the parser is being fed.
struct Contexto
{
    LectorPaquete *lector;
    XML_Parser analizador;
    Interrupcion interrupcion;
};

// Records the first message and asks Expat to stop; later calls leave that first message in place.
void detener(Contexto &contexto, const std::string &mensaje)
{
    if (!contexto.interrupcion.hay) {
        contexto.interrupcion = {mensaje, true};
        XML_StopParser(contexto.analizador, XML_FALSE);
    }
}

// Once a failure is recorded, further start tags are ignored so the parser can wind down.
void XMLCALL alEmpezar(void *datos, const XML_Char *nombre, const XML_Char **atributos)
{
    auto &contexto = *static_cast<Contexto *>(datos);
    if (contexto.interrupcion.hay) {
        return;
    }
    try {
        contexto.lector->inicioElemento(nombre, atributos);
    } catch (const std::exception &error) {
        detener(contexto, error.what());
    }
}

void XMLCALL alTerminar(void *datos, const XML_Char *nombre)
{
    auto &contexto = *static_cast<Contexto *>(datos);
    // A stopped parser may still close the element it was in.
    if (contexto.interrupcion.hay) {
        return;
    }
    try {
        contexto.lector->finElemento(nombre);
    } catch (const std::exception &error) {
        detener(contexto, error.what());
    }
}

// The parser hands text as UTF-8; the dataset keeps it as the file's single bytes. Plain ASCII
// (most values) comes back as it is, without a copy. `i` is where the first other byte lies.
std::string_view aBytesDesde(std::string_view utf8, std::size_t i, std::string &bytes)
{
    // Sized to the input because every UTF-8 sequence becomes exactly one byte, so the output can
    // never be longer.
    bytes.resize(utf8.size());
    char *destino = bytes.data();
    std::memcpy(destino, utf8.data(), i);
    destino += i;
    for (; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // ASCII is copied as is. A C2 or C3 lead byte with its continuation decodes to a code
        // point from 0x80 to 0xFF, which is that same byte value; for example C3 A9 gives (3 << 6)
        // | 0x29 = E9.
        if (b < 0x80) {
            *destino++ = static_cast<char>(b);
        } else if ((b == 0xC2 || b == 0xC3) && i + 1 < utf8.size()) {
            *destino++ = static_cast<char>(((b & 0x03) << 6) |
                                           (static_cast<unsigned char>(utf8[i + 1]) & 0x3F));
            ++i;
        } else {
            // Only a character reference above 255 gets here (&#8364; for the euro sign).
            std::size_t fin = i + 1;
            while (fin < utf8.size() && (static_cast<unsigned char>(utf8[fin]) & 0xC0) == 0x80) {
                ++fin;
            }
            // The whole multi-byte sequence is converted with aWindows1252, and only its first
            // byte is kept.
            const std::string byte = aWindows1252(utf8.substr(i, fin - i));
            *destino++ = byte.front();
            i = fin - 1;
        }
    }
    // Trims the buffer to what was written; the returned view points into `bytes`.
    bytes.resize(static_cast<std::size_t>(destino - bytes.data()));
    return bytes;
}

// The result is either a view of the input itself (all ASCII) or a view into `bytes`, which the
// next call reusing the same buffer overwrites; callers that keep a result copy it first.
std::string_view aBytes(std::string_view utf8, std::string &bytes)
{
    std::size_t i = 0;
    // A byte is below 0x80 exactly when it is non-negative as a signed char.
    while (i < utf8.size() && static_cast<signed char>(utf8[i]) >= 0) {
        ++i;
    }
    if (i == utf8.size()) {
        return utf8;
    }
    return aBytesDesde(utf8, i, bytes);
}

// The same for a parser string, measured while it is scanned.
std::string_view aBytes(const char *utf8, std::string &bytes)
{
    const char *p = utf8;
    while (*p != '\0' && static_cast<signed char>(*p) >= 0) {
        ++p;
    }
    if (*p == '\0') {
        return {utf8, static_cast<std::size_t>(p - utf8)};
    }
    return aBytesDesde(utf8, static_cast<std::size_t>(p - utf8), bytes);
}

// A decimal integer up to the string's end, without measuring it first.
std::optional<std::int64_t> enteroHastaFin(const char *texto)
{
    // Rejects an empty string, a lone "-", a leading "+" and spaces, because any character that is
    // not a digit makes `cifra` greater than 9.
    const bool negativo = *texto == '-';
    const char *p = texto + (negativo ? 1 : 0);
    if (*p == '\0') {
        return std::nullopt;
    }
    std::uint64_t valor = 0;
    for (; *p != '\0'; ++p) {
        const unsigned cifra = static_cast<unsigned char>(*p) - '0';
        // This check stops the multiply-and-add from wrapping: with valor = 1844674407370955161
        // and cifra = 6, (max − 6) / 10 is 1844674407370955160, so the value is refused.
        if (cifra > 9 || valor > (std::numeric_limits<std::uint64_t>::max() - cifra) / 10) {
            return std::nullopt;
        }
        valor = valor * 10 + cifra;
    }
    // A negative value may reach one more than INT64_MAX: "-9223372036854775808" passes, and 0 -
    // valor wraps to INT64_MIN.
    const std::uint64_t limite =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negativo ? 1 : 0);
    if (valor > limite) {
        return std::nullopt;
    }
    return negativo ? static_cast<std::int64_t>(0 - valor) : static_cast<std::int64_t>(valor);
}

// Expat passes attributes as name, value pairs ending in a null pointer; the first matching name
// wins, and null means the attribute is absent.
const char *atributo(const char **atributos, std::string_view nombre)
{
    for (std::size_t i = 0; atributos[i] != nullptr; i += 2) {
        if (nombre == atributos[i]) {
            return atributos[i + 1];
        }
    }
    return nullptr;
}

} // namespace

LectorPaquete::LectorPaquete(ConjuntoDatos &destino) : destino_(destino)
{
}

void LectorPaquete::leer(const std::filesystem::path &fichero)
{
    // The file is opened in binary mode so the bytes reach the parser unchanged.
    std::unique_ptr<std::FILE, CerrarFichero> entrada(std::fopen(fichero.c_str(), "rb"));
    if (!entrada) {
        throw Error("No se puede abrir el fichero " + fichero.string() + ": " +
                    std::strerror(errno));
    }
    analizar(fichero.string(), [&](XML_Parser analizador) {
        for (;;) {
            void *buffer = XML_GetBuffer(analizador, kTrozo);
            if (buffer == nullptr) {
                return XML_STATUS_ERROR;
            }
            const std::size_t leidos = std::fread(buffer, 1, kTrozo, entrada.get());
            if (std::ferror(entrada.get()) != 0) {
                throw Error("No se puede leer el fichero " + fichero.string());
            }
            // A short read marks the last chunk. For a file of exactly 262144 bytes, the first
            // read is full and the second reads 0, so the final call passes 0 bytes with isFinal
            // set.
            const bool ultimo = leidos < static_cast<std::size_t>(kTrozo);
            const XML_Status estado = XML_ParseBuffer(analizador, static_cast<int>(leidos),
                                                      ultimo ? XML_TRUE : XML_FALSE);
            // A stop requested from a callback also shows up here as an error status, which ends
            // the loop.
            if (estado != XML_STATUS_OK || ultimo) {
                return estado;
            }
        }
    });
}

// The whole content goes to the parser in a single final call.
void LectorPaquete::leerMemoria(std::string_view contenido, const std::string &nombre)
{
    analizar(nombre, [&](XML_Parser analizador) {
        return XML_Parse(analizador, contenido.data(), static_cast<int>(contenido.size()),
                         XML_TRUE);
    });
}

template <typename Alimentar>
void LectorPaquete::analizar(const std::string &nombre, Alimentar alimentar)
{
    std::unique_ptr<XML_ParserStruct, LiberarAnalizador> analizador(XML_ParserCreate("ISO-8859-1"));
    if (!analizador) {
        throw Error("No hay memoria para leer el fichero " + nombre);
    }
    // The context must outlive every call into the parser, which is why it sits in this frame next
    // to the parser's owner.
    Contexto contexto{this, analizador.get(), {}};
    XML_SetUserData(analizador.get(), &contexto);
    XML_SetElementHandler(analizador.get(), alEmpezar, alTerminar);

    const XML_Status estado = alimentar(analizador.get());
    const std::string donde = "El fichero " + nombre + " no es un paquete de datos válido";
    // The callback's own message is checked before the parser status, because a stopped parser
    // also reports an error and would otherwise hide the real cause.
    if (contexto.interrupcion.hay) {
        throw Error(donde + ": " + contexto.interrupcion.mensaje);
    }
    if (estado != XML_STATUS_OK) {
        // Expat counts columns from zero, so one is added to give the usual one-based column.
        throw Error(donde + " (línea " +
                    std::to_string(XML_GetCurrentLineNumber(analizador.get())) + ", columna " +
                    std::to_string(XML_GetCurrentColumnNumber(analizador.get()) + 1) +
                    "): " + XML_ErrorString(XML_GetErrorCode(analizador.get())));
    }
    // A document with no FIELDS list ends up with no columns and is rejected even when it parses
    // cleanly.
    if (!camposCerrados_) {
        throw Error(donde + ": falta la definición de los campos");
    }
    // Errors from rebuilding the changes carry the file context as well.
    try {
        aplicarCambios();
    } catch (Error &error) {
        error.anyadirContexto(donde);
        throw;
    }
    // Applies only after a complete, successful read.
    destino_.primero();
}

void LectorPaquete::inicioElemento(const char *nombre, const char **atributos)
{
    const std::string_view elemento(nombre);
    // Elements are recognised by their own name plus their parent's name only, not by their full
    // path.
    const std::string_view padre = pila_.empty() ? std::string_view() : pila_.back();
    if (pila_.empty()) {
        if (elemento != "DATAPACKET") {
            throw Error("el elemento raíz es " + std::string(elemento) + " y no DATAPACKET");
        }
        const char *version = atributo(atributos, "Version");
        if (version == nullptr || std::string_view(version) != "2.0") {
            throw Error(std::string("versión de paquete no admitida: ") +
                        (version != nullptr ? version : "(ninguna)"));
        }
    } else if (elemento == "FIELD" && padre == "FIELDS") {
        definirCampo(atributos);
    } else if (elemento == "PARAMS" && padre == "METADATA") {
        leerParametros(atributos);
    } else if (elemento == "ROW" && padre == "ROWDATA") {
        if (!camposCerrados_) {
            throw Error("los datos aparecen antes de la definición de los campos");
        }
        leerFila(atributos);
    }
    // Every element is pushed, known or not, so that each end tag in finElemento pops its own
    // entry.
    pila_.emplace_back(elemento);
}

void LectorPaquete::finElemento(const char *nombre)
{
    // With DATAPACKET, METADATA and FIELDS open, the stack holds 3 names when FIELDS ends. Its
    // definitions then move into the dataset, and the flag blocks any second list.
    if (std::string_view(nombre) == "FIELDS" && pila_.size() == 3) {
        if (camposCerrados_) {
            throw Error("hay más de una lista de campos");
        }
        destino_.definirCampos(std::move(campos_));
        camposCerrados_ = true;
    }
    pila_.pop_back();
}

// attrname is the key that rows use as attribute names, while fieldname, if present, becomes the
// displayed name.
void LectorPaquete::definirCampo(const char **atributos)
{
    const char *nombreAtributo = atributo(atributos, "attrname");
    const char *palabra = atributo(atributos, "fieldtype");
    if (nombreAtributo == nullptr || palabra == nullptr) {
        throw Error("un campo no tiene attrname o fieldtype");
    }
    DefinicionCampo campo;
    const char *nombreReal = atributo(atributos, "fieldname");
    campo.nombre =
        desdeWindows1252(aBytes(nombreReal != nullptr ? nombreReal : nombreAtributo, bytes_));
    const auto tipo = tipoDePalabra(palabra);
    if (!tipo) {
        throw Error("el campo " + campo.nombre + " tiene un tipo desconocido: " + palabra);
    }
    campo.tipo = *tipo;
    // The bound of 1'000'000'000 keeps the value within int before the cast.
    for (const auto &[clave, destino] :
         {std::pair{"WIDTH", &campo.ancho}, {"DECIMALS", &campo.decimales}}) {
        if (const char *texto = atributo(atributos, clave)) {
            const auto numero = leerEntero(texto);
            if (!numero || *numero < 0 || *numero > 1'000'000'000) {
                throw Error("el campo " + campo.nombre + " tiene un " + clave +
                            " no válido: " + texto);
            }
            *destino = static_cast<int>(*numero);
        }
    }
    if (const char *subtipo = atributo(atributos, "SUBTYPE")) {
        campo.subtipo = subtipo;
    }
    if (const char *requerido = atributo(atributos, "required")) {
        // Only the exact text "true" sets the flag; any other value clears it.
        campo.requerido = std::string_view(requerido) == "true";
    }
    // Also catches a FIELD inside a second FIELDS list, before that list closes.
    if (camposCerrados_) {
        throw Error("hay más de una lista de campos");
    }
    // The key is stored in file bytes, as columnaDeAtributo converts names the same way. The index
    // in porAtributo_ equals the position in atributos_ and campos_.
    const std::string atributoCampo(aBytes(nombreAtributo, bytes_));
    if (!porAtributo_.emplace(atributoCampo, atributos_.size()).second) {
        throw Error("el campo " + campo.nombre + " está repetido");
    }
    atributos_.push_back(atributoCampo);
    campos_.push_back(std::move(campo));
}

void LectorPaquete::leerParametros(const char **atributos)
{
    // A valid CHANGE_LOG switches on aplicarCambios even when every row state is 0.
    if (const char *registro = atributo(atributos, "CHANGE_LOG")) {
        auto cambios = leerRegistroCambios(registro);
        if (!cambios) {
            throw Error(std::string("el registro de cambios no es válido: ") + registro);
        }
        cambios_ = std::move(*cambios);
        hayCambios_ = true;
    }
}

// Returns atributos_.size() as the "no such column" value that leerFila tests for.
std::size_t LectorPaquete::columnaDeAtributo(std::string_view nombre)
{
    // Attributes come in column order as a rule: try the next one before looking up.
    const auto encontrado = porAtributo_.find(std::string(aBytes(nombre, bytes_)));
    return encontrado == porAtributo_.end() ? atributos_.size() : encontrado->second;
}

void LectorPaquete::leerFila(const char **atributos)
{
    ++filasLeidas_;
    FilasCompactas &filas = destino_.filas_;
    filas.empezarFila();
    std::uint8_t estado = 0;
    // `siguiente` is the column expected next, so rows whose attributes follow the field order
    // skip the hash lookup.
    std::size_t siguiente = 0;
    for (std::size_t i = 0; atributos[i] != nullptr; i += 2) {
        const char *nombre = atributos[i];
        std::size_t columna = siguiente;
        // The parser gives UTF-8 while atributos_ holds file bytes, so this direct comparison
        // matches only ASCII names; other names fall through to the converting lookup.
        if (columna >= atributos_.size() || std::strcmp(atributos_[columna].c_str(), nombre) != 0) {
            // RowState is a per-row value from 0 to 255, kept apart from the columns; any non-zero
            // state means changes must be applied.
            if (std::strcmp(nombre, "RowState") == 0) {
                const auto numero = leerEntero(atributos[i + 1]);
                if (!numero || *numero < 0 || *numero > 255) {
                    throw Error("fila " + std::to_string(filasLeidas_) +
                                ": RowState no válido: " + atributos[i + 1]);
                }
                estado = static_cast<std::uint8_t>(*numero);
                hayCambios_ = hayCambios_ || estado != 0;
                continue;
            }
            columna = columnaDeAtributo(nombre);
            if (columna >= atributos_.size()) {
                continue; // an attribute of no column carries nothing for us
            }
        }
        // After an out-of-order match, the guess moves on from that column.
        siguiente = columna + 1;
        try {
            ponerAtributo(columna, atributos[i + 1]);
        } catch (Error &error) {
            error.anyadirContexto("fila " + std::to_string(filasLeidas_) + ", campo " +
                                  destino_.campos()[columna].nombre);
            throw;
        }
    }
    filas.terminarFila();
    // One state per row, in read order, so index n of estados_ describes row n of the storage that
    // resolverCambios refers to.
    estados_.push_back(estado);
}

void LectorPaquete::ponerAtributo(std::size_t columna, const char *valor)
{
    const DefinicionCampo &campo = destino_.campos()[columna];
    FilasCompactas &filas = destino_.filas_;
    // The value shown in the error is cut to 80 characters.
    const auto noValido = [&]() {
        return Error("valor no válido para el tipo " + std::string(palabraTipo(campo.tipo)) +
                     ": '" + std::string(std::string_view(valor).substr(0, 80)) + "'");
    };
    // The branch follows the column's storage kind. The field type only refines parsing within a
    // kind, as Boolean does inside integer storage.
    switch (filas.almacen(columna)) {
    case Almacen::Entero: {
        std::optional<std::int64_t> numero;
        if (campo.tipo == TipoCampo::Boolean) {
            const std::string_view texto(valor);
            // Three spellings are accepted for each Boolean value; anything else, including "1",
            // is an error.
            if (texto == "TRUE" || texto == "true" || texto == "True") {
                numero = 1;
            } else if (texto == "FALSE" || texto == "false" || texto == "False") {
                numero = 0;
            }
        } else {
            numero = enteroHastaFin(valor);
        }
        if (!numero) {
            throw noValido();
        }
        filas.ponerEntero(columna, *numero);
        break;
    }
    case Almacen::Doble: {
        const auto numero = leerDoble(valor);
        if (!numero) {
            throw noValido();
        }
        filas.ponerDoble(columna, *numero);
        break;
    }
    case Almacen::Momento: {
        const auto momento = leerMomento(valor, campo.tipo);
        if (!momento) {
            throw noValido();
        }
        filas.ponerMomento(columna, *momento);
        break;
    }
    case Almacen::Texto:
    case Almacen::Bytes:
        // BinHex values are decoded with desdeBase64. Other text and bytes columns keep the file's
        // bytes after undoing the parser's UTF-8.
        if (campo.tipo == TipoCampo::BinHex) {
            const auto bytes = desdeBase64(valor);
            if (!bytes) {
                throw noValido();
            }
            filas.ponerBytes(columna, *bytes);
        } else {
            filas.ponerBytes(columna, aBytes(valor, bytes_));
        }
        break;
    }
}

void LectorPaquete::aplicarCambios()
{
    if (!hayCambios_) {
        return;
    }
    // resolverCambios turns the row states and change log into the rows that survive, each with
    // the earlier versions of that row.
    const std::vector<RegistroVigente> vigentes = resolverCambios(estados_, cambios_);
    ConjuntoDatos resultado;
    resultado.definirCampos(destino_.campos());
    std::vector<Valor> valores;
    std::vector<Valor> anteriores;
    for (const auto &registro : vigentes) {
        destino_.filas_.leer(registro.fila, valores);
        // In a later version an absent attribute means the value did not change.
        for (const std::size_t anterior : registro.anteriores) {
            destino_.filas_.leer(anterior, anteriores);
            // Only null values are filled, so the first version in `anteriores` with a value wins.
            // If the current row has column 2 null and the earlier versions hold 5 and then 7, the
            // result is 5.
            for (std::size_t c = 0; c < valores.size(); ++c) {
                if (esNulo(valores[c])) {
                    valores[c] = std::move(anteriores[c]);
                }
            }
        }
        resultado.anyadirFila(valores);
    }
    // The rebuilt dataset replaces the one that was read, keeping the same field definitions.
    destino_ = std::move(resultado);
}

} // namespace trivanta::paquete
