#include "calculator/ui/RowDisplay.h"

#include "calculator/engine/TotalsEngine.h"

#include <algorithm>
#include <exception>

namespace {

// The number a value stands for, when it stands for one.
std::optional<CalcNumber> NumberOf(const TapeValue& value, NumberSeparators separators) {
    if (value.IsDecimal()) return CalcNumber(value.DecimalValue());
    if (value.IsDouble()) return CalcNumber(value.DoubleValue());
    if (value.IsText()) {
        if (auto number = RowNumber(value.TextValue(), separators)) return CalcNumber(*number);
    }
    return std::nullopt;
}

// Fixed decimals: no zero before the separator, a minus sign, the locale's grouping.
NumberFormat RowFormat(int decimals, NumberSeparators separators) {
    NumberFormat format;
    format.decimals = decimals;
    format.leadingZero = false;
    format.parenthesesForNegative = false;
    format.grouping = true;
    format.separators = separators;
    return format;
}

QString NumberText(const CalcNumber& number, int decimals, NumberSeparators separators) {
    if (number.Digits().IsZero()) return {};
    if (decimals == VariableDecimals) return number.PlainText(separators.decimal);
    return number.FormattedText(RowFormat(decimals, separators));
}

}  // namespace

QString RowTextOf(const TapeValue& value, int decimals, NumberSeparators separators) {
    if (value.IsText() && IsTextEntry(value.TextValue())) return value.TextValue();
    if (value.IsEmpty()) return {};
    if (auto number = NumberOf(value, separators)) return NumberText(*number, decimals, separators);
    return value.TextValue();
}

QString ReducedRowTextOf(const TapeValue& value, int decimals, NumberSeparators separators) {
    const std::optional<CalcNumber> number = NumberOf(value, separators);
    if (!number || number->Digits().IsZero()) return {};
    if (decimals == VariableDecimals) return number->PlainText(separators.decimal);
    NumberFormat format = RowFormat(decimals, separators);
    format.parenthesesForNegative = true;
    return number->FormattedText(format);
}

QString ReformattedRowText(const TapeValue& value, int decimals, NumberSeparators separators) {
    if (value.IsText() && IsTextEntry(value.TextValue())) return value.TextValue();
    if (auto number = NumberOf(value, separators)) return NumberText(*number, decimals, separators);
    // A text the tape holds that is no number, such as an unnamed button's "(5)", shows as it
    // is: a blank row over it would hide what the total adds up.
    return value.IsText() ? value.TextValue() : QString();
}

QString FormattedNumberOrText(const TapeValue& value, int decimals, NumberSeparators separators) {
    if (decimals == VariableDecimals) return value.Text(separators.decimal);
    if (auto number = NumberOf(value, separators)) return number->FormattedText(RowFormat(decimals, separators));
    return value.Text(separators.decimal);
}

uint32_t OperatorColour(QChar op) {
    switch (op.unicode()) {
    case u'-': return Bgr(255, 0, 0);
    case u'x': return Bgr(0, 255, 0);
    case u'/': return Bgr(0, 0, 255);
    case u'^': return Bgr(0, 0, 0);
    default: return Bgr(192, 192, 192);
    }
}

