#pragma once
// The date box's month grid apart from its buttons: six rows of seven day cells, Sunday
// first, for one month, with today's and the chosen date's cells coloured.
#include "common/DateSerial.h"

#include <QString>
#include <array>
#include <cstdint>

namespace MonthGridColours {
inline constexpr uint32_t Blank = 0xCCCC99;
inline constexpr uint32_t Today = 0xFFFF00;
inline constexpr uint32_t Chosen = 0xC0E0FF;
}  // namespace MonthGridColours

struct DayCell {
    QString caption;  // the day number, "" for a blank cell
    bool enabled = false;
    uint32_t renderColor = MonthGridColours::Blank;
};

struct MonthGrid {
    std::array<DayCell, 42> cells;
    int firstCell = 0;  // the cell of the 1st: its weekday counted from Sunday = 0
    int dayCount = 0;
};

// Cells 37 to 41 are never filled; leading cells of the previous month stay blank, and only
// day cells take the today and chosen colours. `chosen` 0 marks nothing.
MonthGrid BuildMonthGrid(int year, int month, DateSerial today, DateSerial chosen);

// The full month name of the locale ("mmmm").
QString FullMonthName(int month);

// Whether a month may be shown: years 100 to 9999.
bool MonthInRange(int year, int month);
