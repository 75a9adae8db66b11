#pragma once
// What the cell editor's text becomes when it is stored: the file's typing rule, except that
// figures from the top whole number of the range up stay text as typed, as a loaded field
// does: a card or account number is an identifier, and the cell keeps what the editor shows.
#include "csveditor/data/SheetModel.h"

#include <QString>

namespace EditorTyping {
// Numbers from this whole figure up are not taken as numbers.
inline constexpr double OverflowFrom = 922337203685477.0;

// The leading number of a text read with "." as the decimal point and blanks ignored; 0 when
// it starts with no number.
double LeadingNumber(const QString& text);
// True when `text` is a number by the locale's reading that the cell cannot hold.
bool Overflows(const QString& text, const LocaleInfo& locale);
// Stores the editor's text into the cell by the typing rule.
void TypeCell(SheetModel& model, int col, int row, const QString& text);
}  // namespace EditorTyping
