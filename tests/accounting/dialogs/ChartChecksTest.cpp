/*
 * Tests the close checks on a chart of accounts, the reading and showing of account numbers, and
 * the insert, delete and journal-use edits. CheckChartOnClose is held against PairwiseChecks, a
 * plain scan over every pair written here, on fixed charts and on 400 seeded random ones.
 * ExpectSameOutcome compares the message, the flagged account, the icon and the title.
 */
#include "accounting/dialogs/ChartCloseChecks.h"
#include "accounting/dialogs/ChartEdits.h"
#include "accounting/dialogs/FolioText.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace chart_checks_test {

namespace {

// The parse is dereferenced unchecked, so every text passed must be one Currency::Parse accepts.
Currency Folio(const char* text)
{
    return *Currency::Parse(QString::fromLatin1(text));
}

// A chart of the given accounts; AccountLast is the last of them.
ChartOfAccounts ChartOf(const std::vector<std::pair<const char*, const char*>>& accounts, int elements = 14)
{
    ChartOfAccounts chart;
    // The chart has at least `elements` slots, 14 by default, so a short list leaves free slots
    // after the accounts given.
    chart.Clear(std::max<int>(elements, static_cast<int>(accounts.size())));
    for (size_t k = 0; k < accounts.size(); ++k) {
        chart.SetAccountFolio(static_cast<int>(k), Folio(accounts[k].first));
        chart.SetAccountName(static_cast<int>(k), QString::fromLatin1(accounts[k].second));
    }
    chart.SetAccountLast(static_cast<int16_t>(accounts.size() - 1));
    return chart;
}

// The checks as a scan over every pair, account by account, to hold the fast form to.
std::optional<ChartCheckFailure> PairwiseChecks(const ChartOfAccounts& chart)
{
    const int last = chart.AccountLast();
    for (int k = 0; k <= last; ++k) {
        // The first pass runs slot by slot: a name with a zero number fails, then a number above
        // zero with no name. A negative number with no name passes this test.
        if (!chart.AccountName(k).isEmpty() && chart.AccountFolio(k).IsZero())
            return ChartCheckFailure{QStringLiteral("An account has no Folio number"), MessageIcon::None, {}, k};
        if (chart.AccountName(k).isEmpty() && chart.AccountFolio(k) > Currency())
            return ChartCheckFailure{QStringLiteral("An account has no name"), MessageIcon::None, {}, k};
    }
    const auto line = [&](int k) {
        return QStringLiteral("Account ") + chart.AccountFolio(k).ToPlainText() + QStringLiteral("    ") +
               chart.AccountName(k) + QStringLiteral("\r\n");
    };
    // Pass 0 seeks equal numbers over the whole chart before pass 1 looks at names. A clash of
    // numbers anywhere therefore outranks an earlier clash of names.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i <= last; ++i)
            for (int j = 0; j <= last; ++j) {
                // Only a named, numbered i is compared. The first hit is the lowest such i with
                // its lowest matching j. That j is usually the later account, as flagged 7 below.
                // It can lie before i when that slot was itself skipped for lacking a name or
                // number.
                if (j == i || chart.AccountName(i).isEmpty() || chart.AccountFolio(i).IsZero())
                    continue;
                const bool same = pass == 0 ? chart.AccountFolio(i) == chart.AccountFolio(j)
                                            : chart.AccountName(i) == chart.AccountName(j);
                if (same)
                    return ChartCheckFailure{
                        (pass == 0 ? QStringLiteral("Two or More Accounts have the same Folio number")
                                   : QStringLiteral("Two or More Accounts have the same name")) +
                            QStringLiteral("\r\n\r\n") + line(i) + line(j),
                        MessageIcon::Critical, QStringLiteral("Cannot continue until fixed :"), j};
            }
    }
    return std::nullopt;
}

void ExpectSameOutcome(const ChartOfAccounts& chart)
{
    // The pairwise scan writes numbers with ToPlainText, so the fast check gets '.' for the two
    // messages to be equal.
    const auto fast = CheckChartOnClose(chart, u'.');
    const auto slow = PairwiseChecks(chart);
    // A failed ASSERT ends only this helper, so the random test checks HasFailure itself.
    ASSERT_EQ(fast.has_value(), slow.has_value());
    if (!fast)
        return;
    EXPECT_EQ(fast->message, slow->message);
    EXPECT_EQ(fast->flagged, slow->flagged);
    EXPECT_EQ(fast->icon, slow->icon);
    EXPECT_EQ(fast->title, slow->title);
}

}  // namespace

