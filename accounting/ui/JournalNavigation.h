#pragma once
// Where the journal page goes for a key or a page image. The scroll bar clamps what comes
// out of here to 0 .. LastLine, so these may return values outside the journal.
//
// Paging steps by the rows the page shows, never by the rows made for the screen: the line
// after the last one shown is at most the next page's first, so every line passes through the
// page whatever the window's size. A page key moves half a page, a page image a whole one.
#include <functional>
#include <optional>

namespace JournalNavigation {

// Key codes as the window's key handlers receive them.
inline constexpr int KeyPageUp = 33;
inline constexpr int KeyPageDown = 34;
inline constexpr int KeyEnd = 35;
inline constexpr int KeyHome = 36;
inline constexpr int KeyUp = 38;
inline constexpr int KeyDown = 40;

// How many rows the page shows with the given line on its first row.
using ShownRowsFrom = std::function<int(int top)>;

// New scroll value for a key pressed on the scroll bar; nullopt for keys that do nothing.
std::optional<int> ScrollKeyTarget(int keyCode, int value, const ShownRowsFrom& shown, int lastLine);
// The window's own key handler knows only the arrows.
std::optional<int> WindowKeyTarget(int keyCode, int value);
// The page images move by a whole page: k = 0 up, 1 down.
int PageImageTarget(int k, int value, const ShownRowsFrom& shown);
// The scroll value nearest to `value` whose page shows `line`: the page as it is when it
// shows the line, else the line on the first row when it lies above, on the last row the page
// can show it on when it lies below.
int TopShowing(int line, int value, const ShownRowsFrom& shown);

}  // namespace JournalNavigation
