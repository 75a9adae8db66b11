#pragma once
// The T-account ledger of one account between two dates: the debit side lists what the
// account was debited with, the credit side what it was credited with, every row naming the
// contra account of the entry with its share of the amount.
#include "accounting/ledgers/LedgerOutcome.h"
#include "accounting/ledgers/LedgerRequest.h"
#include "common/Currency.h"
#include "common/DateSerial.h"
#include <QString>
#include <cstdint>
#include <vector>

class Project;
struct ProgramState;
class ProgressHook;

// One side of the T: row i is element i of the four arrays.
struct TAccountSide {
    std::vector<DateSerial> Date;  // the account line's date; the start date on the B/F row
    std::vector<QString> Text;     // contra account name, "Balance B/F", "   ", "Balance c/d"
    std::vector<Currency> Amount;
    std::vector<int32_t> Line;     // the account's own journal line; 0 on B/F, LastLine on c/d
    Currency Total;                // the rows' sum without the c/d row
    bool HasCarriedDown = false;   // the last row is the c/d row (its date is 0 and not shown)

    int32_t Count() const { return static_cast<int32_t>(Amount.size()); }
    // Total plus the c/d amount: what the side's total line shows.
    Currency ShownTotal() const;
};

struct TAccountLedger {
    BuildOutcome Outcome = BuildOutcome::Built;
    QString Message;              // LedgerMessage(Outcome)

    DateSerial StartDate = 0;
    DateSerial EndDate = 0;
    Currency AccFolio;            // the chosen account's folio
    QString FolioText;            // what the folio box shows
    bool HasBroughtForward = false;  // row 0 of both sides is a B/F row

    TAccountSide Debit;
    TAccountSide Credit;
    int32_t LedgerRows = 0;       // the larger of the two counts

    QString DebitTotalText;       // "Total" and ten blanks before the amount
    QString CreditTotalText;
    QString DebitBroughtDownText; // "Balance b/d " and ten blanks before the amount, under
    QString CreditBroughtDownText;//   the side with the larger total; "" on the other
};

// Builds the ledger of `request.AccountName` from the project's journal 0..LastLine.
// Amounts in the texts use the project's T-account decimals and the state's separators.
// Returns Busy at once while state.AutoCompleteBusy is 1, DatesReversed when the end date
// lies before the start date. `progress` (may be null) is stepped every hundredth of the
// journal; the build itself never lets window messages run.
TAccountLedger BuildTAccountLedger(const Project& project, const ProgramState& state,
                                   const LedgerRequest& request, ProgressHook* progress = nullptr);