TEST(ChartCloseChecks, NamesTheFirstFaultAndFlagsTheRightAccount)
{
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> accounts;
        // For a passing chart, flagged is -1 and is never compared.
        std::optional<QString> message;  // nullopt: the chart passes
        int flagged;
    };
    // In "numbers are checked before names", Cash at slots 0 and 1 clash first, yet the pair 3000
    // at 2 and 3 is reported, flagged 3. Names compare with case, so Cash and cash pass.
    const std::vector<Case> cases{
        {"sound chart", {{"1000", "Cash"}, {"1000.1", "Petty cash"}, {"4000", "Sales"}}, std::nullopt, -1},
        {"name without number",
         {{"1000", "Cash"}, {"0", "Bank"}, {"4000", ""}},
         QStringLiteral("An account has no Folio number"),
         1},
        {"number without name", {{"1000", "Cash"}, {"4000", ""}}, QStringLiteral("An account has no name"), 1},
        {"same number, later account flagged",
         {{"1", "a"}, {"2", "b"}, {"3", "c"}, {"1020", "Bank"}, {"5", "e"}, {"6", "f"}, {"7", "g"}, {"1020", "Loan"}},
         QStringLiteral("Two or More Accounts have the same Folio number\r\n\r\nAccount 1020    Bank\r\n"
                        "Account 1020    Loan\r\n"),
         7},
        {"same name", {{"1000", "Cash"}, {"2000", "Loan"}, {"3000", "Cash"}},
         QStringLiteral("Two or More Accounts have the same name\r\n\r\nAccount 1000    Cash\r\nAccount 3000    Cash\r\n"),
         2},
        {"names differing in case are distinct", {{"1000", "Cash"}, {"2000", "cash"}}, std::nullopt, -1},
        {"numbers are checked before names",
         {{"1000", "Cash"}, {"2000", "Cash"}, {"3000", "Bank"}, {"3000", "Loan"}},
         QStringLiteral("Two or More Accounts have the same Folio number\r\n\r\nAccount 3000    Bank\r\n"
                        "Account 3000    Loan\r\n"),
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ChartOfAccounts chart = ChartOf(c.accounts);
        const auto failure = CheckChartOnClose(chart, u'.');
        ASSERT_EQ(failure.has_value(), c.message.has_value());
        if (failure) {
            EXPECT_EQ(failure->message, *c.message);
            EXPECT_EQ(failure->flagged, c.flagged);
        }
        ExpectSameOutcome(chart);
    }
}

TEST(ChartCloseChecks, PairMessageUsesTheLocaleSeparatorAndCriticalTitle)
{
    // With ',' as separator, 1020.5 shows as 1020,5 in the message.
    const auto failure = CheckChartOnClose(ChartOf({{"1020.5", "Bank"}, {"1020.5", "Loan"}}), u',');
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->icon, MessageIcon::Critical);
    EXPECT_EQ(failure->title, QStringLiteral("Cannot continue until fixed :"));
    EXPECT_TRUE(failure->message.contains(QStringLiteral("Account 1020,5    Bank\r\n")));
}

// Random charts with few distinct numbers and names, odd slots (negative numbers, names on
// free slots) included, so every kind of pair turns up.
TEST(ChartCloseChecks, AgreesWithThePairwiseScanOnRandomCharts)
{
    // A fixed seed gives the same 400 charts on every run, so a failing round named by its trace
    // can be run again.
    QRandomGenerator random(20261214);
    for (int round = 0; round < 400; ++round) {
        const int count = 2 + random.bounded(30);
        ChartOfAccounts chart;
        chart.Clear(count);
        for (int k = 0; k < count; ++k) {
            // One slot in three has number 0; the others take -2 to 11. With twelve names over up
            // to 31 slots, clashes of both kinds are common, and one slot in four has no name.
            const int folio = random.bounded(3) == 0 ? 0 : random.bounded(-2, 12);
            if (random.bounded(4) != 0)
                chart.SetAccountName(k, QStringLiteral("N%1").arg(random.bounded(12)));
            chart.SetAccountFolio(k, Currency::FromWhole(folio));
        }
        chart.SetAccountLast(static_cast<int16_t>(count - 1));
        SCOPED_TRACE(round);
        ExpectSameOutcome(chart);
        // The test stops at the first round that disagrees rather than reporting up to 400.
        if (HasFailure())
            return;
    }
}

TEST(ChartCloseChecks, PreparingTrimsBlanksOnlyAndRaisesAccountLast)
{
    ChartOfAccounts chart = ChartOf({{"1000", "   Cash  "}, {"1000.1", "        Petty\tcash"}});
    // Only blanks at either end go; the tab inside "Petty\tcash" stays. AccountLast rises from 1
    // to 13, the last of the 14 slots.
    PrepareChartForClose(chart);
    EXPECT_EQ(chart.AccountName(0), QStringLiteral("Cash"));
    EXPECT_EQ(chart.AccountName(1), QStringLiteral("Petty\tcash"));
    EXPECT_EQ(chart.AccountLast(), 13);

    ChartOfAccounts kept = ChartOf({{"1000", "Cash  "}});
    // With false the blanks stay, yet AccountLast still rises to 13.
    PrepareChartForClose(kept, false);
    EXPECT_EQ(kept.AccountName(0), QStringLiteral("Cash  "));
    EXPECT_EQ(kept.AccountLast(), 13);
}

