/*
 * Converts between Qt moments and FechaHora using the calendar date and the time of day as Qt
 * shows them, with no time zone conversion.
 */
#include "fechasqt.h"

namespace trivanta::ventanas {

FechaHora aFechaHora(const QDateTime &momento)
{
    using namespace std::chrono;
    const QDate fecha = momento.date();
    const QTime hora = momento.time();
    // msecsSinceStartOfDay keeps the milliseconds, so the conversion loses nothing below the day.
    return FechaHora{local_days{year{fecha.year()} / fecha.month() / fecha.day()}} +
           milliseconds{hora.msecsSinceStartOfDay()};
}

QDateTime aQDateTime(FechaHora momento)
{
    using namespace std::chrono;
    // The offset into the day stays below one day in milliseconds, so the cast to int for QTime
    // cannot overflow.
    const auto dia = floor<days>(momento);
    const year_month_day fecha{dia};
    return QDateTime(QDate(static_cast<int>(fecha.year()),
                           static_cast<int>(static_cast<unsigned>(fecha.month())),
                           static_cast<int>(static_cast<unsigned>(fecha.day()))),
                     QTime::fromMSecsSinceStartOfDay(static_cast<int>((momento - dia).count())));
}

} // namespace trivanta::ventanas
