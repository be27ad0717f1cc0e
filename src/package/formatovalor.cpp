/*
 * Converts Valor contents to and from the text a data packet holds in its attributes. anyadirValor
 * picks the form by the column's TipoCampo: TRUE/FALSE, decimal integers, shortest exact doubles,
 * yyyymmdd[Thh:nn:sssss] moments, base64 for blobs and escaped Windows-1252 text for the rest. The
 * leer* functions parse the same forms back and return nullopt for anything that does not match in
 * full.
 */
#include "formatovalor.h"

#include "package/base64.h"
#include "shell/codificacion.h"
#include "shell/error.h"

#include <charconv>
#include <cmath>

namespace trivanta::paquete {
namespace {

using namespace std::chrono;

const auto kDiaCero = local_days{year{1899} / 12 / 30};

// Fixed width, filled from the right with leading zeros and any higher digits dropped: 7 with 2
// figures gives "07".
void anyadirDigitos(std::string &destino, long valor, int cifras)
{
    char texto[16];
    for (int i = cifras - 1; i >= 0; --i) {
        texto[i] = static_cast<char>('0' + valor % 10);
        valor /= 10;
    }
    destino.append(texto, static_cast<std::size_t>(cifras));
}

// hh:nn and then the milliseconds within the minute as five digits: 13:05:07.250 is written
// 13:05:07250.
void anyadirHora(std::string &destino, milliseconds delDia)
{
    const auto total = delDia.count();
    anyadirDigitos(destino, static_cast<long>(total / 3'600'000), 2);
    destino += ':';
    anyadirDigitos(destino, static_cast<long>(total / 60'000 % 60), 2);
    destino += ':';
    anyadirDigitos(destino, static_cast<long>(total % 60'000), 5);
}

const char *escapeDe(char c)
{
    switch (c) {
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '&':
        return "&amp;";
    case '\'':
        return "&apos;";
    case '"':
        return "&quot;";
    // Control characters and the backslash go out as numeric character references, the others as
    // named XML entities.
    case '\r':
        return "&#013;";
    case '\n':
        return "&#010;";
    case '\t':
        return "&#009;";
    case '\\':
        return "&#092;";
    default:
        return nullptr;
    }
}

bool leerCifras(std::string_view texto, std::size_t desde, std::size_t cuantas, int &valor)
{
    // Every character of the slice must be consumed, so "1a" fails where from_chars alone would
    // read 1.
    if (desde + cuantas > texto.size()) {
        return false;
    }
    const auto resultado =
        std::from_chars(texto.data() + desde, texto.data() + desde + cuantas, valor);
    return resultado.ec == std::errc() && resultado.ptr == texto.data() + desde + cuantas;
}

// hh:nn:sssss from position `desde`; an old writer's hh:nn:ss is read as well.
std::optional<milliseconds> leerHora(std::string_view texto, std::size_t desde)
{
    int horas = 0;
    int minutos = 0;
    int segundos = 0;
    // Only two lengths are accepted, 11 for hh:nn:sssss and 8 for hh:nn:ss; the seconds field from
    // position 6 is then 5 or 2 digits.
    const std::size_t resto = texto.size() - desde;
    if ((resto != 11 && resto != 8) || !leerCifras(texto, desde, 2, horas) ||
        texto[desde + 2] != ':' || !leerCifras(texto, desde + 3, 2, minutos) ||
        texto[desde + 5] != ':' || !leerCifras(texto, desde + 6, resto - 6, segundos)) {
        return std::nullopt;
    }
    // "13:05:07250" gives 13 h + 5 min + 7250 ms, while "13:05:07" gives 13 h + 5 min + 7 s.
    const milliseconds milisegundos = resto == 11 ? milliseconds{segundos} : seconds{segundos};
    return hours{horas} + minutes{minutos} + milisegundos;
}

} // namespace

void anyadirTextoEscapado(std::string &destino, std::string_view utf8)
{
    std::size_t tramo = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        // A byte of 0x80 or more starts a UTF-8 sequence; its continuation bytes (10xxxxxx) are
        // gathered so the whole character is converted to Windows-1252 at once, while plain runs
        // between special characters are appended in one piece from tramo.
        if (static_cast<unsigned char>(c) >= 0x80) {
            destino.append(utf8.substr(tramo, i - tramo));
            std::size_t fin = i + 1;
            while (fin < utf8.size() && (static_cast<unsigned char>(utf8[fin]) & 0xC0) == 0x80) {
                ++fin;
            }
            destino += aWindows1252(utf8.substr(i, fin - i));
            i = fin - 1;
            tramo = fin;
        } else if (const char *escape = escapeDe(c)) {
            destino.append(utf8.substr(tramo, i - tramo));
            destino += escape;
            tramo = i + 1;
        }
    }
    destino.append(utf8.substr(tramo));
}

void anyadirDoble(std::string &destino, double valor, bool conExponente)
{
    if (!std::isfinite(valor)) {
        throw Error("El número no es finito y no se puede escribir");
    }
    // Zero, including -0, is written as a bare 0.
    if (valor == 0) {
        destino += '0';
        return;
    }
    char texto[64];
    auto resultado =
        std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::scientific);
    std::string_view cientifico(texto, static_cast<std::size_t>(resultado.ptr - texto));
    std::size_t posicionE = cientifico.find('e');
    // The characters before the 'e', sign excluded, are the leading digit, the point and the
    // decimals, so more than 17 means more than 16 significant digits.
    if (posicionE - (cientifico[0] == '-' ? 1 : 0) > 17) {
        // More than 16 significant digits are needed to be exact: 16 it is.
        resultado =
            std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::scientific, 15);
        cientifico = std::string_view(texto, static_cast<std::size_t>(resultado.ptr - texto));
        posicionE = cientifico.find('e');
    }
    std::string cifras;
    for (const char c : cientifico.substr(0, posicionE)) {
        if (c >= '0' && c <= '9') {
            cifras += c;
        }
    }
    while (cifras.size() > 1 && cifras.back() == '0') {
        cifras.pop_back();
    }
    int exponente = 0;
    const auto exp = cientifico.substr(posicionE + 1);
    std::from_chars(exp.data() + (exp[0] == '+' ? 1 : 0), exp.data() + exp.size(), exponente);

    if (valor < 0) {
        destino += '-';
    }
    const int nCifras = static_cast<int>(cifras.size());
    // Positional form unless exponent notation is allowed and the exponent falls outside -4..14:
    // digits 12345 with exponent 3 give 1234.5, 1e-3 gives 0.001, and an R8 of 1e20 gives 1E20.
    if (!conExponente || (exponente >= -4 && exponente < 15)) {
        if (exponente < 0) {
            destino += "0.";
            destino.append(static_cast<std::size_t>(-exponente - 1), '0');
            destino += cifras;
        } else if (exponente + 1 >= nCifras) {
            destino += cifras;
            destino.append(static_cast<std::size_t>(exponente + 1 - nCifras), '0');
        } else {
            destino.append(cifras, 0, static_cast<std::size_t>(exponente + 1));
            destino += '.';
            destino.append(cifras, static_cast<std::size_t>(exponente + 1));
        }
        return;
    }
    destino += cifras[0];
    if (nCifras > 1) {
        destino += '.';
        destino.append(cifras, 1);
    }
    destino += 'E';
    destino += std::to_string(exponente);
}

void anyadirMomento(std::string &destino, FechaHora momento, TipoCampo tipo)
{
    // floor to whole days keeps the time of day from being negative, even for moments before the
    // epoch.
    const auto dia = floor<days>(momento);
    const auto delDia = momento - dia;
    if (tipo == TipoCampo::Time) {
        anyadirHora(destino, delDia);
        return;
    }
    const year_month_day fecha{dia};
    anyadirDigitos(destino, static_cast<int>(fecha.year()), 4);
    anyadirDigitos(destino, static_cast<long>(static_cast<unsigned>(fecha.month())), 2);
    anyadirDigitos(destino, static_cast<long>(static_cast<unsigned>(fecha.day())), 2);
    // A DateTime at exactly midnight is written as its date alone; a Date never carries a time.
    if (tipo != TipoCampo::Date && delDia.count() != 0) {
        destino += 'T';
        anyadirHora(destino, delDia);
    }
}

void anyadirValor(std::string &destino, const Valor &valor, const DefinicionCampo &campo)
{
    const TipoCampo tipo = campo.tipo;
    if (tipo == TipoCampo::Boolean) {
        destino += aEntero(valor) != 0 ? "TRUE" : "FALSE";
    } else if (esEntero(tipo)) {
        char texto[24];
        const auto resultado = std::to_chars(texto, texto + sizeof texto, aEntero(valor));
        destino.append(texto, resultado.ptr);
    } else if (tipo == TipoCampo::R8 || tipo == TipoCampo::Fixed) {
        // Only R8 may use exponent notation; Fixed is always written positionally.
        anyadirDoble(destino, aDoble(valor), tipo == TipoCampo::R8);
    } else if (esMomento(tipo)) {
        const auto *momento = std::get_if<FechaHora>(&valor);
        // Moments are not converted from other kinds of value; anything but a FechaHora throws
        // naming the column.
        if (momento == nullptr) {
            throw Error("El campo " + campo.nombre + " espera una fecha");
        }
        anyadirMomento(destino, *momento, tipo);
    } else if (tipo == TipoCampo::BinHex) {
        if (const auto *binario = std::get_if<Binario>(&valor)) {
            anyadirBase64(destino, binario->bytes);
        } else {
            // A text value in a blob column is encoded as Windows-1252 bytes before base64.
            anyadirBase64(destino, aWindows1252(aTexto(valor)));
        }
    } else {
        anyadirTextoEscapado(destino, aTexto(valor));
    }
}

std::optional<std::int64_t> leerEntero(std::string_view texto)
{
    std::int64_t valor = 0;
    const char *fin = texto.data() + texto.size();
    const auto resultado = std::from_chars(texto.data(), fin, valor);
    // The whole text must be a number: empty text, a leading '+', blanks, trailing characters or a
    // value outside int64 all give nullopt.
    if (resultado.ec != std::errc() || resultado.ptr != fin) {
        return std::nullopt;
    }
    return valor;
}

std::optional<double> leerDoble(std::string_view texto)
{
    double valor = 0;
    const char *fin = texto.data() + texto.size();
    const auto resultado = std::from_chars(texto.data(), fin, valor);
    // Also refuses the inf and nan spellings that from_chars accepts, as well as out-of-range
    // results.
    if (resultado.ec != std::errc() || resultado.ptr != fin || !std::isfinite(valor)) {
        return std::nullopt;
    }
    return valor;
}

std::optional<FechaHora> leerMomento(std::string_view texto, TipoCampo tipo)
{
    if (tipo == TipoCampo::Time) {
        const auto hora = leerHora(texto, 0);
        if (!hora) {
            return std::nullopt;
        }
        return FechaHora{kDiaCero} + *hora;
    }
    int anyo = 0;
    int mes = 0;
    int dia = 0;
    // The date part is always yyyymmdd, the first eight characters.
    if (!leerCifras(texto, 0, 4, anyo) || !leerCifras(texto, 4, 2, mes) ||
        !leerCifras(texto, 6, 2, dia)) {
        return std::nullopt;
    }
    const year_month_day fecha{year{anyo}, month{static_cast<unsigned>(mes)},
                               day{static_cast<unsigned>(dia)}};
    // ok() refuses impossible dates such as month 13 or day 31 of a 30-day month.
    if (!fecha.ok()) {
        return std::nullopt;
    }
    FechaHora momento{local_days{fecha}};
    // Exactly eight characters is a date alone; otherwise a 'T' must sit at position 8 and the
    // time starts at 9.
    if (texto.size() == 8) {
        return momento;
    }
    if (texto[8] != 'T') {
        return std::nullopt;
    }
    const auto hora = leerHora(texto, 9);
    if (!hora) {
        return std::nullopt;
    }
    return momento + *hora;
}

} // namespace trivanta::paquete
