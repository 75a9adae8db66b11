#include "StatementWindowFixture.h"

#include "platform/DateStyles.h"

#include <gtest/gtest.h>

namespace long_system_date_test {

using namespace statements_test;

namespace {

// A project kept in the system's short date, on a system whose short date ("10 Mar 2023")
// is longer than a date box holds.
struct LongDateStatements : StatementWindowFixture {
    LongDateStatements()
    {
        project.DateStyleIndex = 0;
        locale.shortDateFormat = QStringLiteral("d MMM yyyy");
        locale.dateSeparator = u' ';
    }
    QString Shown(DateSerial day) const { return FormatDateByStyle(day, project.DateStyleIndex, locale); }
};

}  // namespace

TEST(LongSystemDate, StatementsOfAStyleZeroProjectListTheirRows)
{
    LongDateStatements f;
    EXPECT_EQ(f.Shown(Day + 9), DateText(Day + 9));

    auto trial = f.Open<Trial_Balance>();
    trial->ISCalander()->SetText(f.Shown(Day + 9));
    trial->mainLOAD();
    EXPECT_EQ(trial->Page().rows.size(), 7u);
    EXPECT_EQ(trial->Page().debitTotalText, QStringLiteral("1,557.00"));

    auto income = f.Open<Income_Statement>();
    EXPECT_EQ(income->DateSearch(0)->Text(), DateText(Day));
    income->Form_Activate2();
    EXPECT_EQ(f.state.NetProfit, Amount("157"));

    auto sheet = f.Open<Balance_Sheet>();
    sheet->BalanceMainLOAD();
    EXPECT_EQ(sheet->Sheet().CurrentAssets.count, 2);
    EXPECT_TRUE(f.prompt.Messages().isEmpty());
    // The project keeps the style it was saved with.
    EXPECT_EQ(f.project.DateStyleIndex, 0);
}

}  // namespace long_system_date_test
