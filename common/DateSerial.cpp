#include "common/DateSerial.h"

namespace {
// Julian day number of 30 December 1899, serial 0.
constexpr qint64 JulianDayOfSerialZero = 2415019;
}  // namespace

namespace DateSerials {

QDate ToDate(DateSerial serial)
{
    if (serial < Earliest || serial > Latest)
        return {};
    return QDate::fromJulianDay(JulianDayOfSerialZero + serial);
}

std::optional<DateSerial> FromDate(const QDate& date)
{
    if (!date.isValid() || date.year() < 100 || date.year() > 9999)
        return std::nullopt;
    return static_cast<DateSerial>(date.toJulianDay() - JulianDayOfSerialZero);
}

DateSerial Today()
{
    // The clock cannot name a year outside 100..9999 on any machine these programs run on.
    return FromDate(QDate::currentDate()).value_or(0);
}

}  // namespace DateSerials
