#pragma once
// The balance sheet's one drawing routine, for the window and the printer alike, in either
// layout.
#include "accounting/ledgers/ReportTexts.h"
#include "accounting/statements/BalanceSheetPlan.h"
#include "accounting/statements/windows/StatementDrawing.h"
#include <vector>

struct BalanceSheetDrawing {
    const BalanceSheet& sheet;
    const std::vector<SheetLine>& lines;  // the plan of the chosen layout
    const Project& project;
    NumberStyle numbers;
    QString title;  // "Financial Position Ending 05 January 2026"
    ColumnWidthCache& widths;
};

StatementDrawResult Print_Balance_Sheet(DrawingSurface& target, const BalanceSheetDrawing& bs,
                                        const StatementDrawContext& ctx);
