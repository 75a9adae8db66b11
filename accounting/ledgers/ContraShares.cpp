#include "accounting/ledgers/ContraShares.h"

#include "accounting/model/JournalLine.h"

namespace {

bool IsNoteLine(const JournalLine& line)
{
    return !line.Notes.isEmpty();
}

bool CountsAsContra(const JournalLine& line, uint8_t contraSide)
{
    return line.Side == contraSide && line.AccountFolio > Currency();
}

// The line's amount split in proportion to the contra amounts, worked exactly; the last share
// takes what the rounding left over, so the shares add up to the line's amount.
void SplitAmount(const std::vector<JournalLine>& journal, Currency amount, Currency contraSum,
                 std::vector<ContraShare>& out)
{
    if (contraSum <= Currency())
        return;  // every share stays 0
    Currency given;
    for (size_t k = 0; k + 1 < out.size(); ++k) {
        out[k].Share = journal[static_cast<size_t>(out[k].Line)].Amount.ScaledBy(amount, contraSum);
        given += out[k].Share;
    }
    out.back().Share = amount - given;
}

}  // namespace

int32_t LedgerEntryBounds::LastFrom(int32_t i)
{
    if (last_ < i) {
        int32_t j = i;
        while (j < lastLine_ && !IsNoteLine(journal_[static_cast<size_t>(j)]))
            ++j;
        last_ = j;
    }
    return last_;
}

void LedgerEntryBounds::Passed(int32_t i)
{
    if (IsNoteLine(journal_[static_cast<size_t>(i)])) {
        first_ = i + 1;
        last_ = -1;
    }
}

void CollectContraShares(const std::vector<JournalLine>& journal, int32_t i, int32_t entryFirst,
                         int32_t entryLast, std::vector<ContraShare>& out)
{
    out.clear();
    const JournalLine& line = journal[static_cast<size_t>(i)];
    const bool debited = line.Side == LineSide::Debit;
    const uint8_t contraSide = debited ? LineSide::Credit : LineSide::Debit;
    // A debited line that ends its entry has nothing after it to be set against: its
    // contra lines are the credit lines before it, as a credited line's are.
    const bool endsEntry = debited && entryLast == i;
    const int32_t from = debited && !endsEntry ? i + 1 : entryFirst;
    const int32_t to = debited && !endsEntry ? entryLast : i - 1;

    Currency contraSum;
    for (int32_t k = from; k <= to; ++k) {
        const JournalLine& contra = journal[static_cast<size_t>(k)];
        if (CountsAsContra(contra, contraSide)) {
            contraSum += contra.Amount;
            out.push_back(ContraShare{k, Currency()});
        }
    }
    if (out.empty()) {
        if (debited && !endsEntry)
            out.push_back(ContraShare{entryLast, Currency()});
        return;
    }
    SplitAmount(journal, line.Amount, contraSum, out);
}
