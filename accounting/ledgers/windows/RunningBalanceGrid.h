#pragma once
// The running-balance grid as the window draws it on its kept image, in pixels: a header band
// of six columns, white rows ruled every 20 pixels, the row under the pointer in bold blue and
// every balance in bold with its side.
#include "accounting/ledgers/ReportTexts.h"
#include "accounting/ledgers/RunningBalanceLedger.h"
#include "controls/DrawingSurface.h"
#include <QString>
#include <array>
#include <functional>

class Project;

struct RunningBalanceGrid {
    const RunningBalanceLedger* ledger = nullptr;
    const RunningBalanceSpans* spans = nullptr;  // the ledger's, when taken at its build
    const Project* project = nullptr;
    int32_t firstRow = 0;  // the scroll bar's value
    int mouseY = 0;        // the pointer's last y over the grid
    QString fontName;
    int fontCharset = 0;
    int decimals = 2;
    NumberStyle style;
    std::function<QString(DateSerial)> dateText;
};

// What a drawing leaves for the window.
struct GridDrawn {
    int32_t hoverLine = -1;  // the contra line of the highlighted row; -1 when none
    int pageRows = 0;        // the number of the last grid row
};

// Column boundaries of a grid W pixels wide: 0, 0.09 W, 0.21 W, 0.62 W, 0.74 W, 0.86 W, W. The
// debit and credit columns widen for the widest share, the balance column for the widest
// balance, at the account column's cost; account names are cut short of the debit column.
std::array<double, 7> GridColumnEdges(double gridWidth, double widestShare = 0, double widestBalance = 0);

// Draws the whole grid; the surface's ScaleWidth and ScaleHeight are the window's inside.
GridDrawn DrawRunningBalanceGrid(const RunningBalanceGrid& grid, DrawingSurface& surface);
