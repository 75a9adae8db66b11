/*
 * Decides which tape rows print and draws them. PrintsOnTape keeps positive numbers, and text only
 * when its leading numeric run parses as a positive number. PrintCalc measures one right edge from
 * the bold total, then prints each kept row's operator at x 0 with its value ending at that edge,
 * and finally the bold "=" line.
 */
#include "calculator/ui/TapePrintout.h"

#include "calculator/ui/RowDisplay.h"
#include "controls/DrawingSurface.h"

namespace {

const QString RightMargin = QStringLiteral("WWW");

// Whether the longest number a text begins with, read in the locale's notation, is above zero.
bool BeginsWithPositiveNumber(const QString& text, NumberSeparators separators) {
    qsizetype end = 0;
    while (end < text.size()) {
        const QChar c = text[end];
        const bool numeric = (c.isDigit() && c.unicode() < 128) || c == separators.decimal || separators.Groups(c) ||
                             (end == 0 && (c == u'-' || c == u'+')) || c == u' ';
        if (!numeric) break;
        ++end;
    }
    // The scan stops at the first character that cannot belong to a number, so for "12%" the end
    // is 2 and "12" is tried first; if a prefix fails to parse, it is shortened one character at a
    // time, and false comes when none parses.
    for (; end > 0; --end) {
        if (const auto number = ParseNumberText(QStringView(text).left(end), separators))
            return !number->IsZero() && !number->negative;
    }
    return false;
}

}  // namespace

bool PrintsOnTape(const TapeValue& value, NumberSeparators separators) {
    if (value.IsDecimal()) return !value.DecimalValue().IsNegative() && !value.DecimalValue().IsZero();
    if (value.IsDouble()) return value.DoubleValue() > 0;
    if (value.IsText()) return BeginsWithPositiveNumber(value.TextValue(), separators);
    return false;
}

void PrintCalc(DrawingSurface& surface, const Tape& tape, int decimals, const QString& totalText,
               NumberSeparators separators) {
    surface.SetFontBold(true);
    // Measured in bold because the total line prints bold; every row value and the total then end
    // at this same x.
    const double right = surface.TextWidth(totalText + RightMargin);
    surface.SetFontBold(false);
    for (int i = 0; i < tape.Length(); ++i) {
        const TapeValue& value = tape.Value(i);
        if (!PrintsOnTape(value, separators)) continue;
        surface.SetCurrentX(0);
        surface.Print(QString(tape.Op(i)), false);
        PrintEndingAt(surface, FormattedNumberOrText(value, decimals, separators), right, true);
    }
    surface.SetFontBold(true);
    surface.SetCurrentX(0);
    surface.Print(QStringLiteral("="), false);
    PrintEndingAt(surface, totalText, right, true);
    surface.EndDoc();
}
