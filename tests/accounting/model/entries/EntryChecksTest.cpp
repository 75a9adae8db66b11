/*
 * Tests CheckEntries, which walks journal lines, sums debits and credits per entry, and ends an
 * entry at each line with a non-empty note, blanks included. Balance faults in any entry are
 * reported before any line without an account. The result names the failing side, the line that
 * ends the entry, and a message with the difference, whose decimal separator the caller chooses.
 */
#include "accounting/model/EntryChecks.h"

#include "JournalFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace entry_checks_test {

using namespace fixture;

namespace {

// Wraps CheckEntries so the cases can pass brace-initialized lines.
EntryCheckResult Check(const std::vector<JournalLine>& lines) { return CheckEntries(lines); }

struct CheckCase {
    const char* name;
    std::vector<JournalLine> lines;
    // Expected failure, line and message; line is -1 when nothing fails.
    EntryCheckFailure failure;
    int32_t line;
    QString message;
};

TEST(EntryChecks, FirstFailingEntryAndMessage)
{
    const QString balanced = QStringLiteral("_");
    const std::vector<CheckCase> cases = {
        {"every entry sound",
         {Debit("1200", "100"), Credit("4000", "100", balanced), Debit("1020", "5"), Credit("4000", "5", balanced)},
         EntryCheckFailure::None, -1, QString()},
        {"second entry short of credits",
         {Debit("1200", "100"), Credit("4000", "100", balanced), Debit("1020", "100"), Credit("4000", "87.50", balanced)},
         EntryCheckFailure::CreditSideOut, 3, QStringLiteral("Credit side is out of balance by 12.5 cannot record entry")},
        {"credits larger",
         {Debit("1200", "50"), Credit("4000", "80", balanced)},
         EntryCheckFailure::DebitSideOut, 1, QStringLiteral("Debit side is out of balance by 30 cannot record entry")},
        {"first of two unbalanced entries",
         {Debit("1200", "1"), Credit("4000", "2", balanced), Debit("1200", "7"), Credit("4000", "3", balanced)},
         EntryCheckFailure::DebitSideOut, 1, QStringLiteral("Debit side is out of balance by 1 cannot record entry")},
        {"balanced but a line without account",
         {Debit("1200", "10"), Credit("4000", "10", balanced), Debit("0", "4"), Credit("4000", "4", balanced)},
         EntryCheckFailure::MissingAccount, 2, QStringLiteral("Incomplete journal entries, cannot record...")},
        {"balance is checked before accounts",
         {Debit("0", "10"), Credit("4000", "10", balanced), Debit("1200", "4"), Credit("4000", "3", balanced)},
         EntryCheckFailure::CreditSideOut, 3, QStringLiteral("Credit side is out of balance by 1 cannot record entry")},
        {"lines after the last note are summed but never compared",
         {Debit("1200", "10"), Credit("4000", "10", balanced), Debit("1200", "99")},
         EntryCheckFailure::None, -1, QString()},
        {"lines after the last note still need an account",
         {Debit("1200", "10"), Credit("4000", "10", balanced), Debit("0", "99")},
         EntryCheckFailure::MissingAccount, 2, QStringLiteral("Incomplete journal entries, cannot record...")},
        {"notes of blanks end an entry for the check",
         {Debit("1200", "10"), Credit("4000", "9", QStringLiteral(" ")), Debit("1200", "1"), Credit("4000", "2", balanced)},
         EntryCheckFailure::CreditSideOut, 1, QStringLiteral("Credit side is out of balance by 1 cannot record entry")},
        {"lines of neither side add to neither total",
         {Debit("1200", "10"), Line(LineSide::None, "1200", "55"), Credit("4000", "10", balanced)},
         EntryCheckFailure::None, -1, QString()},
        {"a fraction of a cent",
         {Debit("1200", "10.0001"), Credit("4000", "10", balanced)},
         EntryCheckFailure::CreditSideOut, 1, QStringLiteral("Credit side is out of balance by 0.0001 cannot record entry")},
    };
    // Debits above credits give CreditSideOut, and the reverse gives DebitSideOut. The difference
    // is printed without trailing zeros, so 100 - 87.50 reads 12.5.
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        const EntryCheckResult result = Check(c.lines);
        EXPECT_EQ(result.failure, c.failure);
        EXPECT_EQ(result.line, c.line);
        // The message is built with '.' here; the next test uses ','.
        EXPECT_EQ(result.Message(u'.'), c.message);
    }
}

TEST(EntryChecks, DifferenceUsesTheSystemDecimalSeparator)
{
    const EntryCheckResult result = Check({Debit("1200", "100"), Credit("4000", "87.5", QStringLiteral("_"))});
    EXPECT_EQ(result.Message(u','), QStringLiteral("Credit side is out of balance by 12,5 cannot record entry"));
}

// Whole-journal totals of large amounts would leave the 64-bit range long before the check
// reached a failing entry; each entry's own sums do not.
TEST(EntryChecks, AmountsNearTheLimitNeitherOverflowNorHideAFault)
{
    // Each of the four entries sums to max on each side, which fits, although a journal-wide total
    // of all debits would not.
    const Currency max = Currency::Max();
    std::vector<JournalLine> lines;
    for (int entry = 0; entry < 4; ++entry) {
        JournalLine d = Debit("1200", "0"), c = Credit("4000", "0", QStringLiteral("_"));
        d.Amount = max;
        c.Amount = max;
        lines.push_back(d);
        lines.push_back(c);
    }
    EXPECT_TRUE(Check(lines).Passed());

    JournalLine d1 = Debit("1200", "0"), d2 = Debit("1200", "0"), c = Credit("4000", "0", QStringLiteral("_"));
    d1.Amount = max;
    d2.Amount = max;
    lines.push_back(d1);
    lines.push_back(d2);
    lines.push_back(c);
    const EntryCheckResult result = Check(lines);
    EXPECT_EQ(result.failure, EntryCheckFailure::CreditSideOut);
    EXPECT_EQ(result.line, 10);
    // The difference is twice Currency::Max and is shown in full, so the sum is not cut to the
    // 64-bit range.
    EXPECT_EQ(result.differenceText, QStringLiteral("1844674407370955.1614"));
}

}  // namespace

}  // namespace entry_checks_test
