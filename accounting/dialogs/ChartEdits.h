#pragma once
// Inserting and deleting accounts in the chart, and whether the journal posts to a number.
#include "accounting/model/Project.h"

// The editor adds no account once AccountLast is above this.
inline constexpr int16_t AccountLastLimit = 32000;

// Whether any journal line 0..LastLine, reconciled and excluded ones included, posts to
// `folio`.
bool JournalPostsTo(const Project& project, Currency folio);

// Whether an account other than `except` (0..AccountLast) holds `folio`.
bool OtherAccountHolds(const ChartOfAccounts& chart, Currency folio, int except);

// Adds a blank account right after `selected`, with the selected account's type. The chart
// first takes in every element the arrays hold (AccountLast = upper bound + 1). Returns the
// new account's index, or -1 when AccountLast is above the limit (nothing changes).
int InsertAccountAfter(ChartOfAccounts& chart, int selected);

// Removes the account at `selected` (lowered to AccountLast when above it); the arrays shrink
// with AccountLast while it is 13 or more, below that the freed elements stay as free slots.
// Returns the index that was removed.
int DeleteAccountAt(ChartOfAccounts& chart, int selected);
