#pragma once
// How a tape element reads in its row, and the colours of operators and rows.
#include "calculator/engine/TapeValue.h"

#include <QString>
#include <cstdint>

// RGB(r, g, b) as &HBBGGRR, the way the controls take colours.
constexpr uint32_t Bgr(int red, int green, int blue) {
    return static_cast<uint32_t>(red) | static_cast<uint32_t>(green) << 8 | static_cast<uint32_t>(blue) << 16;
}

inline constexpr uint32_t NegativeInkBgr = Bgr(192, 0, 0);

// What the keys may put into a row box; a row the tape formats (grouping, fixed decimals,
// parentheses) may be longer, and is still shown whole (ShowUncut).
inline constexpr int RowBoxMaxLength = 40;

// The row text of an element: a text entry as it is, zero and no value blank, a number plain
// with "Variable" decimals, else with the decimals, no leading zero and the locale's grouping.
// A text that is neither an entry nor a number shows as it is.
QString RowTextOf(const TapeValue& value, int decimals, NumberSeparators separators);

// The reduced tape's row text: blank for zero, plain with "Variable" decimals, else with the
// decimals, no leading zero, grouping and a negative value in parentheses.
QString ReducedRowTextOf(const TapeValue& value, int decimals, NumberSeparators separators);

// The same rule for a row already showing text.
QString ReformattedRowText(const TapeValue& value, int decimals, NumberSeparators separators);

// A number with the decimals as rows show them; a text entry as it is.
QString FormattedNumberOrText(const TapeValue& value, int decimals, NumberSeparators separators);

// Base colour of an operator button.
uint32_t OperatorColour(QChar op);

// A row text read as the element's number: thousands separators removed, then the locale's
// conversion. nullopt when that fails; ArithmeticOverflow is taken as a failure too.
std::optional<Decimal> RowNumber(const QString& text, NumberSeparators separators);
// A row text that reads as a number the Decimal cannot hold, beyond its range or with more
// figures than it keeps: the tape refuses it.
bool RowNumberBeyondRange(const QString& text, NumberSeparators separators);
