/*
 * Converts the variant Valor to integers, doubles and text in the manner of a dataset field, and
 * builds the local moment for now. Numbers held as text are parsed by leerNumero, which accepts a
 * text only when every character is part of the number; every failed conversion throws Error with
 * the value in its message.
 */
#include "valor.h"

#include "error.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace trivanta {
namespace {

// from_chars accepts no blanks or leading '+', and the whole text must be consumed: "12" gives 12,
// while "12a", " 12" and an empty text all throw.
template <typename T> T leerNumero(const std::string &texto, const char *tipo)
{
    T numero{};
    const char *fin = texto.data() + texto.size();
    const auto [resto, error] = std::from_chars(texto.data(), fin, numero);
    if (error != std::errc() || resto != fin) {
        throw Error("'" + texto + "' no es un valor " + tipo + " válido");
    }
    return numero;
}

} // namespace

std::int64_t aEntero(const Valor &valor)
{
    if (const auto *entero = std::get_if<std::int64_t>(&valor)) {
        return *entero;
    }
    if (const auto *doble = std::get_if<double>(&valor)) {
        // llround rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
        return static_cast<std::int64_t>(std::llround(*doble));
    }
    if (const auto *texto = std::get_if<std::string>(&valor)) {
        return leerNumero<std::int64_t>(*texto, "entero");
    }
    // Null gets its own message; moments and binaries fall to the last one.
    if (esNulo(valor)) {
        throw Error("No se puede convertir un valor nulo a entero");
    }
    throw Error("El valor no es un entero");
}

double aDoble(const Valor &valor)
{
    if (const auto *doble = std::get_if<double>(&valor)) {
        return *doble;
    }
    if (const auto *entero = std::get_if<std::int64_t>(&valor)) {
        return static_cast<double>(*entero);
    }
    if (const auto *texto = std::get_if<std::string>(&valor)) {
        return leerNumero<double>(*texto, "numérico");
    }
    if (esNulo(valor)) {
        throw Error("No se puede convertir un valor nulo a número");
    }
    throw Error("El valor no es numérico");
}

std::string aTexto(const Valor &valor)
{
    struct Visitante
    {
        // Null converts to an empty text rather than throwing, unlike the numeric conversions.
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        std::string operator()(double v) const
        {
            char texto[32];
            // to_chars writes the shortest text that reads back to the same double, so 0.1 gives
            // "0.1"; 32 characters are enough for any double.
            const auto resultado = std::to_chars(texto, texto + sizeof texto, v);
            return std::string(texto, resultado.ptr);
        }
        std::string operator()(const std::string &v) const { return v; }
        std::string operator()(FechaHora v) const
        {
            using namespace std::chrono;
            // floor, not truncation, keeps moments before the epoch on their own day with a
            // non-negative time of day.
            const auto dia = floor<days>(v);
            const year_month_day fecha{dia};
            const hh_mm_ss hora{floor<seconds>(v - dia)};
            char texto[32];
            // Day/month/year and the time to the second; the milliseconds are not printed.
            std::snprintf(texto, sizeof texto, "%02u/%02u/%04d %02d:%02d:%02d",
                          static_cast<unsigned>(fecha.day()), static_cast<unsigned>(fecha.month()),
                          static_cast<int>(fecha.year()), static_cast<int>(hora.hours().count()),
                          static_cast<int>(hora.minutes().count()),
                          static_cast<int>(hora.seconds().count()));
            return texto;
        }
        // The raw bytes, unchanged, become the text.
        std::string operator()(const Binario &v) const { return v.bytes; }
    };
    return std::visit(Visitante{}, valor);
}

FechaHora ahora()
{
    using namespace std::chrono;
    // The wall-clock fields come from localtime_r so the result is local time; the milliseconds
    // come from the same system_clock reading, so both parts describe one instant.
    const auto instante = system_clock::now();
    const std::time_t segundos = system_clock::to_time_t(instante);
    std::tm local{};
    localtime_r(&segundos, &local);
    const auto dia = local_days{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
    const auto ms = duration_cast<milliseconds>(instante.time_since_epoch()) % 1000;
    return FechaHora{dia} + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec} +
           ms;
}

} // namespace trivanta
