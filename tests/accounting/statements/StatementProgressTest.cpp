// The statements step the progress bar while they read the journal: in order, about once per
// hundredth of the journal, and only for lines that count, without changing what they compute.
#include "accounting/files/ProgressHook.h"
#include "accounting/statements/BalanceSheet.h"
#include "accounting/statements/IncomeStatement.h"
#include "accounting/statements/PeriodProfit.h"
#include "accounting/statements/TrialBalance.h"

#include "StatementFixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace statement_progress_test {

using namespace statements_test;

namespace {

// A thousand lines: sales into the bank, one entry of two lines a day.
Project ThousandLines(uint8_t reconcile = 0)
{
    std::vector<LineSpec> lines;
    for (int k = 0; k < 500; ++k) {
        lines.push_back({Day + k, Dr, "1000", "10", reconcile});
        lines.push_back({Day + k, Cr, "4000", "10", reconcile});
    }
    // Only Bank (1000) and Sales (4000) get lines. The Till sub-account and Capital appear in the
    // chart but have no lines.
    return ProjectOf({{"1000", "Bank", 0}, {"1000.1", "Till", 0}, {"3000", "Capital", 7}, {"4000", "Sales", 5}},
                     lines);
}

// The bar's percentages as the hook stepped it, one entry per step.
struct StepLog {
    // The counters are shared with the hook's callback, which steps them and reads them on every
    // call.
    ProgressCounters counters;
    std::vector<int> percents;

    template <class Build>
    void Run(const Project& project, Build&& build)
    {
        // The counters are reset against the journal's last index before any builder runs, so
        // Percent measures progress through this journal.
        counters.Reset(project.LastLine);
        // Each time the hook fires, the bar advances and the percent it would show is appended to
        // the log. The log therefore has one entry per step.
        ProgressHook hook(counters, [this] {
            counters.StepProgress(ProgressHook::BarWidth);
            percents.push_back(counters.Percent(ProgressHook::BarWidth));
        });
        // The builder gets the hook as its progress hook, so the steps recorded are the ones that
        // builder asks for.
        build(&hook);
    }
};

using Builder = std::function<void(const Project&, ProgressHook*)>;

struct NamedBuilder {
    const char* name;
    Builder build;
};

// The period runs from the day before the first entry to Day + 1000. The last entry falls on Day +
// 499, so every line is inside it. The third field is the sub-account flag.
const StatementPeriod WholeYear{Day - 1, Day + 1000, false};

std::vector<NamedBuilder> Builders()
{
    // The trial balance and balance sheet take an as-at day and a sub-account flag, each tried
    // both ways. The income statement and the period profit take the whole year.
    return {
        {"trial balance", [](const Project& p, ProgressHook* h) { BuildTrialBalance(p, {Day + 1000, false}, h); }},
        {"trial balance, sub-accounts", [](const Project& p, ProgressHook* h) { BuildTrialBalance(p, {Day + 1000, true}, h); }},
        {"income statement", [](const Project& p, ProgressHook* h) { BuildIncomeStatement(p, WholeYear, h); }},
        {"balance sheet", [](const Project& p, ProgressHook* h) { BuildBalanceSheet(p, {Day + 1000, false}, h); }},
        {"balance sheet, sub-accounts", [](const Project& p, ProgressHook* h) { BuildBalanceSheet(p, {Day + 1000, true}, h); }},
        {"profit of a period", [](const Project& p, ProgressHook* h) { ProfitOfPeriod(p, WholeYear, h); }},
    };
}

TEST(StatementProgress, EveryBuilderStepsInOrderOncePerHundredthOfTheJournal)
{
    const Project project = ThousandLines();
    for (const NamedBuilder& builder : Builders()) {
        SCOPED_TRACE(builder.name);
        StepLog log;
        log.Run(project, [&](ProgressHook* hook) { builder.build(project, hook); });
        // A thousand counted lines, ten to a step: lines 1, 11, ... 991 step the bar.
        ASSERT_EQ(log.percents.size(), 100u);
        for (size_t k = 0; k < log.percents.size(); ++k)
            EXPECT_EQ(log.percents[k], static_cast<int>(k) + 1);
        // The check runs for every builder on the same project, so each builder must leave the
        // counters at the same end point.
        EXPECT_EQ(log.counters.ProgressNext, 1000);
    }
}

TEST(StatementProgress, LinesThatDoNotCountLeaveTheBarStill)
{
    for (const NamedBuilder& builder : Builders()) {
        SCOPED_TRACE(builder.name);
        StepLog log;
        // Every line carries reconcile state 2, so all thousand are left out and no builder should
        // step at all.
        const Project excluded = ThousandLines(2);
        log.Run(excluded, [&](ProgressHook* hook) { builder.build(excluded, hook); });
        EXPECT_TRUE(log.percents.empty());
    }
    const Project project = ThousandLines();
    StepLog refused;
    // This period ends the day before it starts, so the income statement is expected to read no
    // lines and so never step.
    refused.Run(project, [&](ProgressHook* hook) { BuildIncomeStatement(project, {Day, Day - 1, false}, hook); });
    EXPECT_TRUE(refused.percents.empty());
}

TEST(StatementProgress, TheHookChangesNothingComputed)
{
    const Project project = ThousandLines();
    ProgressCounters counters;
    counters.Reset(project.LastLine);
    ProgressHook hook(counters);
    // This hook has no callback. Each result is compared with the same build run without a hook,
    // and Day + 300 cuts the journal part way through.
    EXPECT_EQ(BuildTrialBalance(project, {Day + 300, true}, &hook), BuildTrialBalance(project, {Day + 300, true}));
    // The income statements are compared on the revenue list, the expense list and the net profit.
    const IncomeStatement stepped = BuildIncomeStatement(project, WholeYear, &hook);
    const IncomeStatement plain = BuildIncomeStatement(project, WholeYear);
    EXPECT_EQ(stepped.RevenueAccts, plain.RevenueAccts);
    EXPECT_EQ(stepped.ExpenseAccts, plain.ExpenseAccts);
    EXPECT_EQ(stepped.NetProfit, plain.NetProfit);
    EXPECT_EQ(BuildBalanceSheet(project, {Day + 300, true}, &hook), BuildBalanceSheet(project, {Day + 300, true}));
    EXPECT_EQ(ProfitOfPeriod(project, WholeYear, &hook), ProfitOfPeriod(project, WholeYear));
}

}  // namespace

}  // namespace statement_progress_test
