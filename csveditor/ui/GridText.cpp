/*
 * Builds the texts the grid draws for its cells. Showable and Fit cut a text to a slot's width.
 * Overwide and FittedValue swap a too-wide number for a row of '#'. NumberText and TotalText
 * format amounts in the locale's style. Widths come from the caller's widthOf, so no font is known
 * here. ScrollKeyRow turns a scroll-bar key into the new current row.
 */
#include "csveditor/ui/GridText.h"

#include <algorithm>

namespace GridText {

QString Showable(const QString& text, int slotWidth) {
    // A negative width counts as 0, so at least one character is kept; a slot 10 wide keeps 11.
    qsizetype kept = std::max(slotWidth, 0) + 1;
    if (kept >= text.size()) return text;
    if (text.at(kept - 1).isHighSurrogate()) ++kept;  // a character is never split in two
    return text.left(kept);
}

// Two more than the width: the one extra Showable keeps, plus a surrogate's low half.
qsizetype ShowableChars(int slotWidth) { return qsizetype{std::max(slotWidth, 0)} + 2; }

QString Fit(const QString& text, double maxWidth, const std::function<double(const QString&)>& widthOf) {
    // Each longer prefix is measured in turn; if the first character is already too wide, the
    // result is empty.
    qsizetype kept = 0;
    while (kept < text.size() && widthOf(text.left(kept + 1)) <= maxWidth) ++kept;
    return text.left(kept);
}

QString Overwide(double maxWidth, const std::function<double(const QString&)>& widthOf) {
    // Taken as at least 1 so the division below cannot be by zero.
    const double one = std::max(widthOf(QStringLiteral("#")), 1.0);
    // For example, a width of 35 with '#' 8 wide gives 4 marks. The loop then drops marks while
    // the measured run is too wide, but never the last one.
    QString mark(std::max(static_cast<qsizetype>(maxWidth / one), qsizetype{1}), u'#');
    while (mark.size() > 1 && widthOf(mark) > maxWidth) mark.chop(1);
    return mark;
}

QString FittedValue(const QString& text, double maxWidth, const std::function<double(const QString&)>& widthOf) {
    return widthOf(text) <= maxWidth ? text : Overwide(maxWidth, widthOf);
}

Qt::LayoutDirection DirectionOf(const QString& text) {
    return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

QString NumberText(Currency value, const LocaleInfo& locale) {
    Currency::Format format;
    format.decimals = 2;
    format.grouping = true;
    format.leadingZero = true;
    format.decimalSeparator = locale.decimalSeparator;
    format.groupSeparator = locale.groupSeparator;
    return value.ToFormattedText(format);
}

QString TotalText(const TotalValue& total, const LocaleInfo& locale) {
    return total.overflow ? QStringLiteral("Overflow") : NumberText(total.value, locale);
}

}  // namespace GridText

int ScrollKeyRow(int keyCode, int curRow, int pageRows, int lastScrollPosition) {
    switch (keyCode) {
    case 36:  // Home
        return 0;
    case 35:  // End
        return std::max(lastScrollPosition, 0);
    case 38:  // Up
        return curRow > 0 ? curRow - 1 : curRow;
    case 40:  // Down
        return curRow < lastScrollPosition ? curRow + 1 : curRow;
    case 33:  // Page Up
        return std::max(curRow - (pageRows - 1), 0);
    case 34:  // Page Down
        // The step is pageRows - 1, so one row of the old page stays in view. For example, row 10
        // with 20 page rows and a last position of 25 gives min(29, 25) = 25.
        return curRow < lastScrollPosition ? std::min(curRow + pageRows - 1, lastScrollPosition) : curRow;
    default:
        return curRow;
    }
}
