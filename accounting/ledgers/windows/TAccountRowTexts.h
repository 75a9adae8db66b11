#pragma once
// What one screen row of a T-account side shows: date, text and amount labels and whether
// they are bold. A contra row without an account name reads Balance b/f; the b/f and c/d rows
// are bold and dateless; the B/F row of a side with nothing brought forward shows no date or
// amount.
#include "accounting/ledgers/ReportTexts.h"
#include "accounting/ledgers/TAccountLedger.h"
#include <QString>
#include <functional>

struct TAccountRowLabels {
    QString date;
    QString text;
    QString amount;
    bool bold = false;
};

// "Balance b/f" and "Balance c/d", as the rows compare them.
QString BalanceBroughtForwardText();
QString BalanceCarriedDownText();

// Row `r` of `side`; all empty when the side has no such row.
TAccountRowLabels SideRowLabels(const TAccountSide& side, int32_t r, int decimals, const NumberStyle& style,
                                const std::function<QString(DateSerial)>& dateText);

// The least and greatest amounts of the rows of `ledger`, which size the amount column: a pass
// over the whole ledger, taken once per build rather than per layout.
AmountSpan RowAmountSpan(const TAccountLedger& ledger);

// The widest amount text rows of these amounts show, as `width` measures it.
double WidestRowAmount(const AmountSpan& amounts, int decimals, const NumberStyle& style,
                       const std::function<double(const QString&)>& width);