std::optional<Decimal> RowNumber(const QString& text, NumberSeparators separators) {
    try {
        return Decimal::FromText(text, separators);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

namespace {

bool InParentheses(const QString& text) {
    return text.size() >= 2 && text.front() == u'(' && text.back() == u')';
}

}  // namespace

std::optional<Decimal> ReducedRowNumber(const QString& text, NumberSeparators separators) {
    if (!InParentheses(text)) return RowNumber(text, separators);
    const std::optional<Decimal> inner = RowNumber(text.mid(1, text.size() - 2), separators);
    if (!inner) return std::nullopt;
    return -*inner;
}

bool ParenthesisOutOfPlace(const QString& text, NumberSeparators separators) {
    if (!text.contains(u'(') && !text.contains(u')')) return false;
    return !InParentheses(text) || !ReducedRowNumber(text, separators);
}

int CaretInsideParentheses(const QString& text, int caret, RowEdit edit) {
    if (!InParentheses(text)) return caret;
    const int last = static_cast<int>(text.size()) - 1;  // the ")"
    switch (edit) {
    case RowEdit::Types: return std::clamp(caret, 1, last);
    case RowEdit::DeletesBackward: return caret > last ? last : caret;
    case RowEdit::DeletesForward: return caret < 1 ? 1 : caret;
    }
    return caret;
}

namespace {

// Whether the Decimal keeps every figure written: more than its 28 places or 29 digits would
// be rounded away unseen, the row showing one number and the tape holding another.
bool HeldExactly(NumberDigits written) {
    written.Normalize();
    const NumberDigits held = Decimal::FromDigits(written).ToDigits();
    return held.negative == written.negative && held.digits == written.digits && held.exponent == written.exponent;
}

}  // namespace

bool RowNumberBeyondRange(const QString& text, NumberSeparators separators) {
    const std::optional<NumberDigits> written = ParseNumberText(text, separators);
    if (!written) return false;
    try {
        return !HeldExactly(*written);
    } catch (const ArithmeticOverflow&) {
        return true;
    }
}

namespace {

bool IsFigure(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

}  // namespace

int CaretAfterSameFigures(const QString& before, const QString& after, int caret) {
    if (caret >= before.size()) return static_cast<int>(after.size());
    qsizetype figures = std::count_if(before.begin(), before.begin() + std::max(caret, 0), IsFigure);
    qsizetype at = 0;
    while (at < after.size() && figures > 0) {
        if (IsFigure(after[at])) --figures;
        ++at;
    }
    return static_cast<int>(at);
}

// The tape shows its numbers grouped; without this a figure typed into one ("1,2345") would
// leave a text the locale never writes, which reads as no number. A negative number the reduced
// tape shows in parentheses is grouped again inside them.
QString RegroupedAfterFigures(const QString& before, const QString& after, int& caret, NumberSeparators separators) {
    if (InParentheses(before) && InParentheses(after) && caret >= 1 && caret < after.size()) {
        int inner = caret - 1;
        const QString regrouped = RegroupedAfterFigures(before.mid(1, before.size() - 2), after.mid(1, after.size() - 2), inner, separators);
        caret = inner + 1;
        return u'(' + regrouped + u')';
    }
    const QChar group = separators.group;
    if (group.isNull() || group == separators.decimal || !before.contains(group)) return after;
    if (!ParseNumberText(before, separators) || ParseNumberText(after, separators)) return after;
    // What the edit put in lies between what the two texts share at their start and their end.
    const qsizetype shortest = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shortest && before[head] == after[head]) ++head;
    qsizetype tail = 0;
    while (tail < shortest - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) ++tail;
    const QStringView put = QStringView(after).sliced(head, after.size() - head - tail);
    if (!std::all_of(put.begin(), put.end(), IsFigure)) return after;
    // The whole part: the run of figures and group separators from the first figure.
    const qsizetype start = std::find_if(after.begin(), after.end(), IsFigure) - after.begin();
    qsizetype end = start;
    while (end < after.size() && (IsFigure(after[end]) || after[end] == group)) ++end;
    if (after.left(start).contains(group) || after.mid(end).contains(group)) return after;
    QString figures = after.mid(start, end - start);
    figures.remove(group);
    QString whole;
    for (qsizetype i = 0; i < figures.size(); ++i) {
        if (i > 0 && (figures.size() - i) % 3 == 0) whole += group;
        whole += figures[i];
    }
    const QString regrouped = after.left(start) + whole + after.mid(end);
    // The caret stays after as many characters other than group separators as before.
    qsizetype kept = std::count_if(after.begin(), after.begin() + std::clamp<qsizetype>(caret, 0, after.size()),
                                   [group](QChar c) { return c != group; });
    qsizetype at = 0;
    while (at < regrouped.size() && kept > 0) {
        if (regrouped[at] != group) --kept;
        ++at;
    }
    caret = static_cast<int>(at);
    return regrouped;
}
