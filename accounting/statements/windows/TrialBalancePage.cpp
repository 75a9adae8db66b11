/*
 * Turns a computed trial balance into the texts its window and printout draw. Each nonzero balance
 * becomes one row, placed in the debit or the credit column by its sign. The two column sums are
 * kept wide and narrowed only at the end, so an out-of-range total fails once, naming its column.
 */
#include "accounting/statements/windows/TrialBalancePage.h"

#include "accounting/model/Project.h"
#include "accounting/statements/WideAmount.h"
#include "common/RuntimeError.h"

namespace {
// With dashed folios off, the key is the plain number with a space on each side, so folio 1020
// becomes " 1020 ".
QString KeyText(Currency folio, const Project& project, const NumberStyle& numbers)
{
    if (project.DashFolios != 0)
        return FolioText(folio, numbers.DecimalSeparator, true);
    // The number as it is written with the sign place of a positive number before it.
    return u' ' + PlainNumberText(folio, numbers.DecimalSeparator) + u' ';
}
}  // namespace

TrialBalancePage MakeTrialBalancePage(const TrialBalance& tb, const Project& project, const NumberStyle& numbers)
{
    TrialBalancePage page;
    const int decimals = project.DecimalsTrialBalance;
    WideAmount debit = 0;
    WideAmount credit = 0;
    for (int32_t i = 0; i < tb.TbCount; ++i) {
        const Currency balance = tb.TbBalances[static_cast<size_t>(i)];
        if (balance.Raw() == 0)
            continue;
        const Currency folio = tb.TbFolios[static_cast<size_t>(i)];
        const bool isDebit = balance.Raw() > 0;
        // Negating INT64_MIN gives no positive raw value, so such a balance is refused before it
        // would be turned into a credit amount.
        if (balance.Raw() == INT64_MIN)
            throw RuntimeError(RuntimeErrorNumber::Overflow, QStringLiteral("a trial balance row"));
        const Currency shown = Currency::FromRaw(isDebit ? balance.Raw() : -balance.Raw());
        (isDebit ? debit : credit) += shown.Raw();
        page.rows.push_back({folio, KeyText(folio, project, numbers), project.Chart.AccountNameOfFolio(folio),
                             AmountTextLeadingZero(shown, decimals, numbers), isDebit});
    }
    // Rows are summed into WideAmount and narrowed only here, so the overflow error is raised here
    // and names the column whose total left the amount range.
    page.debitTotal = NarrowAmount(debit, "the debit column");
    page.creditTotal = NarrowAmount(credit, "the credit column");
    page.debitTotalText = AmountTextLeadingZero(page.debitTotal, decimals, numbers);
    page.creditTotalText = AmountTextLeadingZero(page.creditTotal, decimals, numbers);
    return page;
}
