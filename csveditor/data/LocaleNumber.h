#pragma once
// A cell's text, typed or read from a file, read as a figure by the locale's separators: the
// programs' one figure reader (FigureReading.h), where a sheet may also write a negative
// figure in parentheses. The value is exact to four decimals, halves to even.
#include "common/FigureReading.h"
#include "platform/LocaleInfo.h"

#include <QStringView>
#include <string_view>

// OutOfRange: the text is a number, but no Currency holds it; `value` is left alone.
inline NumberReading ReadLocaleNumber(QStringView text, const LocaleInfo& locale, Currency& value) {
    return ReadFigure(text, locale.Separators(), value);
}
// The same over single-byte characters; callers pass ASCII text.
inline NumberReading ReadLocaleNumber(std::string_view text, const LocaleInfo& locale, Currency& value) {
    return ReadFigure(text, locale.Separators(), value);
}
