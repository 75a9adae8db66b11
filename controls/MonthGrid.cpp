/*
 * Builds one month's grid. It takes the weekday of the 1st and starts on the Sunday on or before
 * it. It then walks the cells, giving each day of the month its number until the next month
 * begins, and colours the day cells for today and the chosen date.
 */
#include "controls/MonthGrid.h"

#include <QLocale>

MonthGrid BuildMonthGrid(int year, int month, DateSerial today, DateSerial chosen)
{
    MonthGrid grid;
    const QDate first(year, month, 1);
    if (!first.isValid())
        return grid;
    // QDate counts Monday 1 to Sunday 7, so % 7 turns Sunday into 0: a 1st on a Wednesday (3)
    // gives firstCell 3 and a start three days earlier.
    const int weekdayFromSunday = first.dayOfWeek() % 7;  // Sunday 0 .. Saturday 6
    grid.firstCell = weekdayFromSunday;
    const QDate start = first.addDays(-weekdayFromSunday);
    // A 31-day month starting on a Saturday needs 6 + 31 = 37 cells, so index 36 is the last one
    // ever filled.
    for (int i = 0; i <= 36; ++i) {
        const QDate d = start.addDays(i);
        DayCell& cell = grid.cells[static_cast<size_t>(i)];
        // A day above 8 in the first row can only belong to the previous month.
        if (i < 7 && d.day() > 8) {
            // a day of the previous month: stays blank
        } else if (d > first && d.month() != month) {
            // Past the 1st, a different month means the next month has begun. The cells after it
            // keep their blank defaults.
            break;
        } else {
            cell.caption = QString::number(d.day());
            cell.enabled = true;
            ++grid.dayCount;
        }
        // A blank cell names no day, so it never looks like today or the chosen day.
        if (!cell.enabled)
            continue;
        const std::optional<DateSerial> serial = DateSerials::FromDate(d);
        if (serial && *serial == today)
            cell.renderColor = MonthGridColours::Today;
        // Tested after today, so a day that is both takes the chosen colour.
        if (serial && chosen != 0 && *serial == chosen)
            cell.renderColor = MonthGridColours::Chosen;
    }
    return grid;
}

QString FullMonthName(int month)
{
    return QLocale().monthName(month, QLocale::LongFormat);
}

bool MonthInRange(int year, int month)
{
    return month >= 1 && month <= 12 && year >= 100 && year <= 9999;
}
