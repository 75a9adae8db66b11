// The chart editor's checks on close for a chart of 30,000 accounts: names trimmed,
// AccountLast raised, then numbers and names tested for gaps and doubles.
#include "bench/generators/JournalGenerator.h"
#include "accounting/dialogs/ChartCloseChecks.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int ChartSize = 30000;

// A sound chart: every check runs to the end.
void BM_CloseChecksSoundChart(benchmark::State& state)
{
    ChartOfAccounts chart;
    GenerateChart(chart, ChartSize);
    for (auto _ : state) {
        PrepareChartForClose(chart);
        auto failure = CheckChartOnClose(chart, u'.');
        benchmark::DoNotOptimize(failure);
    }
    state.SetItemsProcessed(state.iterations() * ChartSize);
}
BENCHMARK(BM_CloseChecksSoundChart)->Unit(benchmark::kMillisecond);

// The last account repeats the first one's name: the name check finds it only after the
// number check has run through the whole chart.
void BM_CloseChecksLastNameDoubled(benchmark::State& state)
{
    ChartOfAccounts chart;
    GenerateChart(chart, ChartSize);
    chart.SetAccountName(ChartSize - 1, chart.AccountName(0));
    for (auto _ : state) {
        PrepareChartForClose(chart);
        auto failure = CheckChartOnClose(chart, u'.');
        if (!failure || failure->flagged != ChartSize - 1)
            state.SkipWithError("wrong pair");
        benchmark::DoNotOptimize(failure);
    }
    state.SetItemsProcessed(state.iterations() * ChartSize);
}
BENCHMARK(BM_CloseChecksLastNameDoubled)->Unit(benchmark::kMillisecond);

}  // namespace
