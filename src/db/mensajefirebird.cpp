/*
 * Converts between Valor and the raw message buffers of the Firebird API. MensajeEntrada copies
 * the statement's declared input metadata and retypes each slot after the kind of value given. It
 * then writes values and null flags at the offsets of the new layout, storing binary values as
 * blobs first. leerCampo goes the other way for one output field, reading blobs in full and
 * converting dates, times and scaled integers. Text travels as Windows-1252 bytes in both
 * directions.
 */
#include "mensajefirebird.h"

#include "shell/codificacion.h"
#include "shell/error.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace trivanta::db {
namespace {

using namespace std::chrono;

// Firebird counts days from 17 November 1858 and time in units of 1/10,000 second.
constexpr local_days kOrigenFirebird{year{1858} / November / 17};
// A time without date is a moment of the day the suite's clients take as day zero.
constexpr local_days kDiaCero{year{1899} / December / 30};
constexpr unsigned kIso8859_1 = 21;
// Blobs are written and read in pieces of this size, so 70,000 bytes go out as 32,768, 32,768 and
// 4,464.
constexpr unsigned kSegmentoMaximo = 32768;

// Copying bytes means a field offset inside the buffer needs no alignment for T.
template <typename T> T leer(const unsigned char *posicion)
{
    T valor;
    std::memcpy(&valor, posicion, sizeof valor);
    return valor;
}

template <typename T> void escribir(unsigned char *posicion, T valor)
{
    std::memcpy(posicion, &valor, sizeof valor);
}

ISC_TIMESTAMP codificar(FechaHora momento)
{
    const auto dia = floor<days>(momento);
    ISC_TIMESTAMP marca{};
    // Days since the origin: 17 November 1858 gives 0 and 18 November 1858 gives 1.
    marca.timestamp_date = static_cast<ISC_DATE>((dia - kOrigenFirebird).count());
    // Time since the start of the day. The count is multiplied by 10, the inverse of decodificar's
    // division by 10 back to milliseconds, so noon counted as 43,200,000 milliseconds becomes
    // 432,000,000.
    marca.timestamp_time = static_cast<ISC_TIME>((momento - dia).count() * 10);
    return marca;
}

FechaHora decodificar(ISC_DATE fecha, ISC_TIME hora)
{
    // Integer division drops the last digit, so a time of 15 units gives 1 millisecond.
    return FechaHora{kOrigenFirebird + days{fecha}} + milliseconds{hora / 10};
}

ISC_QUAD escribirBlob(Firebird::IAttachment *attachment, Firebird::ITransaction *transaccion,
                      const std::string &bytes)
{
    ISC_QUAD identificador{};
    fb::Estado estado;
    // createBlob fills identificador, which is the value the caller stores in the message field.
    fb::Propio<Firebird::IBlob> blob(
        attachment->createBlob(&estado, transaccion, &identificador, 0, nullptr));
    estado.comprobar();
    // An empty string writes no segment and still yields a closed, empty blob.
    for (std::size_t desde = 0; desde < bytes.size(); desde += kSegmentoMaximo) {
        const auto largo =
            static_cast<unsigned>(std::min<std::size_t>(kSegmentoMaximo, bytes.size() - desde));
        blob->putSegment(&estado, largo, bytes.data() + desde);
        estado.comprobar();
    }
    blob->close(&estado);
    estado.comprobar();
    // close consumed the blob; if any earlier step threw, Propio releases it instead.
    blob.soltar();
    return identificador;
}

std::string leerBlob(Firebird::IAttachment *attachment, Firebird::ITransaction *transaccion,
                     ISC_QUAD identificador)
{
    fb::Estado estado;
    fb::Propio<Firebird::IBlob> blob(
        attachment->openBlob(&estado, transaccion, &identificador, 0, nullptr));
    estado.comprobar();
    std::string bytes;
    std::vector<char> trozo(kSegmentoMaximo);
    for (;;) {
        unsigned leidos = 0;
        const int resultado =
            blob->getSegment(&estado, static_cast<unsigned>(trozo.size()), trozo.data(), &leidos);
        // The end of the blob shows as RESULT_NO_DATA; any other result is checked for errors and
        // its bytes are appended.
        if (resultado == Firebird::IStatus::RESULT_NO_DATA) {
            break;
        }
        estado.comprobar();
        bytes.append(trozo.data(), leidos);
    }
    blob->close(&estado);
    estado.comprobar();
    blob.soltar();
    return bytes;
}

Valor numeroEscalado(std::int64_t entero, int escala)
{
    if (escala == 0) {
        return entero;
    }
    // A negative scale divides by a power of ten, so 12345 with scale -2 gives 123.45; scale 0
    // keeps the exact integer.
    return static_cast<double>(entero) / std::pow(10.0, -escala);
}

} // namespace

