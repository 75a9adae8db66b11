#pragma once
// What the running-balance window, its printout and its clipboard show of one row: the
// contra line's date, entry ID and account, the shares and the balance, and turning the
// rows upside down (the reverse button).
#include "accounting/ledgers/ReportTexts.h"
#include "accounting/ledgers/RunningBalanceLedger.h"
#include <QString>
#include <functional>
#include <optional>

class Project;

struct RunningBalanceRowTexts {
    bool broughtForward = false;
    QString date;
    QString id;       // without outer blanks
    QString account;  // the contra account's name
};

RunningBalanceRowTexts RowTextsOf(const RunningBalanceLedger& ledger, int32_t r, const Project& project,
                                  const std::function<QString(DateSerial)>& dateText);

// A debit or credit share as a cell shows it: leading zero, parentheses, grouping; "" when it
// rounds to nothing at the shown decimals.
QString ShareCellText(Currency share, int decimals, const NumberStyle& style);

// Row i and row u - i change places in all four arrays; twice gives back the order.
void ReverseRows(RunningBalanceLedger& ledger);

// The scroll value a key asks for, before the bar keeps it within its range: Page Up and
// Page Down move by `pageRows`, the arrows by one row; nullopt for any other key.
std::optional<int32_t> ScrolledValue(int keyCode, int32_t value, int pageRows);
