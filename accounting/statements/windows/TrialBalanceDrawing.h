#pragma once
// The trial balance's one drawing routine, for the window and the printer alike.
#include "accounting/statements/windows/StatementDrawing.h"
#include "accounting/statements/windows/TrialBalancePage.h"

struct TrialBalanceDrawing {
    const TrialBalancePage& page;
    QString businessName;
    QString title;  // "Trial Balance as 05 January 2026"
    ColumnWidthCache& widths;
};

// Draws from the target's current y: the business name, the title, the header band, the rows
// and the totals row. The debit and credit columns are as wide as the widest amount they show
// needs, at least 0.16 of the width, and end at 0.94 of it; names are cut short of the debit
// column. On the window the row under the pointer is blue and bold and its key is
// handed back.
StatementDrawResult PrintTrialBalance(DrawingSurface& target, const TrialBalanceDrawing& tb,
                                      const StatementDrawContext& ctx);
