#pragma once
// Numbers in the accounting program's own text files: a point as the decimal separator
// whatever the locale, no grouping, no exponent, no trailing fraction zeros.
#include "common/Currency.h"
#include <QString>
#include <QStringView>
#include <optional>

namespace PlainNumbers {

// A number that passed through a double, as the text project file writes folios and
// amounts: at most 15 significant digits ("1020.1", "0.5", "-3").
QString FromDouble(double value);
QString FromDouble(Currency value);
// The exact value, up to four decimals, as the CSV export writes it.
QString FromCurrency(Currency value);
// A number as an item: the place of the sign (a blank, or "-"), the digits and one blank.
QString Item(const QString& plainNumber);

// The number that the longest beginning of `text` reads as: blanks anywhere are passed
// over, then an optional sign, digits and a point with more digits. nullopt when no digit
// is found (the value is then 0).
std::optional<double> LeadingNumber(QStringView text);
inline double NumberValue(QStringView text) { return LeadingNumber(text).value_or(0.0); }

}  // namespace PlainNumbers
