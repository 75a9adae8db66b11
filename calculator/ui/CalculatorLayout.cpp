#include "calculator/ui/CalculatorLayout.h"

#include <algorithm>
#include <cmath>

namespace CalculatorLayout {

int ExtraRowsForScreen(int largerSide, int rowHeight) {
    if (rowHeight <= 0 || largerSide < rowHeight + 5) return 0;
    return (largerSide - 5) / rowHeight;
}

int VisibleRowCount(int clientHeight, int rowHeight, int firstRowTop, int rowControls) {
    const int available = static_cast<int>(std::nearbyint(clientHeight - (1.5 * rowHeight + firstRowTop)));
    const int step = rowHeight - 5;
    int count = 0;
    if (step > 0 && available >= 5) count = (available - 5) / step + 1;
    // The rows are counted in steps of h - 5 but stand h apart: the count alone would put the
    // lowest rows, and the end of the scroll bar beside them, below the window.
    if (rowHeight > 0) count = std::min(count, (clientHeight - firstRowTop) / rowHeight);
    return std::clamp(count, 1, std::max(rowControls, 1));
}

int ReducedExtraRows(int screenHeight, int rowHeight) {
    if (rowHeight <= 0 || screenHeight < rowHeight + 9) return 0;
    return (screenHeight - 9) / rowHeight;
}

int ReducedVisibleRowCount(int clientHeight, int rowHeight, int rowControls, int rowsTop, int totalHeight) {
    const int available = clientHeight - 2 * rowHeight;
    const int step = rowHeight - 5;
    int count = 0;
    if (step > 0 && available >= 5) count = (available - 5) / step + 1;
    // The rows are counted in steps of h - 5 but stand h apart, so the count alone would push
    // the total below the window.
    if (rowHeight > 0) count = std::min(count, (clientHeight - rowsTop - totalHeight) / rowHeight);
    return std::clamp(count, 1, std::max(rowControls, 1));
}

QSize ReducedLimitedOuterSize(QSize outer, int leastHeightTwips) {
    return QSize(std::clamp(outer.width(), 4125, 7755), std::max({outer.height(), 4000, leastHeightTwips}));
}

QSize LimitedOuterSize(QSize outer, bool normalState) {
    int width = std::max(outer.width(), MinWidthTwips);
    if (normalState) width = std::min(width, NormalWidthTwips);
    return QSize(width, std::max(outer.height(), MinHeightTwips));
}

NumberSeparators SeparatorsFromSample(const QString& formatted, NumberSeparators fallback) {
    if (formatted.size() < 6) return fallback;
    const QChar group = formatted.at(1);
    const QChar decimal = formatted.at(5);
    if (group.isDigit() || decimal.isDigit() || group == decimal) return fallback;
    return NumberSeparators{decimal, group};
}

QString SeparatorSampleOf(NumberSeparators separators) {
    return QStringLiteral("1") + separators.group + QStringLiteral("000") + separators.decimal + QStringLiteral("10");
}

Placement MaximiseToggle::Toggle(int currentLeftTwips, int screenHeightTwips) {
    Placement placement;
    placement.width = NormalWidthTwips;
    if (!restoreLeft_) {
        if (currentLeftTwips != 0) restoreLeft_ = currentLeftTwips;
        placement.height = static_cast<int>(std::nearbyint(screenHeightTwips * 0.96));
        return placement;
    }
    placement.left = *restoreLeft_;
    placement.height = NormalHeightTwips;
    placement.keepTop = true;
    restoreLeft_.reset();
    return placement;
}

}  // namespace CalculatorLayout
