/*
 * Works on the calendar date alone, dropping the time of day.
 */
#include "fechas.h"

namespace trivanta {

FechaHora RestarMeses(int meses, FechaHora fecha)
{
    using namespace std::chrono;
    const year_month_day dia{floor<days>(fecha)};
    int anyo = static_cast<int>(dia.year());
    int mes = static_cast<int>(static_cast<unsigned>(dia.month())) - meses;
    // A month at or below zero borrows a year: 15 January minus 2 months gives 15 November of the
    // year before.
    if (mes <= 0) {
        anyo -= 1;
        mes += 12;
    }
    const year_month_day_last ultimo{year{anyo}, month_day_last{month{static_cast<unsigned>(mes)}}};
    const unsigned numeroDia =
        std::min(static_cast<unsigned>(dia.day()), static_cast<unsigned>(ultimo.day()));
    return FechaHora{local_days{year{anyo} / month{static_cast<unsigned>(mes)} / day{numeroDia}}};
}

} // namespace trivanta
