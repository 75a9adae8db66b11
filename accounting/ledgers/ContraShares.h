#pragma once
// The contra lines of one account line and the share of the line's amount that falls to
// each: a debited line is set against the credit lines that follow it in its entry, a
// credited line against the debit lines before it. Only lines with an account on the
// opposite side count, and the scan never leaves the line's own entry.
#include "common/Currency.h"
#include <cstdint>
#include <vector>

struct JournalLine;

struct ContraShare {
    int32_t Line = 0;
    Currency Share;
};

// The entry bounds the ledgers use while they pass over the journal once: an entry ends at
// the first line whose notes are not "", or at LastLine.
class LedgerEntryBounds {
public:
    LedgerEntryBounds(const std::vector<JournalLine>& journal, int32_t lastLine)
        : journal_(journal), lastLine_(lastLine) {}

    // The first line of the entry that holds the line being passed.
    int32_t First() const { return first_; }
    // The last line of the entry that holds line `i` (i at or after First()); found once per entry.
    int32_t LastFrom(int32_t i);
    // Called after line `i` has been dealt with.
    void Passed(int32_t i);

private:
    const std::vector<JournalLine>& journal_;
    int32_t lastLine_;
    int32_t first_ = 0;
    int32_t last_ = -1;  // not yet found for this entry
};

// Fills `out` with the contra lines of line `i` (within entryFirst..entryLast) in journal
// order and their shares; the shares add up to the line's amount exactly (the rounding
// residue goes to the last). A debited line without a counted contra line after it gets one
// zero share for its entry's last line; a credited line without one before it gets none; a
// debited line that ends its entry is set against the credit lines before it.
void CollectContraShares(const std::vector<JournalLine>& journal, int32_t i, int32_t entryFirst,
                         int32_t entryLast, std::vector<ContraShare>& out);
