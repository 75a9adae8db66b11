// The general journal listing opened on "ALL" of a journal of a million lines, headless: the
// window made, every entry listed and the first page drawn; and the page drawn again as the
// pointer moves over the rows.
#include "accounting/ledgers/windows/GeneralJournal.h"
#include "bench/generators/LedgerWindowBench.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void BM_JournalListingOpenAll(benchmark::State& run)
{
    LedgerWindowBench& b = LedgerWindowBenchData();
    for (auto _ : run) {
        GeneralJournal window(GeneralJournalServices{b.Services(), {}}, ListingKind::Journal);
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.show();
        benchmark::DoNotOptimize(window.Listing().ListCount());
    }
}
BENCHMARK(BM_JournalListingOpenAll)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_JournalListingHoverRepaint(benchmark::State& run)
{
    LedgerWindowBench& b = LedgerWindowBenchData();
    GeneralJournal window(GeneralJournalServices{b.Services(), {}}, ListingKind::Journal);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.resize(1200, 900);
    window.show();
    double y = 70;
    for (auto _ : run) {
        window.PointerMoved(QPointF(200, y));
        y = y > 800 ? 70 : y + 7;
        benchmark::DoNotOptimize(window.Drawn().HoverLine);
    }
}
BENCHMARK(BM_JournalListingHoverRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
