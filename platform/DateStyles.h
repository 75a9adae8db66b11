#pragma once
// Dates shown and read in the project's date style:
// 0 the system's short date, 1 "dd/mm/yy", 2 "dd/mm/yyyy", 3 "dd-mm-yy", 4 "dd-mm-yyyy",
// 5 "mm/dd/yy", 6 "mm/dd/yyyy", 7 "mm-dd-yy", 8 "mm-dd-yyyy"; "/" stands for the system's
// date separator (see DateStyleSeparator), "-" is written as is.
#include "common/DateSerial.h"
#include "platform/LocaleInfo.h"
#include <QString>

#include <optional>

// Characters a date box holds: a longer date text is cut and no longer reads.
inline constexpr int DateBoxCharacters = 10;

// Characters a user may type into a date box: every form of date the box reads in the locale
// fits whole, the system's own short date ("2024. 02. 29.") included where it is longer.
int DateBoxTypedLength(const LocaleInfo& locale);

// The system's own short date of a day number; "" outside years 100..9999.
QString SystemShortDate(DateSerial date, const LocaleInfo& locale);

// Where the system's short date of 31 December 1899 is longer than a date box holds, the
// numeric style that replaces it: 2 ("dd/mm/yyyy") when the text starts with the day,
// else 6 ("mm/dd/yyyy"). nullopt when the system's short date fits.
std::optional<int> LongSystemDateStyle(const LocaleInfo& locale);

// The style dates are shown and read in: style 0 gives way to LongSystemDateStyle where
// that applies, so that a project keeps its stored style on every system and its dates
// still fit their boxes; any other style stands.
int DateStyleInForce(int dateStyleIndex, const LocaleInfo& locale);

// The character "/" of the styles stands for: the system's date separator where it is a mark
// a user can type between the figures, "/" where the system separates by blanks or has none.
QChar DateStyleSeparator(const LocaleInfo& locale);

// What a date box lets through as typed: figures, Backspace, "-" and "/", and the marks and
// blanks the box's dates are shown with: the style's separator and the system's own short
// date's (such as "2024. 02. 29.").
bool DateBoxTakes(QChar typed, const LocaleInfo& locale);

// The date text of a day number; "" for a style outside 0..8 or a day outside years
// 100..9999.
QString FormatDateByStyle(DateSerial date, int dateStyleIndex, const LocaleInfo& locale);

// The day number of a typed date; 0 = no date. Every "/" and "-" of `text` is replaced by
// the style's separator in place (the caller's box shows the result) unless the system
// writes the year first. Styles 1..8 read in their own order, day or month first, whatever
// order the system's short date has; style 0 reads in the system's order. Where the system
// writes the year first, a text that starts with a year reads in that order in every style.
DateSerial ParseDateByStyle(QString& text, int dateStyleIndex, const LocaleInfo& locale);
// For callers that do not want their text changed.
DateSerial ParseDateByStyle(const QString& text, int dateStyleIndex, const LocaleInfo& locale);
// The same reading, telling a text that is no date (nullopt) from one that reads as day 0,
// 30 December 1899.
std::optional<DateSerial> ReadDateByStyle(QString& text, int dateStyleIndex, const LocaleInfo& locale);
std::optional<DateSerial> ReadDateByStyle(const QString& text, int dateStyleIndex, const LocaleInfo& locale);
