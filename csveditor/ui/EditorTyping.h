#pragma once
// What the cell editor's text becomes when it is stored: the file's typing rule, except that a
// number the cell cannot hold, at either end of the range, becomes the text "Overflow" (the
// editor keeps showing what was typed).
#include "csveditor/data/SheetModel.h"

#include <QString>

namespace EditorTyping {
inline const QString OverflowText = QStringLiteral("Overflow");
// Numbers from this whole figure up are refused.
inline constexpr double OverflowFrom = 922337203685477.0;

// The leading number of a text read with "." as the decimal point and blanks ignored; 0 when
// it starts with no number.
double LeadingNumber(const QString& text);
// True when `text` is a number by the locale's reading that the cell cannot hold.
bool Overflows(const QString& text, const LocaleInfo& locale);
// Stores the editor's text into the cell by the typing rule.
void TypeCell(SheetModel& model, int col, int row, const QString& text);
}  // namespace EditorTyping
