#pragma once
// The window's geometry rules, in pixels and twips, apart from the window: how many tape rows
// a screen gets, how many a window height shows, the size limits, the separators the locale
// writes, and the maximise button's switch between the tall and the normal window.
#include "common/DecimalText.h"

#include <QSize>
#include <QString>
#include <optional>

namespace CalculatorLayout {

inline constexpr int NormalWidthTwips = 10335;
inline constexpr int NormalHeightTwips = 8730;
inline constexpr int MinWidthTwips = 7740;
inline constexpr int MinHeightTwips = 7080;

// Row controls besides row 0 for a screen whose larger side is `largerSide` pixels, rows
// `rowHeight` pixels high: one for each of h + 5, 2h + 5, ... up to the larger side.
int ExtraRowsForScreen(int largerSide, int rowHeight);

// Rows shown in a client area `clientHeight` pixels high, the first row at `firstRowTop`:
// one for each of 5, 5 + (h - 5), ... up to clientHeight - (1.5 h + t), but no row that
// would stand below the client area; at least one and at most `rowControls`.
int VisibleRowCount(int clientHeight, int rowHeight, int firstRowTop, int rowControls);

// The accounting program's reduced window: row controls besides row 0 for a screen
// `screenHeight` pixels high, one for each of h + 9, 2h + 9, ... up to that height.
int ReducedExtraRows(int screenHeight, int rowHeight);
// Rows it shows in a client area `clientHeight` pixels high: one for each of 5, 5 + (h - 5), ...
// up to clientHeight - 2h; at least one, no more than were created, and no more than leave
// room inside the client area for the total, which stands `totalHeight` pixels high directly
// below the last row, the rows starting `rowsTop` pixels down and standing h apart.
int ReducedVisibleRowCount(int clientHeight, int rowHeight, int rowControls, int rowsTop, int totalHeight);
// Its outer size within 4125 to 7755 twips across and at least 4000 down, and never lower
// than `leastHeightTwips`, the height that still shows the whole keypad.
QSize ReducedLimitedOuterSize(QSize outerTwips, int leastHeightTwips);

// The outer size sprung back into its limits (twips); the width limit holds in the normal state.
QSize LimitedOuterSize(QSize outerTwips, bool normalState);

// The thousands and decimal separators: the 2nd and 6th characters of 1000.1 written with two
// decimals and the locale's grouping; the fallback where those are no two separators.
NumberSeparators SeparatorsFromSample(const QString& formatted, NumberSeparators fallback);
// The sample a program hands the calculator for the separators it reads and writes figures
// with: 1000.1 written with them, which SeparatorsFromSample reads back as they are.
QString SeparatorSampleOf(NumberSeparators separators);

struct Placement {
    int left = 0;  // twips
    int top = 0;
    int width = 0;
    int height = 0;
    bool keepTop = false;
};

// The maximise button: the first press turns the window into the tall window at the screen's
// left edge and remembers where it stood; the next press brings the normal window back there.
// A left edge of 0 is nothing to remember.
class MaximiseToggle {
public:
    Placement Toggle(int currentLeftTwips, int screenHeightTwips);
    std::optional<int> RestoreLeft() const { return restoreLeft_; }

private:
    // Twips in 32 bits: a window on a second screen stands well beyond 16-bit twips.
    std::optional<int> restoreLeft_;
};

}  // namespace CalculatorLayout
