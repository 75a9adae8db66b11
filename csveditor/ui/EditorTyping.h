#pragma once
// What the cell editor's text becomes when it is stored: the file's typing rule, except that
// figures from the top whole number of the range up stay text as typed, as a loaded field
// does: a card or account number is an identifier, and the cell keeps what the editor shows.
#include "csveditor/data/SheetModel.h"
#include "csveditor/ui/EditorHistory.h"

#include <QString>

namespace EditorTyping {
// Numbers from this whole figure up are not taken as numbers.
inline constexpr double OverflowFrom = 922337203685477.0;

// The leading number of a text read with "." as the decimal point and blanks ignored; 0 when
// it starts with no number.
double LeadingNumber(const QString& text);
// True when `text` is a number by the locale's reading that the cell cannot hold.
bool Overflows(const QString& text, const LocaleInfo& locale);
// Stores the editor's text into the cell by the typing rule, into a title by the title's rule.
void TypeCell(SheetModel& model, int col, int row, const QString& text);
// The same after an edit that made `change` to the text: a text that stays text takes the
// change in place, so a key in a field of megabytes does not copy the field.
void TypeCell(SheetModel& model, int col, int row, const QString& text, const TextChange& change);
// A title editor's text into column title `col` (row 0, always a text) or row title `row`
// (a date or a text), the change in place as for a cell.
void TypeColumnTitle(SheetModel& model, int col, const QString& text, const TextChange& change);
void TypeRowTitle(SheetModel& model, int row, const QString& text, const TextChange& change);
}  // namespace EditorTyping
