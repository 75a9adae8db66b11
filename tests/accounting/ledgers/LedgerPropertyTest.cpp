/*
 * Checks, over 60 seeded random journals, that the T-account ledger, the running-balance ledger
 * and a direct sum of journal lines agree on each account's net movement. It also checks that
 * journal selections are sorted, free of duplicates and made of whole entries. RandomJournal
 * builds reproducible balanced entries through JournalBuilder, and Movement recomputes an
 * account's figure straight from the lines. FinalBalance and Net reduce each ledger to one
 * Currency for comparison. Seeds also vary the date window and whether a brought-forward balance
 * is asked for.
 */
#include "accounting/ledgers/JournalSelection.h"
#include "accounting/ledgers/RunningBalanceLedger.h"
#include "accounting/ledgers/TAccountLedger.h"

#include "LedgerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace {

// Main accounts 1000..1003 without sub-accounts and 2000 with 2000.1 and 2000.2.
const double Folios[] = {1000, 1001, 1002, 1003, 2000, 2000.1, 2000.2};

QString NameOf(double folio)
{
    // Gives names such as "Account 2000.1", the text later passed as the ledger and selection
    // account.
    return QStringLiteral("Account %1").arg(folio);
}

// Balanced entries of 2 to 6 lines, debit lines first, every line on an account, dated at
// random over one year and not in date order; a few lines excluded or reconciled.
Project RandomJournal(uint32_t seed)
{
    // Seeded so a failing seed rebuilds the same journal; the order of pick calls is part of that,
    // as each one draws from the same engine.
    std::mt19937 random(seed);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };
    JournalBuilder b;
    for (double folio : Folios)
        b.Account(folio, NameOf(folio));
    // 20 to 59 entries, each of 2 to 6 lines with 1 to size-1 debits, so each entry has at least
    // one credit.
    const int entries = 20 + pick(40);
    for (int e = 0; e < entries; ++e) {
        const DateSerial date = Day(2025, 1, 1) + pick(365);
        const int size = 2 + pick(5);
        const int debits = 1 + pick(size - 1);
        std::vector<Posting> postings;
        int64_t creditCents = 0;
        for (int i = debits; i < size; ++i) {
            // 1 to 100000 cents, that is 0.01 to 1000.00 per credit line.
            const int cents = 1 + pick(100000);
            creditCents += cents;
            postings.push_back(Cr(Folios[pick(7)], cents / 100.0));
        }
        int64_t left = creditCents;
        std::vector<Posting> debitPostings;
        for (int i = 0; i < debits; ++i) {
            // The debits split the credit total in cents, and the last one takes what is left, so
            // the entry balances exactly. For 101 cents over 3 debits: 33, then 68/2 = 34, then
            // the remaining 34.
            const int64_t cents = i + 1 == debits ? left : left / (debits - i);
            left -= cents;
            debitPostings.push_back(Dr(Folios[pick(7)], cents / 100.0));
        }
        // Debit lines go in front of the credits.
        postings.insert(postings.begin(), debitPostings.begin(), debitPostings.end());
        for (Posting& p : postings)
            p.reconcile = static_cast<uint8_t>(pick(10) == 0 ? 2 : pick(3) == 0 ? 1 : 0);
        JournalBuilder& entry = b;
        // Entries are written line by line so that any size fits the builder.
        for (size_t i = 0; i < postings.size(); ++i)
            entry.Entry(date, {postings[i]}, i + 1 == postings.size() ? QStringLiteral("_") : QString());
    }
    return b.Build();
}

// The account's signed movement over the counted lines: debit positive.
Currency Movement(const Project& project, double folio, DateSerial from, DateSerial to)
{
    Currency sum;
    for (int32_t i = 0; i <= project.LastLine; ++i) {
        const JournalLine& line = project.JournalLines[static_cast<size_t>(i)];
        // Only the exact folio is matched, so sub-account lines are not added to a main account
        // here; lines in state 2 or outside from..to are skipped.
        if (line.AccountFolio != Money(folio) || line.ReconcileState >= 2 || line.EntryDate < from ||
            line.EntryDate > to)
            continue;
        sum += line.Side == LineSide::Debit ? line.Amount : -line.Amount;
    }
    return sum;
}

