/*
 * Builds a T-account ledger in one pass over the journal up to LastLineToRead. Each matching line
 * of the chosen account adds one row per contra share to its debit or credit side, while lines
 * dated before the start date are summed into brought-forward amounts instead. After the pass, the
 * B/F placeholders are filled or dropped, the side with the smaller total gets a c/d row for the
 * difference, and the total texts are formed. Each of those steps uses the totals the one before
 * left, so their order is fixed.
 */
#include "accounting/ledgers/TAccountLedger.h"

#include "accounting/files/ProgressHook.h"
#include "accounting/ledgers/ContraShares.h"
#include "accounting/ledgers/LedgerAccount.h"
#include "accounting/ledgers/LedgerBuildSupport.h"
#include "accounting/ledgers/ReportTexts.h"
#include "accounting/model/ProgramState.h"
#include "accounting/model/Project.h"
#include "accounting/model/StringTable.h"

#include <algorithm>

namespace {

// String table indexes read through LoadResString: BalanceText labels the B/F, c/d and b/d texts,
// TotalText the two total lines.
constexpr int BalanceText = 155;
constexpr int TotalText = 168;
// Separates the label from the amount in the b/d and total texts.
const QString TenBlanks = QStringLiteral("          ");

void AppendRow(TAccountSide& side, DateSerial date, QString text, Currency amount, int32_t line)
{
    side.Date.push_back(date);
    side.Text.push_back(std::move(text));
    side.Amount.push_back(amount);
    side.Line.push_back(line);
}

// Removes row 0 from all four arrays together so they keep equal lengths; it is used only to take
// back unused B/F placeholders.
void DropFirstRow(TAccountSide& side)
{
    side.Date.erase(side.Date.begin());
    side.Text.erase(side.Text.begin());
    side.Amount.erase(side.Amount.begin());
    side.Line.erase(side.Line.begin());
}

class TAccountBuilder {
public:
    TAccountBuilder(const Project& project, const ProgramState& state, const LedgerRequest& request,
                    ProgressHook* progress, TAccountLedger& ledger)
        : project_(project), request_(request), progress_(progress), ledger_(ledger),
          account_(project.Chart.FolioOfAccountName(request.AccountName)),
          style_(NumberStyle::Of(state)), lastLine_(LastLineToRead(project)),
          bounds_(project.JournalLines, lastLine_)
    {
        ledger_.AccFolio = account_.Folio();
        ledger_.FolioText = FolioText(account_.Folio(), style_.DecimalSeparator, project.DashFolios != 0);
        shares_.reserve(16);
        ReserveRows(ledger_.Debit);
        ReserveRows(ledger_.Credit);
    }

    void Run()
    {
        // Row 0 of both sides is kept for the B/F rows until the pass tells whether they
        // are made.
        if (request_.BroughtForward) {
            AppendRow(ledger_.Debit, request_.StartDate, QString(), Currency(), 0);
            AppendRow(ledger_.Credit, request_.StartDate, QString(), Currency(), 0);
        }
        for (int32_t i = 0; i <= lastLine_; ++i) {
            if (progress_)
                progress_->StepWhenPassed(i);
            TakeLine(i);
            bounds_.Passed(i);
        }
        // CarryDown compares totals that must already hold the B/F sums, and FinishTexts reads
        // ShownTotal, which needs the c/d row CarryDown may add.
        FinishBroughtForward();
        CarryDown();
        FinishTexts();
    }

private:
    // Room for a row per journal line and the B/F and c/d rows: a large block is only paid
    // for as far as it is written, and the rows never need moving while they grow.
    void ReserveRows(TAccountSide& side) const
    {
        const auto rows = static_cast<size_t>(lastLine_) + 3;
        side.Date.reserve(rows);
        side.Text.reserve(rows);
        side.Amount.reserve(rows);
        side.Line.reserve(rows);
    }

    void TakeLine(int32_t i)
    {
        const JournalLine& line = project_.JournalLines[static_cast<size_t>(i)];
        // This check comes before the B/F test, so in an audit reconciled lines reach neither the
        // rows nor the B/F sums.
        if (request_.Audit && line.ReconcileState != ReconcileStates::NotReconciled)
            return;
        if (line.ReconcileState >= ReconcileStates::Excluded || !account_.Matches(line.AccountFolio))
            return;
        // Without B/F, earlier lines fall to the date check below and are dropped.
        if (request_.BroughtForward && line.EntryDate < request_.StartDate) {
            AddBroughtForward(line);
            return;
        }
        if (line.EntryDate < request_.StartDate || line.EntryDate > request_.EndDate)
            return;
        // A debit line shares out against contra lines up to the end of its entry, a credit line
        // only against those up to itself; a line of neither side adds no row.
        if (line.Side == LineSide::Debit)
            AddRows(i, line, bounds_.LastFrom(i), ledger_.Debit);
        else if (line.Side == LineSide::Credit)
            AddRows(i, line, i, ledger_.Credit);
    }

