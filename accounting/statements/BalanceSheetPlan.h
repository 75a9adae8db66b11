#pragma once
// Which headings, rows, section totals and computed lines a balance sheet shows, in order,
// for either layout. The window drawing, the printout and every export read this one list
// and decide only spacing, fonts and columns.
#include "accounting/statements/BalanceSheet.h"
#include "common/Currency.h"
#include <QString>
#include <optional>
#include <vector>

enum class BalanceSheetLayout {
    WorkingCapital,  // the default: current assets less current liabilities first
    AssetsFirst,     // assets, then liabilities, with their totals
};

enum class SheetSection { CurrentAssets, CurrentLiabilities, NonCurrentAssets, NonCurrentLiabilities, Capital };

enum class SheetLineKind {
    Heading,       // a section title, no amount
    Item,          // an account row or the profit row; amount in the row column
    SectionTotal,  // "Balance" of a section; amount in the balance column
    Computed,      // a summary line; amount in the summary column
};

enum class SheetComputed { None, WorkingCapital, NetAssets, TotalAssets, TotalLiabilities };

struct SheetLine {
    SheetLineKind Kind = SheetLineKind::Item;
    SheetSection Section = SheetSection::CurrentAssets;  // for Heading, Item and SectionTotal
    SheetComputed Computed = SheetComputed::None;       // for Computed lines
    bool IsProfit = false;                               // the "PROFIT / LOSS" item
    QString Text;                                        // title, account name or label
    Currency Amount;                                     // 0 for a heading

    friend bool operator==(const SheetLine&, const SheetLine&) = default;
};

// Throws RuntimeError(6) when a computed amount leaves the amount range.
std::vector<SheetLine> BalanceSheetLines(const BalanceSheet& sheet, BalanceSheetLayout layout);

// Profit divided by the capital total; nothing when the capital total is 0 or negative.
std::optional<double> ReturnOnEquity(const BalanceSheet& sheet);
