// Random balanced journals on charts where every sub-account has its main account: the
// statements must agree with each other and with double entry, folded or not.
#include "accounting/model/Project.h"
#include "accounting/statements/BalanceSheet.h"
#include "accounting/statements/IncomeStatement.h"
#include "accounting/statements/PeriodProfit.h"
#include "accounting/statements/TrialBalance.h"

#include <QRandomGenerator>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

constexpr DateSerial FirstDay = 44000;

// Main accounts with a random type from 0 to 7; sub-accounts share their main account's type
// (the sheet's profit always folds, so a sub-account typed apart would move money between
// the sheet and the profit). The chart order is shuffled, so sub-accounts often come first.
void RandomChart(ChartOfAccounts& chart, QRandomGenerator& random) {
    std::vector<ChartAccount> accounts;
    const int mains = random.bounded(2, 12);
    for (int m = 0; m < mains; ++m) {
        const int64_t whole = 1000 + 10 * m;
        const uint8_t type = static_cast<uint8_t>(random.bounded(8));
        accounts.push_back({QStringLiteral("Main %1").arg(whole), Currency::FromWhole(whole), type, {}, {}});
        const int subs = random.bounded(3);
        for (int s = 1; s <= subs; ++s)
            accounts.push_back({QStringLiteral("Sub %1.%2").arg(whole).arg(s),
                                Currency::FromRaw(whole * Currency::Scale + s * 1000), type, {}, {}});
    }
    for (size_t k = accounts.size() - 1; k > 0; --k)
        std::swap(accounts[k], accounts[static_cast<size_t>(random.bounded(static_cast<int>(k) + 1))]);
    chart.Clear(static_cast<int>(accounts.size()));
    for (size_t k = 0; k < accounts.size(); ++k) chart.SetAccount(static_cast<int>(k), accounts[k]);
    chart.SetAccountLast(static_cast<int16_t>(accounts.size() - 1));
}

// Entries of two to five lines whose debits equal their credits; a whole entry may be
// excluded from the statements.
void RandomJournal(Project& project, QRandomGenerator& random) {
    const int accountCount = project.Chart.AccountLast() + 1;
    std::vector<JournalLine> lines;
    const int entries = random.bounded(1, 40);
    for (int e = 0; e < entries; ++e) {
        const DateSerial date = FirstDay + random.bounded(60);
        const uint8_t state = static_cast<uint8_t>(random.bounded(3));
        const int debits = random.bounded(1, 4);
        int64_t balance = 0;
        auto add = [&](uint8_t side, int64_t raw) {
            JournalLine line;
            line.EntryDate = date;
            line.Side = side;
            line.AccountFolio = project.Chart.AccountFolio(random.bounded(accountCount));
            line.Amount = Currency::FromRaw(raw);
            line.ReconcileState = state;
            lines.push_back(line);
        };
        for (int d = 0; d < debits; ++d) {
            const int64_t raw = random.bounded(1, 10'000'000);
            balance += raw;
            add(LineSide::Debit, raw);
        }
        const int64_t part = static_cast<int64_t>(random.bounded(quint64{0}, static_cast<quint64>(balance)));
        add(LineSide::Credit, part);
        add(LineSide::Credit, balance - part);
    }
    project.JournalLines = lines;
    project.LastLine = static_cast<int32_t>(lines.size()) - 1;
}

TEST(StatementProperties, RandomBalancedJournalsAgreeAcrossStatements) {
    QRandomGenerator random(20261214);
    for (int round = 0; round < 300; ++round) {
        Project project;
        RandomChart(project.Chart, random);
        RandomJournal(project, random);
        const DateSerial asAt = FirstDay + random.bounded(-2, 62);
        for (const bool subAccounts : {false, true}) {
            SCOPED_TRACE(testing::Message() << "round " << round << " sub-accounts " << subAccounts);
            const TrialBalance tb = BuildTrialBalance(project, {asAt, subAccounts});
            EXPECT_EQ(tb.DebitTotal(), tb.CreditTotal);

            const StatementPeriod period{FirstDay + random.bounded(30), asAt, subAccounts};
            const IncomeStatement statement = BuildIncomeStatement(project, period);
            EXPECT_EQ(statement.NetProfit, ProfitOfPeriod(project, period));
            EXPECT_EQ(statement.NetProfit, statement.GrossProfit - statement.ExpenseTotal);

            const BalanceSheet sheet = BuildBalanceSheet(project, {asAt, subAccounts});
            EXPECT_EQ(sheet.CA + sheet.NCA, sheet.CL + sheet.NCL + sheet.CapitalTotal + sheet.NetProfit);
        }
    }
}

}  // namespace
