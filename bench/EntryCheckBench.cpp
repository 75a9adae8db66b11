// The New Entry check over a journal of a million lines: one pass, no allocation per line.
// The journal is sound, so every line is visited.
#include "accounting/model/EntryChecks.h"
#include "accounting/model/StartupDefaults.h"
#include "generators/JournalGenerator.h"
#include <benchmark/benchmark.h>

namespace {

const Project& Journal()
{
    static const Project project = [] {
        Project p;
        LoadDefaultChart(p.Chart);
        GenerateJournal(p, 1000000);
        return p;
    }();
    return project;
}

void BM_EntryCheck(benchmark::State& state)
{
    const Project& p = Journal();
    for (auto _ : state) {
        EntryCheckResult result = CheckEntries(p);
        if (!result.Passed()) state.SkipWithError("the generated journal should pass");
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations() * (int64_t{p.LastLine} + 1));
}
BENCHMARK(BM_EntryCheck)->Unit(benchmark::kMillisecond);

}  // namespace
