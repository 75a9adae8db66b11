// The T-account window opened on a journal of a million lines and a chart of 30,000 accounts,
// headless: the window made (account list, default dates), an account chosen and its ledger
// built and shown; and a page of rows redrawn while scrolling.
#include "accounting/ledgers/windows/Report.h"
#include "bench/generators/LedgerWindowBench.h"
#include "controls/QelVerticalScroll.h"

#include <QApplication>
#include <QComboBox>
#include <benchmark/benchmark.h>

namespace {

void BM_TAccountWindowOpenAndBuild(benchmark::State& run)
{
    LedgerWindowBench& b = LedgerWindowBenchData();
    for (auto _ : run) {
        Report window(b.Services());
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.show();
        window.tReportAcc()->setEditText(b.data.busyAccountName);
        window.tReportAcc_Click();
        benchmark::DoNotOptimize(window.LedgerRows());
    }
}
BENCHMARK(BM_TAccountWindowOpenAndBuild)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TAccountWindowScrollOneRow(benchmark::State& run)
{
    LedgerWindowBench& b = LedgerWindowBenchData();
    Report window(b.Services());
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    window.tReportAcc()->setEditText(b.data.busyAccountName);
    window.tReportAcc_Click();
    int32_t value = 0;
    for (auto _ : run) {
        value = (value + 1) % 1000;
        window.Vs()->SetValue(value);
    }
}
BENCHMARK(BM_TAccountWindowScrollOneRow)->Unit(benchmark::kMicrosecond);

}  // namespace
