/*
 * Builds what one running-balance row shows and works on the ledger's row arrays. RowTextsOf
 * follows the row's journal line into the project to fill its date, trimmed ID and account name.
 * Shares become cell text, the rows can be reversed in place, and scroll keys map to new scroll
 * values.
 */
#include "accounting/ledgers/windows/RunningBalanceRows.h"

#include "accounting/files/NoteParts.h"
#include "accounting/ledgers/windows/ReportKeys.h"
#include "accounting/model/Project.h"
#include <algorithm>

RunningBalanceRowTexts RowTextsOf(const RunningBalanceLedger& ledger, int32_t r, const Project& project,
                                  const std::function<QString(DateSerial)>& dateText)
{
    RunningBalanceRowTexts texts;
    const int32_t line = ledger.RowLine[static_cast<size_t>(r)];
    // A negative line marks the brought-forward row. A line past JournalUpperBound also returns
    // empty texts, but is not marked brought forward.
    texts.broughtForward = line < 0;
    if (texts.broughtForward || line > project.JournalUpperBound())
        return texts;
    const JournalLine& j = project.JournalLines[static_cast<size_t>(line)];
    texts.date = dateText(j.EntryDate);
    texts.id = NoteParts::TrimBlanks(j.EntryId.ToQString()).toString();
    texts.account = project.Chart.AccountNameOfFolio(j.AccountFolio);
    return texts;
}

QString ShareCellText(Currency share, int decimals, const NumberStyle& style)
{
    // Judged by the amount itself, so that a share below one is shown whatever the locale's
    // decimal separator.
    return BlankWhenZero(share, decimals) ? QString() : AmountTextLeadingZero(share, decimals, style);
}

void ReverseRows(RunningBalanceLedger& ledger)
{
    // All four arrays are reversed together, so each index still describes one row.
    std::reverse(ledger.RowLine.begin(), ledger.RowLine.end());
    std::reverse(ledger.RowDebit.begin(), ledger.RowDebit.end());
    std::reverse(ledger.RowCredit.begin(), ledger.RowCredit.end());
    std::reverse(ledger.RowBalance.begin(), ledger.RowBalance.end());
}

std::optional<int32_t> ScrolledValue(int keyCode, int32_t value, int pageRows)
{
    switch (keyCode) {
    // No clamping happens here; for example, value 3 with 12 page rows gives -9.
    case ReportKeys::PageUp: return value - pageRows;
    case ReportKeys::PageDown: return value + pageRows;
    case ReportKeys::Up: return value - 1;
    case ReportKeys::Down: return value + 1;
    default: return std::nullopt;
    }
}
