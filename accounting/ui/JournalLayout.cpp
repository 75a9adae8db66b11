/*
 * Computes the journal window's child places and sizes in twips from its inner size, and raises an
 * outer size to the minimum. The vertical places follow from the height alone. The four column
 * widths share out the width left after a fixed margin, in fixed proportions. The page, scroll
 * bar, button, help strip and panel are then placed from the note column outward.
 */
#include "accounting/ui/JournalLayout.h"
#include "common/Rounding.h"
#include <algorithm>

namespace JournalLayout {
namespace {
constexpr int Command1Width = 3450;
constexpr int ColumnBase = 17145;  // the designed sum the column proportions refer to

// Scales a designed column width by w over the designed sum, rounding half to even; with w = 17145
// each part comes back unchanged, and with w = 0 every column is 0.
int Share(int w, int part) { return static_cast<int>(RoundHalfEven(static_cast<double>(w) * part / ColumnBase)); }
}  // namespace

Geometry ForInnerSize(QSize scale)
{
    Geometry g;
    const int sh = scale.height();
    const int sw = scale.width();
    g.userOpsTop = sh - 500;
    g.bottomHelpTop = g.userOpsTop + 220;
    g.command1Top = g.userOpsTop - 50;
    g.pageHeight = sh;
    // The page runs down to the window's foot, under the buttons standing there.
    g.pageShownHeight = std::min(g.userOpsTop, g.command1Top) - PageTop;
    g.scrollHeight = sh - 1100;
    const int w = sw - 3495;
    g.folioWidth = Share(w, 1215);
    g.accountNameWidth = Share(w, 7185);
    g.amountWidth = Share(w, 1515);
    g.noteWidth = Share(w, 10665);
    // The page ends a fixed distance past the note column, which starts at NoteLeft.
    g.pageWidth = NoteLeft + g.noteWidth + 1900;
    g.scrollLeft = PageLeft + g.pageWidth - 225;
    g.command1Left = g.scrollLeft - Command1Width - 225;
    g.bottomHelpWidth = g.pageWidth - 225;
    g.panelLeft = g.pageWidth + 330;
    return g;
}

QSize ClampOuter(QSize outer)
{
    // Each side is raised to its minimum on its own, so a narrow but tall window keeps its height.
    return {std::max(outer.width(), MinimumWidth), std::max(outer.height(), MinimumHeight)};
}

}  // namespace JournalLayout