MensajeEntrada::MensajeEntrada(Firebird::IAttachment *attachment,
                               Firebird::ITransaction *transaccion,
                               Firebird::IMessageMetadata *declarados,
                               const std::vector<Valor> &valores)
{
    fb::Estado estado;
    const unsigned cuantos = declarados->getCount(&estado);
    estado.comprobar();
    fb::Propio<Firebird::IMetadataBuilder> constructor(declarados->getBuilder(&estado));
    estado.comprobar();

    std::vector<std::string> textos(cuantos);
    // Only slots that received a value are retyped; extra declared slots, and values of none of
    // these kinds, keep the declared description.
    for (unsigned i = 0; i < cuantos && i < valores.size(); ++i) {
        const Valor &valor = valores[i];
        if (std::holds_alternative<std::int64_t>(valor)) {
            constructor->setType(&estado, i, SQL_INT64);
            constructor->setLength(&estado, i, sizeof(ISC_INT64));
            constructor->setScale(&estado, i, 0);
        } else if (std::holds_alternative<double>(valor)) {
            constructor->setType(&estado, i, SQL_DOUBLE);
            constructor->setLength(&estado, i, sizeof(double));
            constructor->setScale(&estado, i, 0);
        } else if (const auto *texto = std::get_if<std::string>(&valor)) {
            // The converted bytes are kept in textos so the second loop writes the same length the
            // metadata was built with.
            textos[i] = aWindows1252(*texto);
            constructor->setType(&estado, i, SQL_VARYING);
            constructor->setLength(
                &estado, i, static_cast<unsigned>(std::max<std::size_t>(1, textos[i].size())));
            constructor->setCharSet(&estado, i, kIso8859_1);
            constructor->setScale(&estado, i, 0);
        } else if (std::holds_alternative<FechaHora>(valor)) {
            constructor->setType(&estado, i, SQL_TIMESTAMP);
            constructor->setLength(&estado, i, sizeof(ISC_TIMESTAMP));
            constructor->setScale(&estado, i, 0);
        } else if (std::holds_alternative<Binario>(valor)) {
            constructor->setType(&estado, i, SQL_BLOB);
            constructor->setLength(&estado, i, sizeof(ISC_QUAD));
            constructor->setSubType(&estado, i, 0);
            constructor->setScale(&estado, i, 0);
        }
        estado.comprobar();
    }
    // The rebuilt metadata decides the offsets, so the buffer is sized from it and starts zeroed.
    metadatos_.reiniciar(constructor->getMetadata(&estado));
    estado.comprobar();
    buffer_.assign(metadatos_->getMessageLength(&estado), 0);
    estado.comprobar();

    for (unsigned i = 0; i < cuantos; ++i) {
        unsigned char *campo = buffer_.data() + metadatos_->getOffset(&estado, i);
        unsigned char *nulo = buffer_.data() + metadatos_->getNullOffset(&estado, i);
        estado.comprobar();
        const Valor sinValor;
        // Declared slots beyond the given values are written from a default Valor, with the null
        // flag taken from esNulo.
        const Valor &valor = i < valores.size() ? valores[i] : sinValor;
        // A flag of -1 marks SQL NULL and 0 marks a present value.
        escribir<short>(nulo, esNulo(valor) ? -1 : 0);
        if (const auto *entero = std::get_if<std::int64_t>(&valor)) {
            escribir<ISC_INT64>(campo, *entero);
        } else if (const auto *doble = std::get_if<double>(&valor)) {
            escribir<double>(campo, *doble);
        } else if (std::holds_alternative<std::string>(valor)) {
            // VARYING layout: a 2-byte length, then the bytes.
            escribir<unsigned short>(campo, static_cast<unsigned short>(textos[i].size()));
            std::memcpy(campo + sizeof(unsigned short), textos[i].data(), textos[i].size());
        } else if (const auto *momento = std::get_if<FechaHora>(&valor)) {
            escribir<ISC_TIMESTAMP>(campo, codificar(*momento));
        } else if (const auto *binario = std::get_if<Binario>(&valor)) {
            // The blob is created now, inside the given transaction, and only its identifier goes
            // into the message.
            escribir<ISC_QUAD>(campo, escribirBlob(attachment, transaccion, binario->bytes));
        }
    }
}

