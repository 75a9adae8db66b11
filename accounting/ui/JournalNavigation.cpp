#include "accounting/ui/JournalNavigation.h"

#include <algorithm>

namespace JournalNavigation {
namespace {

// How far a page key or a page image moves from a page that shows `shownRows` rows.
int KeyPageRows(int shownRows) { return std::max(1, shownRows / 2); }

int ImagePageRows(int shownRows) { return std::max(1, shownRows); }

int PageBelow(int value, const ShownRowsFrom& shown, int (*pageRows)(int))
{
    return value + pageRows(shown(value));
}

int PageAbove(int value, const ShownRowsFrom& shown, int (*pageRows)(int))
{
    // One line up always reaches back; each line further up is taken while its page's step
    // down still does, so no line between it and `value` goes unshown.
    int top = value - 1;
    while (top > 0 && top - 1 + pageRows(shown(top - 1)) >= value) --top;
    return top;
}

// The last three lines, or as many of them as the page shows, so that the last line is shown.
int EndTop(int lastLine, const ShownRowsFrom& shown)
{
    int top = lastLine - 2;
    while (top >= 0 && top < lastLine && top + shown(top) <= lastLine) ++top;
    return top;
}

}  // namespace

std::optional<int> ScrollKeyTarget(int keyCode, int value, const ShownRowsFrom& shown, int lastLine)
{
    switch (keyCode) {
    case KeyPageUp: return PageAbove(value, shown, KeyPageRows);
    case KeyPageDown: return PageBelow(value, shown, KeyPageRows);
    case KeyEnd: return EndTop(lastLine, shown);
    case KeyHome: return 0;
    case KeyUp: return value - 1;
    case KeyDown: return value + 1;
    default: return std::nullopt;
    }
}

std::optional<int> WindowKeyTarget(int keyCode, int value)
{
    if (keyCode == KeyUp) return value - 1;
    if (keyCode == KeyDown) return value + 1;
    return std::nullopt;
}

int PageImageTarget(int k, int value, const ShownRowsFrom& shown)
{
    return k == 1 ? PageBelow(value, shown, ImagePageRows) : PageAbove(value, shown, ImagePageRows);
}

int TopShowing(int line, int value, const ShownRowsFrom& shown)
{
    if (line <= value) return line;
    if (line < value + shown(value)) return value;
    // Each line further up is taken while its page still reaches the line.
    int top = line;
    while (top > value + 1 && top - 1 + shown(top - 1) > line) --top;
    return top;
}

}  // namespace JournalNavigation
