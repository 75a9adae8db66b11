#pragma once
// The running-balance ledger of one account between two dates, like a bank statement: one
// row per contra line of every line of the account, its share in the debit or the credit
// column, and the account's balance after the row.
#include "accounting/ledgers/LedgerOutcome.h"
#include "accounting/ledgers/LedgerRequest.h"
#include "accounting/ledgers/ReportTexts.h"
#include "common/Currency.h"
#include "common/DateSerial.h"
#include <QString>
#include <cstdint>
#include <vector>

class Project;
struct ProgramState;
class ProgressHook;

struct RunningBalanceLedger {
    // Row line of the brought-forward row.
    static constexpr int32_t BroughtForwardLine = -1;

    BuildOutcome Outcome = BuildOutcome::Built;
    QString Message;              // LedgerMessage(Outcome)

    DateSerial StartDate = 0;
    DateSerial EndDate = 0;
    Currency AccFolio;            // the account's folio; only its own lines are listed
    QString FolioText;            // what the folio box shows ("0" for no account)

    // Row r is element r of the four arrays, each RowCount long. Rows follow journal order;
    // a brought-forward row is row 0.
    std::vector<int32_t> RowLine;     // the contra line; BroughtForwardLine on the B/F row
    std::vector<Currency> RowDebit;   // 0 on credit rows and on the B/F row
    std::vector<Currency> RowCredit;  // 0 on debit rows and on the B/F row
    std::vector<Currency> RowBalance; // after the row: debit positive, credit negative
    int32_t RowCount = 0;
};

// Builds the ledger of `request.AccountName` (BroughtForward is read; ShowSubAccounts and
// Audit are not). Busy / DatesReversed as the T-account build.
RunningBalanceLedger BuildRunningBalanceLedger(const Project& project, const ProgramState& state,
                                               const LedgerRequest& request,
                                               ProgressHook* progress = nullptr);

// The least and greatest shares (debit and credit together) and balances of the rows, which
// size the amount columns. A window takes them once per build: measuring them per drawing passed
// over the whole ledger at every pointer move and scroll step.
struct RunningBalanceSpans {
    AmountSpan shares;
    AmountSpan balances;
};
RunningBalanceSpans AmountSpansOf(const RunningBalanceLedger& ledger);