Currency FinalBalance(const RunningBalanceLedger& ledger)
{
    // A ledger with no rows counts as a zero balance.
    return ledger.RowCount == 0 ? Currency() : ledger.RowBalance.back();
}

Currency Net(const TAccountLedger& ledger)
{
    return ledger.Debit.Total - ledger.Credit.Total;
}

TEST(LedgerProperties, TAccountRunningBalanceAndSelectionAgreeOverRandomJournals)
{
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        const Project project = RandomJournal(seed);
        const ProgramState state = PointLocale();
        // Start falls between 1 April and 29 June and end between 1 October and 29 November, so
        // start never passes end.
        const DateSerial start = Day(2025, 4, 1) + static_cast<DateSerial>(seed % 90);
        const DateSerial end = Day(2025, 10, 1) + static_cast<DateSerial>(seed % 60);
        const bool broughtForward = seed % 2 == 0;
        // With brought forward on, every line before start feeds the balance, so the direct sum
        // must run from the earliest date.
        const DateSerial from = broughtForward ? DateSerials::Earliest : start;

        for (double folio : Folios) {
            SCOPED_TRACE(folio);
            const LedgerRequest request{start, end, NameOf(folio), broughtForward};
            const TAccountLedger tAccount = BuildTAccountLedger(project, state, request);
            const RunningBalanceLedger running = BuildRunningBalanceLedger(project, state, request);
            ASSERT_EQ(tAccount.Outcome, BuildOutcome::Built);
            ASSERT_EQ(running.Outcome, BuildOutcome::Built);
            // Both sides are expected to show the same total, whatever the account's net figure.
            EXPECT_EQ(tAccount.Debit.ShownTotal(), tAccount.Credit.ShownTotal());
            // For an account without sub-accounts, all three figures must match.
            if (folio != 2000) {
                EXPECT_EQ(Net(tAccount), FinalBalance(running));
                EXPECT_EQ(Net(tAccount), Movement(project, folio, from, end));
            } else {
                // The T-account of 2000 covers 2000.1 and 2000.2 as well, while each
                // running-balance ledger lists only its own account's lines, so the three final
                // balances are added up before comparing.
                Currency family = FinalBalance(running);
                for (double sub : {2000.1, 2000.2})
                    family += FinalBalance(BuildRunningBalanceLedger(
                        project, state, LedgerRequest{start, end, NameOf(sub), broughtForward}));
                EXPECT_EQ(Net(tAccount), family);
            }
        }

        // Kind is left at its default; the checks run for ALL, a plain main account, a family head
        // and a sub-account.
        for (const char* account : {"ALL", "Account 1000", "Account 2000", "Account 2000.1"}) {
            SelectionRequest request;
            request.StartDate = start;
            request.EndDate = end;
            request.AccountText = account;
            const JournalSelection s = SelectJournalLines(project, state, request);
            // Indices must come out ascending, with no index repeated.
            EXPECT_TRUE(std::is_sorted(s.LineIndex.begin(), s.LineIndex.end()));
            EXPECT_EQ(std::set<int32_t>(s.LineIndex.begin(), s.LineIndex.end()).size(), s.LineIndex.size());
            // Whole entries: each listed run starts after a note line and ends on one.
            for (size_t k = 0; k < s.LineIndex.size(); ++k) {
                const int32_t line = s.LineIndex[k];
                // A run is a stretch of consecutive indices; a gap in the list starts a new one.
                const bool startsRun = k == 0 || s.LineIndex[k - 1] != line - 1;
                if (startsRun) {
                    EXPECT_TRUE(line == 0 || EndsEntry(project.JournalLines[static_cast<size_t>(line - 1)]));
                }
                const bool endsRun = k + 1 == s.LineIndex.size() || s.LineIndex[k + 1] != line + 1;
                if (endsRun) {
                    EXPECT_TRUE(EndsEntry(project.JournalLines[static_cast<size_t>(line)]));
                }
            }
        }
    }
}

}  // namespace
