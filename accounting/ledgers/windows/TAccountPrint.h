#pragma once
// The T-account printout: heading, debit rows left and credit rows right of a centre line that
// every page carries, then the totals and the brought-down balance. It prints what the window
// holds, in the window's row order.
#include "accounting/ledgers/ReportTexts.h"
#include "accounting/ledgers/TAccountLedger.h"
#include "controls/DrawingSurface.h"
#include <QString>
#include <functional>

struct TAccountPrintout {
    QString businessName;
    QString accountName;   // the account box
    QString folioText;     // the folio box
    QString startText;     // the date boxes as they read
    QString endText;
    const TAccountSide* debit = nullptr;
    const TAccountSide* credit = nullptr;
    QString totalText;              // the debit total label, printed under both columns
    QString debitBroughtDownText;   // the brought-down labels
    QString creditBroughtDownText;
    double debitTextLeftPixels = 87;  // where the window's debit texts start
    int decimals = 2;
    NumberStyle style;
    std::function<QString(DateSerial)> dateText;
    QString fontName;
    int fontCharset = 0;
    double printScale = 1.0;
};

// One copy as one document.
void DrawTAccount(const TAccountPrintout& printout, DrawingSurface& surface);
