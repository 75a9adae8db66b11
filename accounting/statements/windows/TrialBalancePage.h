#pragma once
// The trial balance as its window and printout show it: the rows whose balance is not zero,
// in list order, with their key, name and amount texts, and the two column totals of those
// rows. Made once per computation; every drawing reads it.
#include "accounting/ledgers/ReportTexts.h"
#include "accounting/statements/TrialBalance.h"
#include <QString>
#include <vector>

class Project;

struct TrialBalancePageRow {
    Currency folio;
    QString keyText;     // " 1020 " or, with dashed folios, "1020-1"
    QString name;
    QString amountText;  // the absolute balance
    bool debit = true;   // a positive balance stands in the debit column
};

struct TrialBalancePage {
    std::vector<TrialBalancePageRow> rows;
    Currency debitTotal;   // the sums of the shown rows of each column
    Currency creditTotal;
    QString debitTotalText;
    QString creditTotalText;
};

// Throws RuntimeError(6) when a column total leaves the amount range.
TrialBalancePage MakeTrialBalancePage(const TrialBalance& tb, const Project& project, const NumberStyle& numbers);
