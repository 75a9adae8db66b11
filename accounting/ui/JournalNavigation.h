#pragma once
// Where the journal page goes for a key or a page image. The scroll bar clamps what comes
// out of here to 0 .. LastLine, so these may return values outside the journal.
#include <optional>

namespace JournalNavigation {

// Key codes as the window's key handlers receive them.
inline constexpr int KeyPageUp = 33;
inline constexpr int KeyPageDown = 34;
inline constexpr int KeyEnd = 35;
inline constexpr int KeyHome = 36;
inline constexpr int KeyUp = 38;
inline constexpr int KeyDown = 40;

// New scroll value for a key pressed on the scroll bar; nullopt for keys that do nothing.
std::optional<int> ScrollKeyTarget(int keyCode, int value, int lastJournalRow, int lastLine);
// The window's own key handler knows only the arrows.
std::optional<int> WindowKeyTarget(int keyCode, int value);
// The page images move by a whole screen of rows: k = 0 up, 1 down.
int PageImageTarget(int k, int value, int lastJournalRow);

}  // namespace JournalNavigation