    void AddBroughtForward(const JournalLine& line)
    {
        // The flag is set before the side is tested, so even a line of neither side makes the B/F
        // rows stand, with zero sums.
        anyBroughtForward_ = true;
        if (line.Side == LineSide::Debit)
            debitForward_ += line.Amount;
        else if (line.Side == LineSide::Credit)
            creditForward_ += line.Amount;
    }

    void AddRows(int32_t i, const JournalLine& line, int32_t entryLast, TAccountSide& side)
    {
        CollectContraShares(project_.JournalLines, i, bounds_.First(), entryLast, shares_);
        for (const ContraShare& share : shares_) {
            // Each row names the contra line's account, by its full folio when sub-accounts are
            // shown and otherwise by the folio account_ cuts; the row's date and line are the
            // account line's.
            const Currency folio = project_.JournalLines[static_cast<size_t>(share.Line)].AccountFolio;
            const QString name =
                project_.Chart.AccountNameOfFolio(request_.ShowSubAccounts ? folio : account_.Cut(folio));
            AppendRow(side, line.EntryDate, name, share.Share, i);
            side.Total += share.Share;
        }
    }

    // B/F rows stand whenever an amount before the start date was counted, so that no
    // amount enters a total without a row, and also, with nothing counted, when the journal
    // begins before the start date.
    void FinishBroughtForward()
    {
        if (!request_.BroughtForward)
            return;
        const bool journalStartsBefore = lastLine_ >= 0 && project_.JournalLines[0].EntryDate < request_.StartDate;
        if (!anyBroughtForward_ && !journalStartsBefore) {
            DropFirstRow(ledger_.Debit);
            DropFirstRow(ledger_.Credit);
            return;
        }
        ledger_.HasBroughtForward = true;
        SetBroughtForwardRow(ledger_.Debit, debitForward_);
        SetBroughtForwardRow(ledger_.Credit, creditForward_);
    }

    void SetBroughtForwardRow(TAccountSide& side, Currency sum)
    {
        // A zero sum shows three blanks instead of the label, yet the row still stands.
        side.Text[0] = sum.IsZero() ? QStringLiteral("   ") : LoadResString(BalanceText) + QStringLiteral(" B/F");
        side.Amount[0] = sum;
        side.Total += sum;
    }

    void CarryDown()
    {
        TAccountSide& debit = ledger_.Debit;
        TAccountSide& credit = ledger_.Credit;
        // Example: debits 500, credits 300: the credit side gets a c/d row of 200, both total
        // lines show 500, and DebitBroughtDownText holds the b/d of 200. Equal totals add no c/d
        // row and set no b/d text.
        if (debit.Total > credit.Total)
            CarryDownTo(credit, debit.Total - credit.Total, ledger_.DebitBroughtDownText);
        else if (credit.Total > debit.Total)
            CarryDownTo(debit, credit.Total - debit.Total, ledger_.CreditBroughtDownText);
        // Taken after CarryDown so that the c/d row is counted.
        ledger_.LedgerRows = std::max(debit.Count(), credit.Count());
    }

    void CarryDownTo(TAccountSide& smaller, Currency difference, QString& broughtDownText)
    {
        // The c/d row has date 0 and line lastLine_, and is kept out of Total, which ShownTotal
        // relies on.
        AppendRow(smaller, 0, LoadResString(BalanceText) + QStringLiteral(" c/d"), difference, lastLine_);
        smaller.HasCarriedDown = true;
        broughtDownText = LoadResString(BalanceText) + QStringLiteral(" b/d ") + TenBlanks + Amount(difference);
    }

    void FinishTexts()
    {
        ledger_.DebitTotalText = LoadResString(TotalText) + TenBlanks + Amount(ledger_.Debit.ShownTotal());
        ledger_.CreditTotalText = LoadResString(TotalText) + TenBlanks + Amount(ledger_.Credit.ShownTotal());
    }

    QString Amount(Currency value) const { return AmountText(value, project_.DecimalsTAccounts, style_); }

    const Project& project_;
    const LedgerRequest& request_;
    ProgressHook* progress_;
    TAccountLedger& ledger_;
    LedgerAccount account_;
    NumberStyle style_;
    int32_t lastLine_;
    LedgerEntryBounds bounds_;
    std::vector<ContraShare> shares_;
    bool anyBroughtForward_ = false;
    Currency debitForward_;
    Currency creditForward_;
};

}  // namespace

Currency TAccountSide::ShownTotal() const
{
    // Amount.back() is the c/d row whenever HasCarriedDown is set, since CarryDownTo appends it
    // last.
    return HasCarriedDown ? Total + Amount.back() : Total;
}

TAccountLedger BuildTAccountLedger(const Project& project, const ProgramState& state, const LedgerRequest& request,
                                   ProgressHook* progress)
{
    return RunBuild<TAccountLedger>(state, request.StartDate, request.EndDate, LedgerMessage, [&](TAccountLedger& ledger) {
        TAccountBuilder(project, state, request, progress, ledger).Run();
    });
}
