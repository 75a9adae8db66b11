#pragma once
// Number texts of the calculator: the one grammar every number is read with, and the plain
// and formatted ways numbers are written. The locale's separators come in as parameters.
//
// Grammar (read by ParseNumberText):
//   number   = blanks [sign blanks] mantissa [exponent] blanks
//   sign     = "+" | "-"
//   mantissa = whole [decimal { digit }]  |  decimal digit { digit }
//   whole    = digit { digit }  |  digit [digit [digit]] { group digit digit digit }
//   exponent = ("E" | "e") [sign] digit { digit }
//   blanks   = { " " | tab }
// Group separators stand where the locale's grouping puts them: the first group holds one to
// three figures, every later one three, up to the decimal separator ("1,234,567.5"). "1,00",
// "12,5" or "1234,567" are no numbers, never 100, 125 or 1234567. A null group separator, or
// one equal to the decimal separator, admits no grouping; a locale that groups with a space
// takes any of the grouping spaces (NumberSeparators::Groups). Anything else in the text makes
// it no number. The scanning itself is the one figure reader's (FigureReading.h).
#include "common/NumberSeparators.h"

#include <QChar>
#include <QString>
#include <QStringView>
#include <optional>
#include <string>

// A number as written in decimal: value = (negative ? -1 : 1) * digits * 10^exponent.
// `digits` holds ASCII digits without leading zeros; empty means zero.
struct NumberDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    bool IsZero() const { return digits.empty(); }
    // Drops leading zeros and moves trailing zeros into the exponent; zero has no sign.
    void Normalize();
    // Half to even at `places` decimals (places >= 0); fewer places present: unchanged.
    void RoundToPlaces(int places);
};

struct NumberFormat {
    int decimals = 2;
    bool leadingZero = true;          // "0.50" versus ".50"
    bool parenthesesForNegative = false;
    bool grouping = true;             // groups of three in the whole part
    NumberSeparators separators;
};

std::optional<NumberDigits> ParseNumberText(QStringView text, NumberSeparators separators);

// The value of the longest leading part of the text that forms a number (blanks, sign,
// digits, "." as the decimal point, exponent); 0 when there is none ("", ".", "-", "abc").
double LeadingNumberValue(QStringView text);
// The same leading part as written, so that its exact value can be checked; zero when none.
NumberDigits LeadingNumberDigits(QStringView text);

// Plain text: "-", whole digits, and the separator and fraction digits when there is a
// fraction; no grouping, no exponent.
QString PlainNumberText(const NumberDigits& number, QChar decimalSeparator);
// Rounded half to even to format.decimals places and written with the format's choices.
// A value that rounds to zero shows no sign.
QString FormattedNumberText(NumberDigits number, const NumberFormat& format);

// A double's value rounded to `significant` digits (1..17). Not for NaN or infinities.
NumberDigits DigitsOfDouble(double value, int significant = 15);
// Nearest double; throws ArithmeticOverflow when the value lies beyond the double range.
double DoubleFromDigits(const NumberDigits& number);
// At most 15 significant digits; exponent form ("1E+20", "1.5E-07") below 1E-04 and from
// 1E+15 on, as the double's text form has it.
QString DoubleToText(double value, QChar decimalSeparator);
