// Load, save, sort and totals of a 1,000,000 x 10 delimited file; the load is compared with a
// plain read of the same bytes. Peak memory: run the load alone under /usr/bin/time -v, or
// read the peak_rss_MB counter.
#include "csveditor/data/DelimitedWriter.h"
#include "csveditor/data/SheetFile.h"
#include "bench/generators/BenchProcess.h"
#include "bench/generators/CsvGenerator.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The row count handed to CsvGenerator::Make; the file's ten columns come from the generator.
constexpr int64_t Rows = 1000000;

const QString& SourcePath() {
    // The static local writes the file once per process. The plain read, the load and LoadedModel
    // all use this one path.
    static const QString path =
        BenchProcess::WrittenFile(QStringLiteral("rows.csv"), [] { return CsvGenerator::Make(Rows); });
    return path;
}

SheetModel& LoadedModel() {
    // Built once and shared by the save, sort and totals benchmarks. The sorts reorder it in
    // place, so later benchmarks see the row order the earlier ones left.
    static SheetModel model = [] {
        SheetModel m(LocaleInfo::MonthFirst());
        SheetFile::LoadFile(m, SourcePath(), Delimiter::Comma);
        return m;
    }();
    return model;
}

void BM_PlainRead(benchmark::State& state) {
    const QString& path = SourcePath();
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        // The whole file is read into memory, and the MB counter reports its size, giving a floor
        // to compare against BM_Load.
        QByteArray bytes = file.readAll();
        benchmark::DoNotOptimize(bytes.data());
        state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
    }
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Load(benchmark::State& state) {
    const QString& path = SourcePath();
    for (auto _ : state) {
        SheetModel model(LocaleInfo::MonthFirst());
        const FileOutcome outcome = SheetFile::LoadFile(model, path, Delimiter::Comma);
        // A load that does not end in Done marks the run as failed instead of timing a partial
        // model.
        if (outcome.status != FileOutcome::Status::Done) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(model.LastRow());
    }
    // Set once after the loop, so the counter shows the process's peak for everything run up to
    // this point.
    state.counters["peak_rss_MB"] = BenchProcess::PeakMegabytes();
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Save(benchmark::State& state) {
    SheetModel& model = LoadedModel();
    // The directory and the file saved in it are removed when dir goes out of scope. Each
    // iteration overwrites the same target.
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("saved.csv"));
    for (auto _ : state) {
        if (SheetFile::SaveFile(model, target, Delimiter::Comma).status != FileOutcome::Status::Done)
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SortByNumberColumn(benchmark::State& state) {
    SheetModel& model = LoadedModel();
    int direction = 0;
    for (auto _ : state) {
        // range(0) is the sort column, 2 or 6 as registered below, chosen through the current cell
        // in row 0.
        model.SetCurrentCell(static_cast<int>(state.range(0)), 0);
        model.SortRows(direction);
        direction = 1 - direction;  // alternate so that no run sorts sorted input only
    }
}
BENCHMARK(BM_SortByNumberColumn)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SortByNumberColumn)->Arg(6)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SortByTextColumn(benchmark::State& state) {
    SheetModel& model = LoadedModel();
    int direction = 0;
    for (auto _ : state) {
        // 10 - 1 is the last of the file's ten columns, counting from zero.
        model.SetCurrentCell(10 - 1, 0);
        model.SortRows(direction);
        direction = 1 - direction;
    }
}
BENCHMARK(BM_SortByTextColumn)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SortByDateColumn(benchmark::State& state) {
    SheetModel& model = LoadedModel();
    int direction = 0;
    for (auto _ : state) {
        model.SetCurrentCell(7, 0);
        model.SortRows(direction);
        direction = 1 - direction;
    }
}
BENCHMARK(BM_SortByDateColumn)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the editor does on every key release: one cell changes, then AddTotals.
void BM_EditThenAddTotals(benchmark::State& state) {
    SheetModel& model = LoadedModel();
    // One totals pass before timing, so each timed call follows an earlier AddTotals as it would
    // in the editor.
    model.AddTotals();
    int value = 0;
    for (auto _ : state) {
        // Column 3 of row 500,000, the middle of the file. The typed text cycles "1", "2", …
        // "999", "0", "1", so the cell changes on every iteration.
        model.TypeInto(3, 500000, QString::number(++value % 1000));
        model.AddTotals();
        benchmark::DoNotOptimize(model.GrandTotal());
    }
}
BENCHMARK(BM_EditThenAddTotals)->Unit(benchmark::kMicrosecond);

void BM_FullTotalsRecount(benchmark::State& state) {
    SheetModel& model = LoadedModel();
    for (auto _ : state) {
        // The full recount, timed against the single-edit path of BM_EditThenAddTotals.
        model.RecomputeTotals();
        benchmark::DoNotOptimize(model.GrandTotal());
    }
}
BENCHMARK(BM_FullTotalsRecount)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
