#pragma once
// The New Entry check: every entry of the journal must balance and every line must have an
// account before a new entry may be started.
#include "accounting/model/LineSteps.h"
#include "accounting/model/JournalLine.h"
#include "accounting/model/Project.h"
#include <QChar>
#include <QString>
#include <cstdint>
#include <span>

enum class EntryCheckFailure {
    None,
    CreditSideOut,   // the entry's debits exceed its credits
    DebitSideOut,    // the entry's credits exceed its debits
    MissingAccount,  // a line without an account (checked only once every entry balances)
};

struct EntryCheckResult {
    EntryCheckFailure failure = EntryCheckFailure::None;
    int32_t line = -1;         // the line whose entry is to be selected
    QString differenceText;    // plain number text of the difference, point as separator

    bool Passed() const { return failure == EntryCheckFailure::None; }
    // The message box text, the difference written with the system's decimal separator.
    QString Message(QChar decimalSeparator) const;
};

// Checks lines 0 .. journal.size() - 1 in one pass. An entry ends at a line whose Notes is not
// the empty string; its own debit and credit sums are compared there, so no total grows with
// the journal. Lines after the last such line are never compared but still need an account.
EntryCheckResult CheckEntries(std::span<const JournalLine> journal, const LineSteps& steps = {});
// The project's journal, lines 0 .. LastLine.
EntryCheckResult CheckEntries(const Project& project, const LineSteps& steps = {});