TEST(FolioText, ReadsWhatTheBoxHolds)
{
    struct Case {
        const char* text;
        char16_t separator;
        const char* expected;
    };
    // '-' reads as the separator whatever the locale's is, while '.' under ',' is no number. "-5"
    // reads as 0.5. Four decimals are kept, 1.23456 giving 1.2346 and 1.23445 giving 1.2344.
    const Case cases[] = {
        // A text that is no account number is no account (0), never the figures before the
        // character that ends them.
        {"1020-1", u'.', "1020.1"},  {"1020-1", u',', "1020.1"}, {"1020.1", u',', "0"},
        {"1020,25", u',', "1020.25"}, {"", u'.', "0"},            {"-", u'.', "0"},
        {"12/5", u'.', "0"},          {"1.2.3", u'.', "0"},       {"-5", u'.', "0.5"},
        {"1.23456", u'.', "1.2346"},  {"1.23445", u'.', "1.2344"}, {"999999999", u'.', "999999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadFolioBox(QString::fromLatin1(c.text), QChar(c.separator)), Folio(c.expected));
    }
}

TEST(FolioText, ShowsNumbersInTheBoxAndOnPaper)
{
    // Zero shows as an empty box. The last argument writes '-' instead of the locale separator. On
    // paper the number has one space at each side.
    EXPECT_EQ(ChartFolioBoxText(Currency(), u'.', false), QString());
    EXPECT_EQ(ChartFolioBoxText(Folio("1020.1"), u',', false), QStringLiteral("1020,1"));
    EXPECT_EQ(ChartFolioBoxText(Folio("1020.1"), u',', true), QStringLiteral("1020-1"));
    EXPECT_EQ(PrintedFolio(Folio("1230.0001"), u'.'), QStringLiteral(" 1230.0001 "));
}

TEST(ChartEdits, InsertStopsAboveTheLimitAndCopiesTheType)
{
    ChartOfAccounts chart;
    // There are 32001 slots, the last at 32000. The first insert raises AccountLast to 32001,
    // moves Wages from 6 to 7, and gives the new slot type 6 from slot 5. The second returns -1
    // and changes nothing.
    chart.Clear(32001);
    chart.SetAccountLast(32000);
    chart.SetAccountType(5, 6);
    chart.SetAccountName(5, QStringLiteral("Rent"));
    chart.SetAccountName(6, QStringLiteral("Wages"));
    EXPECT_EQ(InsertAccountAfter(chart, 5), 6);
    EXPECT_EQ(chart.AccountLast(), 32001);
    EXPECT_EQ(chart.AccountName(6), QString());
    EXPECT_EQ(chart.AccountType(6), 6);
    EXPECT_EQ(chart.AccountName(7), QStringLiteral("Wages"));
    EXPECT_EQ(InsertAccountAfter(chart, 5), -1);
    EXPECT_EQ(chart.AccountLast(), 32001);
}

TEST(ChartEdits, DeleteKeepsFourteenElementsAndFreesTheLastSlot)
{
    ChartOfAccounts chart = ChartOf({{"1", "a"}, {"2", "b"}, {"3", "c"}});
    // Deleting slot 0 moves b and c down, clears slot 2 and lowers AccountLast to 1, keeping 14
    // elements. The 20-slot chart below drops to 19.
    EXPECT_EQ(DeleteAccountAt(chart, 0), 0);
    EXPECT_EQ(chart.AccountLast(), 1);
    EXPECT_EQ(chart.ElementCount(), 14);
    EXPECT_EQ(chart.AccountName(0), QStringLiteral("b"));
    EXPECT_EQ(chart.AccountName(1), QStringLiteral("c"));
    EXPECT_EQ(chart.AccountName(2), QString());
    EXPECT_TRUE(chart.AccountFolio(2).IsZero());

    ChartOfAccounts big;
    big.Clear(20);
    big.SetAccountLast(19);
    DeleteAccountAt(big, 40);  // beyond the chart: the last account goes
    EXPECT_EQ(big.AccountLast(), 18);
    EXPECT_EQ(big.ElementCount(), 19);
}

TEST(ChartEdits, JournalUseCountsEveryLineUpToLastLine)
{
    Project project;
    project.JournalLines.resize(5);
    project.JournalLines[1].AccountFolio = Folio("1000");
    project.JournalLines[1].ReconcileState = ReconcileStates::Excluded;
    project.JournalLines[4].AccountFolio = Folio("4000");
    project.LastLine = 3;
    EXPECT_TRUE(JournalPostsTo(project, Folio("1000")));
    EXPECT_FALSE(JournalPostsTo(project, Folio("4000")));  // beyond LastLine
    project.LastLine = 99;                                 // past the array: read no further
    EXPECT_TRUE(JournalPostsTo(project, Folio("4000")));
}

}  // namespace chart_checks_test
