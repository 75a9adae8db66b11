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

// A row text read as the element's number by the locale's rules, its group separators only
// where the locale groups. nullopt when that fails; ArithmeticOverflow is taken as a failure too.
std::optional<Decimal> RowNumber(const QString& text, NumberSeparators separators);
// The same for a row of the reduced tape, which shows a negative number in parentheses.
std::optional<Decimal> ReducedRowNumber(const QString& text, NumberSeparators separators);
// A reduced row's text with a parenthesis that reads as no number ("(5.00)7", "(5.00"): the
// row would show one figure while its element holds another.
bool ParenthesisOutOfPlace(const QString& text, NumberSeparators separators);
// What an edit of a row does at its caret.
enum class RowEdit { Types, DeletesBackward, DeletesForward };
// Where `edit` acts in a row the reduced tape shows in parentheses: a figure typed before the
// "(" or after the ")", Backspace after the ")" and Delete before the "(" act on the figures
// inside, as at the start or the end of a number without them. Elsewhere the caret stays.
int CaretInsideParentheses(const QString& text, int caret, RowEdit edit);
// A row's text after an edit that typed or deleted only figures in a number the locale's
// grouping laid out ("1,234" with a 5 typed after the 4): its figures grouped again ("12,345"),
// and `caret` moved to stay after the same figure. After any other edit the text is as typed,
// so that a group separator typed or pasted is read only where the locale puts one.
QString RegroupedAfterFigures(const QString& before, const QString& after, int& caret, NumberSeparators separators);
// Where the caret goes when a row's text is shown afresh (other decimals, regrouped) without
// being typed into: from the end of `before` to the end of `after`, otherwise after as many
// figures as it was, or to the end where `after` has fewer. A character index into the old
// text would put a figure typed next into the middle of another number.
int CaretAfterSameFigures(const QString& before, const QString& after, int caret);
// A row text that reads as a number the Decimal cannot hold, beyond its range or with more
// figures than it keeps: the tape refuses it.
bool RowNumberBeyondRange(const QString& text, NumberSeparators separators);
