// Account look-ups on a large chart: the index against one scan per look-up, plus the
// journal operations that must not grow with the journal.
#include "bench/generators/JournalGenerator.h"
#include "accounting/model/StartupDefaults.h"

#include <QRandomGenerator>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int ChartSize = 30000;
constexpr int IndexedLookups = 1000000;
// Both scan benchmarks still report items processed, so their per-look-up time can be set beside
// the indexed ones.
constexpr int ScannedLookups = 2000;  // a million scans would take minutes; per-item time is what counts

// The scan every look-up used to make.
QString ScanAccountNameOfFolio(const ChartOfAccounts& chart, Currency folio) {
    // Accounts are visited from 0 through AccountLast inclusive, and the first match is returned.
    // A folio that is not above a default Currency never matches. With no match, an empty string
    // is returned.
    const int last = chart.AccountLast();
    for (int k = 0; k <= last; ++k)
        if (chart.AccountFolio(k) == folio && chart.AccountFolio(k) > Currency()) return chart.AccountName(k);
    return {};
}

Currency ScanFolioOfAccountName(const ChartOfAccounts& chart, const QString& name) {
    const int last = chart.AccountLast();
    // An empty name never matches. A name not found returns a default Currency.
    for (int k = 0; k <= last; ++k)
        if (!name.isEmpty() && chart.AccountName(k) == name) return chart.AccountFolio(k);
    return {};
}

// Holds 4096 prepared keys of each kind. The generator is seeded with 7, so every run uses the
// same keys.
struct LookupData {
    ChartOfAccounts chart;
    std::vector<Currency> folios;  // nine in ten held by an account
    QStringList names;
    LookupData() {
        GenerateChart(chart, ChartSize);
        QRandomGenerator random(7);
        for (int i = 0; i < 4096; ++i) {
            const int k = random.bounded(ChartSize);
            // For about one key in ten, the folio is a raw value that is a multiple of three from
            // 3 to 2,997, which may or may not be held by an account. The rest copy the folio of a
            // random account.
            folios.push_back(random.bounded(10) == 0 ? Currency::FromRaw(random.bounded(1, 1000) * 3) : chart.AccountFolio(k));
            // About one name in ten is "No such account", so look-ups that miss are timed too.
            names.append(random.bounded(10) == 0 ? QStringLiteral("No such account") : chart.AccountName(k));
        }
    }
};

const LookupData& Data() {
    // The chart and keys are built once and shared by every look-up and rebuild benchmark.
    static const LookupData data;
    return data;
}

// `count` look-ups per iteration, cycling through the prepared folios and names.
template <typename Lookup>
void RunLookups(benchmark::State& state, int count, Lookup lookup) {
    const LookupData& d = Data();
    for (auto _ : state) {
        // i & 4095 wraps the index onto the 4096 prepared keys: i = 4097 uses key 1.
        for (int i = 0; i < count; ++i) benchmark::DoNotOptimize(lookup(d, i & 4095));
    }
    // Items are counted per look-up, so a run of 1,000,000 and a run of 2,000 give comparable
    // per-item times.
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_AccountNameOfFolio_Index(benchmark::State& state) {
    RunLookups(state, IndexedLookups, [](const LookupData& d, int i) { return d.chart.AccountNameOfFolio(d.folios[i]); });
}
void BM_AccountNameOfFolio_Scan(benchmark::State& state) {
    RunLookups(state, ScannedLookups, [](const LookupData& d, int i) { return ScanAccountNameOfFolio(d.chart, d.folios[i]); });
}
void BM_FolioOfAccountName_Index(benchmark::State& state) {
    RunLookups(state, IndexedLookups, [](const LookupData& d, int i) { return d.chart.FolioOfAccountName(d.names[i]); });
}
void BM_FolioOfAccountName_Scan(benchmark::State& state) {
    RunLookups(state, ScannedLookups, [](const LookupData& d, int i) { return ScanFolioOfAccountName(d.chart, d.names[i]); });
}
BENCHMARK(BM_AccountNameOfFolio_Index)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccountNameOfFolio_Scan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FolioOfAccountName_Index)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FolioOfAccountName_Scan)->Unit(benchmark::kMillisecond);

// What an edit in the chart editor costs the next look-up: one rebuild of an index.
void BM_NameIndexRebuildAfterRename(benchmark::State& state) {
    // A copy, so the setter calls below leave the shared chart untouched.
    ChartOfAccounts chart = Data().chart;
    int k = 0;
    for (auto _ : state) {
        // The name is set to its own value, so the chart's content never changes. What is timed is
        // the setter and the look-up that follows it.
        chart.SetAccountName(k, chart.AccountName(k));
        benchmark::DoNotOptimize(chart.FolioOfAccountName(chart.AccountName(k)));
        // k walks through every account and wraps at ChartSize.
        k = (k + 1) % ChartSize;
    }
}
BENCHMARK(BM_NameIndexRebuildAfterRename)->Unit(benchmark::kMicrosecond);

void BM_FolioIndexRebuildAfterRenumber(benchmark::State& state) {
    ChartOfAccounts chart = Data().chart;
    int k = 0;
    for (auto _ : state) {
        // Same pattern for folios: each account's own folio is written back, then looked up by it.
        chart.SetAccountFolio(k, chart.AccountFolio(k));
        benchmark::DoNotOptimize(chart.AccountNameOfFolio(chart.AccountFolio(k)));
        k = (k + 1) % ChartSize;
    }
}
BENCHMARK(BM_FolioIndexRebuildAfterRenumber)->Unit(benchmark::kMicrosecond);

void BM_NewStart(benchmark::State& state) {
    Project project;
    for (auto _ : state) {
        // NewStart is called again on the same project each iteration.
        project.NewStart();
        benchmark::DoNotOptimize(project.JournalLines.data());
    }
}
BENCHMARK(BM_NewStart)->Unit(benchmark::kMillisecond);

// Selection costs the same on a journal of 1,000 and of 1,000,000 lines.
void BM_NSelEntry(benchmark::State& state) {
    Project project;
    LoadDefaultChart(project.Chart);
    // range(0) sets the journal's line count: 1,000 or 1,000,000.
    GenerateJournal(project, static_cast<int32_t>(state.range(0)));
    QRandomGenerator random(3);
    for (auto _ : state) {
        // A random line from 0 through LastLine, seeded with 3 so every run selects the same
        // sequence of lines.
        project.NSelEntry(random.bounded(project.LastLine + 1));
        benchmark::DoNotOptimize(project.EntryLastLine);
    }
}
BENCHMARK(BM_NSelEntry)->Arg(1000)->Arg(1000000);

void BM_GenerateJournal(benchmark::State& state) {
    Project project;
    LoadDefaultChart(project.Chart);
    // Each iteration regenerates into the same project, and items are counted as the lines
    // generated.
    for (auto _ : state) GenerateJournal(project, static_cast<int32_t>(state.range(0)));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GenerateJournal)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
