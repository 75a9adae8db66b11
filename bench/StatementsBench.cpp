// The three statements over a 1,000,000-line journal on a chart of 30,000 accounts, with
// sub-accounts folded and listed.
#include "bench/generators/JournalGenerator.h"
#include "accounting/statements/BalanceSheet.h"
#include "accounting/statements/IncomeStatement.h"
#include "accounting/statements/TrialBalance.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int32_t Lines = 1000000;
constexpr int Accounts = 30000;

// Builds the chart and journal once, on first call, and every benchmark here shares that one
// project; each benchmark calls this before its timed loop, so generation is never timed.
const Project& Generated() {
    static const std::unique_ptr<Project> project = [] {
        auto p = std::make_unique<Project>();
        GenerateChart(p->Chart, Accounts);
        GenerateJournal(*p, Lines);
        return p;
    }();
    return *project;
}

// Takes the date of the journal line at index LastLine, so the statements run up to that line's
// date; it is called inside each timed loop.
DateSerial LastDay() {
    const Project& project = Generated();
    return project.JournalLines[static_cast<size_t>(project.LastLine)].EntryDate;
}

void BM_TrialBalance(benchmark::State& state) {
    const Project& project = Generated();
    // The argument from Arg(0) or Arg(1) chooses the run: 0 leaves sub-accounts off, 1 turns them
    // on.
    const bool subAccounts = state.range(0) != 0;
    for (auto _ : state) benchmark::DoNotOptimize(BuildTrialBalance(project, {LastDay(), subAccounts}));
    // Counts every journal line once per iteration: 3 iterations report 3,000,000 items, so the
    // output reads as lines per second.
    state.SetItemsProcessed(state.iterations() * Lines);
}

void BM_IncomeStatement(benchmark::State& state) {
    const Project& project = Generated();
    // The period runs from the first journal line's date.
    const DateSerial first = project.JournalLines[0].EntryDate;
    const bool subAccounts = state.range(0) != 0;
    for (auto _ : state) benchmark::DoNotOptimize(BuildIncomeStatement(project, {first, LastDay(), subAccounts}));
    state.SetItemsProcessed(state.iterations() * Lines);
}

void BM_BalanceSheet(benchmark::State& state) {
    const Project& project = Generated();
    const bool subAccounts = state.range(0) != 0;
    for (auto _ : state) benchmark::DoNotOptimize(BuildBalanceSheet(project, {LastDay(), subAccounts}));
    state.SetItemsProcessed(state.iterations() * Lines);
}

}  // namespace

// Each statement is registered twice, with sub-accounts off and on.
BENCHMARK(BM_TrialBalance)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IncomeStatement)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BalanceSheet)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
