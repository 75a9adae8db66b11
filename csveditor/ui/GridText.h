#pragma once
// The texts the grid and its printout show: numbers with two decimals in the locale's style,
// totals, and a text cut to the width of a slot.
#include "common/Currency.h"
#include "csveditor/data/SheetModel.h"

#include <QString>
#include <functional>

namespace GridText {
// The start of a text that a slot `slotWidth` pixels wide can show: every character that
// shows takes a pixel at least, so no more than that many are ever measured or drawn, however
// long the cell's text is.
QString Showable(const QString& text, int slotWidth);
// How many characters of a text Showable may keep for a slot of `slotWidth`.
qsizetype ShowableChars(int slotWidth);
// Characters from the start as long as the kept text with the next character is at most
// `maxWidth` wide; the rest is dropped without a mark.
QString Fit(const QString& text, double maxWidth, const std::function<double(const QString&)>& widthOf);
// A number or date too wide for its slot: as many '#' as fit in `maxWidth` (one at least). A cut
// figure would read as another value ("123,456" of 123,456,789.00); the mark reads as none.
QString Overwide(double maxWidth, const std::function<double(const QString&)>& widthOf);
// A number's or date's text when it fits in `maxWidth`, else the mark.
QString FittedValue(const QString& text, double maxWidth, const std::function<double(const QString&)>& widthOf);
// The direction a cell's text is laid out in: its own, from its first character that has
// one. A locale's short date may carry marks that set the direction of its parts (Arabic puts
// one after the day and the month); laid out left to right they would reorder the parts.
Qt::LayoutDirection DirectionOf(const QString& text);
// Two decimals, a leading zero, the locale's grouping.
QString NumberText(Currency value, const LocaleInfo& locale);
// A total the Currency range cannot hold reads "Overflow".
QString TotalText(const TotalValue& total, const LocaleInfo& locale);
}  // namespace GridText

// The vertical scroll bar's keys: the current row after Home, End, Up, Down, Page Up or Page
// Down (key codes 36, 35, 38, 40, 33, 34); other keys leave it.
int ScrollKeyRow(int keyCode, int curRow, int pageRows, int lastScrollPosition);
