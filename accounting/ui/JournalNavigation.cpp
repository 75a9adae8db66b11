#include "accounting/ui/JournalNavigation.h"

namespace JournalNavigation {

std::optional<int> ScrollKeyTarget(int keyCode, int value, int lastJournalRow, int lastLine)
{
    // Page Up deliberately moves two lines further than Page Down: the rows are counted
    // from a half page on both sides and users are used to the overlap.
    const int half = lastJournalRow / 2;
    switch (keyCode) {
    case KeyPageUp: return value - half - 1;
    case KeyPageDown: return value + half - 1;
    case KeyEnd: return lastLine - 2;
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

int PageImageTarget(int k, int value, int lastJournalRow)
{
    return k == 1 ? value + lastJournalRow : value - lastJournalRow;
}

}  // namespace JournalNavigation
