#pragma once
// One line of the journal, field for field as the project file stores it.
#include "common/Currency.h"
#include "common/DateSerial.h"
#include "common/FixedText.h"
#include <QString>
#include <cstdint>

using EntryIdText = FixedText<14>;

namespace LineSide {
inline constexpr uint8_t None = 0;  // only from a text-file line with neither amount
inline constexpr uint8_t Debit = 1;
inline constexpr uint8_t Credit = 2;
}  // namespace LineSide

namespace ReconcileStates {
inline constexpr uint8_t NotReconciled = 0;
inline constexpr uint8_t Reconciled = 1;
inline constexpr uint8_t Excluded = 2;
}  // namespace ReconcileStates

// A line as JournalLine() makes it is blank, the state of every spare line: its fields all
// zero (the ID's NULs too), so that the compiler clears a run of new lines in one sweep.
struct JournalLine {
    EntryIdText EntryId;          // 14 NULs until written; blank-padded once written
    DateSerial EntryDate = 0;
    uint8_t Side = 0;
    Currency AccountFolio;        // 0 = no account chosen yet
    Currency Amount;
    QString Notes;                // non-empty only on an entry's last line
    uint8_t ReconcileState = 0;

    friend bool operator==(const JournalLine&, const JournalLine&) = default;
};

// An entry ends at the first line whose Notes holds more than blanks.
bool EndsEntry(const JournalLine& line);
