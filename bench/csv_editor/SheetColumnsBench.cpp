// The whole-table commands of the CSV editor on a 3,000,000 x 10 file: Insert Column and
// Delete Column (its totals with it, the displays shown) at column 3, and a Find for a text
// that no cell holds, which reads every cell. Each run works on a fresh copy of the loaded
// table; making the copy is not timed.
#include "bench/generators/BenchProcess.h"
#include "bench/generators/CsvGenerator.h"
#include "csveditor/data/SheetFile.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int64_t Rows = 3000000;

const SheetModel& LoadedModel() {
    static const SheetModel model = [] {
        const QString path =
            BenchProcess::WrittenFile(QStringLiteral("rows.csv"), [] { return CsvGenerator::Make(Rows); });
        SheetModel m(LocaleInfo::MonthFirst());
        SheetFile::LoadFile(m, path, Delimiter::Comma);
        m.AddTotals();
        return m;
    }();
    return model;
}

template <class Command>
void RunOnCopies(benchmark::State& state, Command command) {
    const SheetModel& loaded = LoadedModel();
    for (auto _ : state) {
        state.PauseTiming();
        auto model = std::make_unique<SheetModel>(loaded);
        model->SetCurrentCell(3, 1);
        state.ResumeTiming();
        command(*model);
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    state.counters["peak_rss_MB"] = BenchProcess::PeakMegabytes();
}

void BM_InsertColumn(benchmark::State& state) {
    RunOnCopies(state, [](SheetModel& model) {
        model.InsertCol();
        benchmark::DoNotOptimize(model.LastCol());
    });
}
BENCHMARK(BM_InsertColumn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_DeleteColumn(benchmark::State& state) {
    RunOnCopies(state, [](SheetModel& model) {
        model.DelCol();
        benchmark::DoNotOptimize(model.GrandTotal());
    });
}
BENCHMARK(BM_DeleteColumn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_FindMissingText(benchmark::State& state) {
    RunOnCopies(state, [](SheetModel& model) {
        model.SetFindPosition(0, 0);
        benchmark::DoNotOptimize(model.FindCon(QStringLiteral("no such text")));
    });
}
BENCHMARK(BM_FindMissingText)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