Valor leerCampo(Firebird::IAttachment *attachment, Firebird::ITransaction *transaccion,
                Firebird::IMessageMetadata *metadatos, unsigned i, const unsigned char *buffer)
{
    fb::Estado estado;
    const unsigned char *campo = buffer + metadatos->getOffset(&estado, i);
    const unsigned char *nulo = buffer + metadatos->getNullOffset(&estado, i);
    // Clearing the low bit drops the nullable flag, so nullable and non-nullable columns of one
    // type reach the same case.
    const unsigned tipo = metadatos->getType(&estado, i) & ~1u;
    const int escala = metadatos->getScale(&estado, i);
    const unsigned largo = metadatos->getLength(&estado, i);
    const int subtipo = metadatos->getSubType(&estado, i);
    estado.comprobar();
    // Any nonzero null flag gives an empty Valor without reading the field.
    if (leer<short>(nulo) != 0) {
        return {};
    }
    switch (tipo) {
    case SQL_TEXT:
        // Fixed-width text keeps its padding blanks at the full declared length.
        return desdeWindows1252(std::string_view(reinterpret_cast<const char *>(campo), largo));
    case SQL_VARYING: {
        const auto usado = leer<unsigned short>(campo);
        return desdeWindows1252(std::string_view(
            reinterpret_cast<const char *>(campo + sizeof(unsigned short)), usado));
    }
    case SQL_SHORT:
        return numeroEscalado(leer<short>(campo), escala);
    case SQL_LONG:
        return numeroEscalado(leer<ISC_LONG>(campo), escala);
    case SQL_INT64:
        return numeroEscalado(leer<ISC_INT64>(campo), escala);
    case SQL_FLOAT:
        return static_cast<double>(leer<float>(campo));
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return leer<double>(campo);
    case SQL_TIMESTAMP: {
        const auto marca = leer<ISC_TIMESTAMP>(campo);
        return decodificar(marca.timestamp_date, marca.timestamp_time);
    }
    case SQL_TYPE_DATE:
        return decodificar(leer<ISC_DATE>(campo), 0);
    case SQL_TYPE_TIME:
        // A time without a date is placed on kDiaCero, so 10:30 becomes 30 December 1899 at 10:30.
        return FechaHora{kDiaCero} + milliseconds{leer<ISC_TIME>(campo) / 10};
    case SQL_BOOLEAN:
        // Booleans come back as the integer 1 or 0.
        return static_cast<std::int64_t>(leer<FB_BOOLEAN>(campo) != 0 ? 1 : 0);
    case SQL_BLOB: {
        std::string bytes = leerBlob(attachment, transaccion, leer<ISC_QUAD>(campo));
        // Subtype 1, the text blob, is decoded to a string; every other subtype is kept as raw
        // bytes.
        if (subtipo == 1) {
            return desdeWindows1252(bytes);
        }
        return Binario{std::move(bytes)};
    }
    default:
        // Any other type, such as an array, stops with Error naming the type number.
        throw Error("Tipo de columna no admitido: " + std::to_string(tipo));
    }
}

} // namespace trivanta::db
