#pragma once
// The trial balance's one drawing routine, for the window and the printer alike.
#include "accounting/statements/windows/StatementDrawing.h"
#include "accounting/statements/windows/TrialBalancePage.h"

struct TrialBalanceDrawing {
    const TrialBalancePage& page;
    QString businessName;
    QString title;  // "Trial Balance as 05 January 2026"
};

// Draws from the target's current y: the business name, the title, the header band, the rows
// and the totals row. On the window the row under the pointer is blue and bold and its key is
// handed back.
StatementDrawResult PrintTrialBalance(DrawingSurface& target, const TrialBalanceDrawing& tb,
                                      const StatementDrawContext& ctx);
