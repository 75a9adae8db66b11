#pragma once
// The income statement of a period: the revenue, cost of goods sold and expense accounts
// with a movement in it, their totals and the gross and net result.
#include "accounting/statements/StatementList.h"
#include "accounting/statements/StatementPeriod.h"
#include "common/Currency.h"
#include <QString>
#include <cstdint>

class Project;
class ProgressHook;

struct IncomeStatement {
    StatementPeriod Period;
    // "Start date cannot be bigger than end date" when the period is refused; then the
    // lists are empty and every amount is 0.
    QString Refusal;

    StatementList RevenueAccts;   // credits - debits
    StatementList CogsAccts;      // debits - credits
    StatementList ExpenseAccts;   // debits - credits

    Currency RevenueTotal;
    Currency CogsTotal;
    Currency ExpenseTotal;
    Currency GrossProfit;  // RevenueTotal - CogsTotal
    Currency NetProfit;    // GrossProfit - ExpenseTotal

    bool IsRefused() const { return !Refusal.isEmpty(); }

    friend bool operator==(const IncomeStatement&, const IncomeStatement&) = default;
};

// One pass over the journal, stepping `progress` (when given) about every hundredth of it; a
// refused period steps nothing. Throws RuntimeError(6) when an amount or total leaves the
// amount range.
IncomeStatement BuildIncomeStatement(const Project& project, const StatementPeriod& period,
                                     ProgressHook* progress = nullptr);
