#pragma once
// Reads a text as a number the way the locale's number conversion does: blanks around it, a
// leading sign or parentheses for a negative, group separators between groups of three digits
// of the whole part (the first group one to three digits), the decimal separator and an
// exponent. The value is exact to four decimals, halves to even.
#include "common/Currency.h"
#include "platform/LocaleInfo.h"

#include <QStringView>
#include <string_view>

enum class NumberReading { NotNumber, Number, OutOfRange };

// OutOfRange: the text is a number, but no Currency holds it; `value` is left alone.
NumberReading ReadLocaleNumber(QStringView text, const LocaleInfo& locale, Currency& value);
// The same over single-byte characters; callers pass ASCII text.
NumberReading ReadLocaleNumber(std::string_view text, const LocaleInfo& locale, Currency& value);
