#pragma once
// The income statement's one drawing routine, for the window and the printer alike.
#include "accounting/ledgers/ReportTexts.h"
#include "accounting/statements/IncomeStatement.h"
#include "accounting/statements/windows/StatementDrawing.h"

struct IncomeStatementDrawing {
    const IncomeStatement& statement;
    const Project& project;
    NumberStyle numbers;
    QString periodText;  // "1 January 2026 to 31 January 2026"
    ColumnWidthCache& widths;
};

// Draws from the target's current y: business name, title, period, the revenue, cost of goods
// sold and expense sections with their totals and the net result; on the window also the grey
// margins. The row under the pointer is handed back.
StatementDrawResult Print_Income_Sheet(DrawingSurface& target, const IncomeStatementDrawing& is,
                                       const StatementDrawContext& ctx);
