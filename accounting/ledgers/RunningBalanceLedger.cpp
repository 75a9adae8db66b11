#include "accounting/ledgers/RunningBalanceLedger.h"

#include "accounting/files/ProgressHook.h"
#include "accounting/ledgers/ContraShares.h"
#include "accounting/ledgers/LedgerBuildSupport.h"
#include "accounting/ledgers/ReportTexts.h"
#include "accounting/model/ProgramState.h"
#include "accounting/model/Project.h"

namespace {

class RunningBalanceBuilder {
public:
    RunningBalanceBuilder(const Project& project, const ProgramState& state, const LedgerRequest& request,
                          ProgressHook* progress, RunningBalanceLedger& ledger)
        : project_(project), request_(request), progress_(progress), ledger_(ledger),
          folio_(project.Chart.FolioOfAccountName(request.AccountName)), lastLine_(LastLineToRead(project)),
          bounds_(project.JournalLines, lastLine_)
    {
        // The ledger lists the account's own lines only, a main account's and a
        // sub-account's alike, so the folio is never cut.
        ledger_.AccFolio = folio_;
        ledger_.FolioText = FolioText(folio_, NumberStyle::Of(state).DecimalSeparator, project.DashFolios != 0);
        shares_.reserve(16);
        // Room for a row per journal line and the B/F row: a large block is only paid for as
        // far as it is written, and the rows never need moving while they grow.
        const auto rows = static_cast<size_t>(lastLine_) + 2;
        ledger_.RowLine.reserve(rows);
        ledger_.RowDebit.reserve(rows);
        ledger_.RowCredit.reserve(rows);
        ledger_.RowBalance.reserve(rows);
    }

    void Run()
    {
        for (int32_t n = 0; n <= lastLine_; ++n) {
            TakeLine(n);
            bounds_.Passed(n);
            if (progress_)
                progress_->StepWhenPassed(n);
        }
        FinishBroughtForward();
    }

private:
    bool IsAccountLine(const JournalLine& line) const
    {
        if (line.AccountFolio != folio_)
            return false;
        return line.Side == LineSide::Debit || (line.Side == LineSide::Credit && line.AccountFolio > Currency());
    }

    void TakeLine(int32_t n)
    {
        const JournalLine& line = project_.JournalLines[static_cast<size_t>(n)];
        if (line.ReconcileState >= ReconcileStates::Excluded || !IsAccountLine(line))
            return;
        if (line.EntryDate < request_.StartDate) {
            if (request_.BroughtForward)
                AddBroughtForward(line);
            return;
        }
        if (line.EntryDate > request_.EndDate)
            return;
        const bool debited = line.Side == LineSide::Debit;
        CollectContraShares(project_.JournalLines, n, bounds_.First(), debited ? bounds_.LastFrom(n) : n, shares_);
        for (const ContraShare& share : shares_)
            AppendRow(share.Line, debited ? share.Share : Currency(), debited ? Currency() : share.Share);
    }

    void AddBroughtForward(const JournalLine& line)
    {
        anyBroughtForward_ = true;
        if (line.Side == LineSide::Debit)
            broughtForward_ += line.Amount;
        else
            broughtForward_ -= line.Amount;
    }

    // Balances run from 0 during the pass; the brought-forward sum, known only at its end,
    // is added afterwards.
    void AppendRow(int32_t line, Currency debit, Currency credit)
    {
        balance_ += debit;
        balance_ -= credit;
        ledger_.RowLine.push_back(line);
        ledger_.RowDebit.push_back(debit);
        ledger_.RowCredit.push_back(credit);
        ledger_.RowBalance.push_back(balance_);
        ++ledger_.RowCount;
    }

    // The B/F row stands whenever an amount before the start date was counted, so that the
    // balances never miss it, and also, with nothing counted, when the journal begins before
    // the start date.
    void FinishBroughtForward()
    {
        if (!request_.BroughtForward)
            return;
        const bool journalStartsBefore = lastLine_ >= 0 && project_.JournalLines[0].EntryDate < request_.StartDate;
        if (!anyBroughtForward_ && !journalStartsBefore)
            return;
        for (Currency& balance : ledger_.RowBalance)
            balance += broughtForward_;
        ledger_.RowLine.insert(ledger_.RowLine.begin(), RunningBalanceLedger::BroughtForwardLine);
        ledger_.RowDebit.insert(ledger_.RowDebit.begin(), Currency());
        ledger_.RowCredit.insert(ledger_.RowCredit.begin(), Currency());
        ledger_.RowBalance.insert(ledger_.RowBalance.begin(), broughtForward_);
        ledger_.RowCount += 1;
    }

    const Project& project_;
    const LedgerRequest& request_;
    ProgressHook* progress_;
    RunningBalanceLedger& ledger_;
    Currency folio_;
    int32_t lastLine_;
    LedgerEntryBounds bounds_;
    std::vector<ContraShare> shares_;
    Currency balance_;
    bool anyBroughtForward_ = false;
    Currency broughtForward_;
};

}  // namespace

RunningBalanceLedger BuildRunningBalanceLedger(const Project& project, const ProgramState& state,
                                               const LedgerRequest& request, ProgressHook* progress)
{
    return RunBuild<RunningBalanceLedger>(state, request.StartDate, request.EndDate, LedgerMessage, [&](RunningBalanceLedger& ledger) {
        RunningBalanceBuilder(project, state, request, progress, ledger).Run();
    });
}

RunningBalanceSpans AmountSpansOf(const RunningBalanceLedger& ledger)
{
    RunningBalanceSpans spans;
    for (size_t r = 0; r < static_cast<size_t>(ledger.RowCount); ++r) {
        spans.shares.Take(ledger.RowDebit[r]);
        spans.shares.Take(ledger.RowCredit[r]);
        spans.balances.Take(ledger.RowBalance[r]);
    }
    return spans;
}
