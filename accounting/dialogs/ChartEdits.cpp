/*
 * Linear scans that tell whether a number is already in use, either by a journal line or by
 * another account. Also the insert and delete that shift accounts by one place within the chart's
 * arrays while adjusting AccountLast.
 */
#include "accounting/dialogs/ChartEdits.h"

#include "accounting/dialogs/ChartCloseChecks.h"

#include <algorithm>
#include <limits>

bool JournalPostsTo(const Project& project, Currency folio)
{
    // Capped by the journal's upper bound, so a LastLine beyond the stored lines never indexes
    // past them.
    const int last = std::min(project.LastLine, project.JournalUpperBound());
    for (int k = 0; k <= last; ++k)
        if (project.JournalLines[static_cast<size_t>(k)].AccountFolio == folio)
            return true;
    return false;
}

bool OtherAccountHolds(const ChartOfAccounts& chart, Currency folio, int except)
{
    const int last = std::min<int>(chart.AccountLast(), chart.UpperBound());
    for (int k = 0; k <= last; ++k)
        if (k != except && chart.AccountFolio(k) == folio)
            return true;
    return false;
}

int InsertAccountAfter(ChartOfAccounts& chart, int selected)
{
    // Refused before anything changes, including when one more element would no longer fit in
    // int16_t.
    if (chart.AccountLast() > AccountLastLimit || chart.UpperBound() + 1 > std::numeric_limits<int16_t>::max())
        return -1;
    const int last = chart.UpperBound() + 1;
    chart.SetAccountLast(static_cast<int16_t>(last));
    selected = std::clamp(selected, 0, last - 1);
    // Copies run from the end downward so that each account is moved before it is overwritten. For
    // example, with UpperBound 13 and selected 5, accounts 5..13 move to 6..14. The blank then
    // lands at 6, and 6 is returned.
    for (int k = last - 1; k >= selected; --k)
        chart.SetAccount(k + 1, chart.Account(k));
    ChartAccount blank;
    blank.Type = chart.AccountType(selected);
    chart.SetAccount(selected + 1, blank);
    return selected + 1;
}

int DeleteAccountAt(ChartOfAccounts& chart, int selected)
{
    const int oldLast = chart.AccountLast();
    // A selection above AccountLast is lowered to it. A negative one becomes 0.
    selected = std::clamp(selected, 0, std::max(oldLast, 0));
    const int last = std::max(oldLast - 1, 0);
    chart.SetAccountLast(static_cast<int16_t>(last));
    for (int k = selected + 1; k <= oldLast; ++k)
        chart.SetAccount(k - 1, chart.Account(k));
    // The slot just past the new last is cleared, because after the shift it still holds a copy of
    // the old last account.
    if (last + 1 <= chart.UpperBound()) {
        chart.SetAccountName(last + 1, QString());
        chart.SetAccountFolio(last + 1, Currency());
    }
    // Below 13 the arrays keep their size, so the freed elements remain as free slots.
    if (last >= LeastAccountLast)
        chart.Resize(last + 1);
    return selected;
}
