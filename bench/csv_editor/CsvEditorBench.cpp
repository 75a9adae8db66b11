// The CSV editor on a 1,000,000 x 10 file of quoted names, codes with leading zeros, amounts
// and dates: load, save, one page of the grid painted at the middle of the table, and one
// cell edit as the cell editor makes it on a key release, with the totals shown. And a file
// whose one field is 30 MB, opened by the window, painted and scrolled.
#include "bench/generators/BenchProcess.h"
#include "bench/generators/QuotedCsvGenerator.h"
#include "csveditor/data/SheetFile.h"
#include "csveditor/data/SheetFileFlow.h"
#include "csveditor/ui/EditorTyping.h"
#include "csveditor/ui/cSheet.h"
#include "platform/ScriptedPrompt.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int64_t Rows = 1000000;

using BenchProcess::Folder;

const QString& SourcePath() {
    static const QString path =
        BenchProcess::WrittenFile(QStringLiteral("quoted.csv"), [] { return QuotedCsvGenerator::Make(Rows); });
    return path;
}

struct Window {
    SettingsStore settings{Folder().filePath(QStringLiteral("settings"))};
    ScriptedPrompt prompt;
    MySpreadGlobal global;
    cSheet sheet{SheetServices{settings, prompt, global, QStringLiteral("Varnok"), LocaleInfo::MonthFirst()}};

    Window() {
        sheet.resize(1024, 700);
        SheetFile::LoadFile(sheet.Model(), SourcePath(), Delimiter::Comma);
        sheet.Layout();
    }
};

Window& LoadedWindow() {
    static Window window;
    return window;
}

void BM_Load(benchmark::State& state) {
    const QString& path = SourcePath();
    const double fileMegabytes = static_cast<double>(QFile(path).size()) / (1024.0 * 1024.0);
    for (auto _ : state) {
        SheetModel model(LocaleInfo::MonthFirst());
        if (SheetFile::LoadFile(model, path, Delimiter::Comma).status != FileOutcome::Status::Done)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(model.LastRow());
    }
    state.counters["file_MB"] = fileMegabytes;
    state.counters["peak_rss_MB"] = BenchProcess::PeakMegabytes();
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_Save(benchmark::State& state) {
    SheetModel& model = LoadedWindow().sheet.Model();
    const QString target = Folder().filePath(QStringLiteral("saved.csv"));
    for (auto _ : state) {
        if (SheetFile::SaveFile(model, target, Delimiter::Comma).status != FileOutcome::Status::Done)
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->UseRealTime();

// Paints one page at row `range(0)`, as a repaint after scrolling does.
void BM_PaintPage(benchmark::State& state) {
    Window& window = LoadedWindow();
    window.sheet.XYScroll(1, static_cast<int32_t>(state.range(0)));
    QImage image(window.sheet.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        window.sheet.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintPage)->Arg(1)->Arg(500000)->Arg(999990)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a key release in the cell editor does: the typed text goes into the cell, the totals
// follow, and the cell's text form is read back for the grid.
void BM_CellEditWithTotals(benchmark::State& state) {
    SheetModel& model = LoadedWindow().sheet.Model();
    model.SetTotalsShown(true);
    model.AddTotals();
    int value = 0;
    for (auto _ : state) {
        EditorTyping::TypeCell(model, 4, 500000, QString::number(++value % 1000) + QStringLiteral(".5"));
        model.AddTotals();
        benchmark::DoNotOptimize(model.ColTotal(4));
        benchmark::DoNotOptimize(model.TextForm(4, 500000));
    }
}
BENCHMARK(BM_CellEditWithTotals)->Unit(benchmark::kMicrosecond);

// Row insertion and deletion in the middle of the table with the totals shown, as Ctrl-I and
// Ctrl-D do.
void BM_InsertAndDeleteRow(benchmark::State& state) {
    SheetModel& model = LoadedWindow().sheet.Model();
    model.SetTotalsShown(true);
    for (auto _ : state) {
        model.SetCurrentCell(1, 500000);
        model.InsertRow();
        model.DelRow(20);
        benchmark::DoNotOptimize(model.GrandTotal());
    }
}
BENCHMARK(BM_InsertAndDeleteRow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SortNumberColumn(benchmark::State& state) {
    SheetModel& model = LoadedWindow().sheet.Model();
    int direction = 0;
    for (auto _ : state) {
        model.SetCurrentCell(4, 0);
        model.SortRows(direction);
        direction = 1 - direction;
    }
}
BENCHMARK(BM_SortNumberColumn)->Unit(benchmark::kMillisecond)->UseRealTime();

// A file of 200 short rows after a first data row whose first field, the row's title, is one
// 30 MB field, far wider than a text's measure can hold.
const QString& HugeFieldPath() {
    static const QString path = BenchProcess::WrittenFile(QStringLiteral("hugefield.csv"), [] {
        QByteArray bytes = "Name,Note,Amount\r\n" + QByteArray(30 * 1024 * 1024, 'W') + ",big,1\r\n";
        for (int row = 0; row < 200; ++row) bytes += "row" + QByteArray::number(row) + ",short,2.50\r\n";
        return bytes;
    });
    return path;
}

// The window's own load names the file as the command line does: no dialog is shown.
class CommandLineFile : public SheetFileDialog {
public:
    QString Ask(const QString&, const QString&, const QString&) override { return {}; }
    QString CurrentFolder() const override { return folder_; }
    void SetCurrentFolder(const QString& folder) override { folder_ = folder; }
    void SetNameText(const QString&) override {}
    QString FileTypeExt() const override { return QStringLiteral("csv"); }
    QString DelimChoice() const override { return QStringLiteral("Comma"); }

private:
    QString folder_ = QDir::currentPath();
};

// The window opens the file, paints its first page and scrolls 50 rows down; the counters
// split the time after the load (first paint and scroll), which is when the user waits on a
// window that shows nothing.
void BM_HugeFieldOpenPaintScroll(benchmark::State& state) {
    const QString& path = HugeFieldPath();
    double loadMs = 0, paintMs = 0, scrollMs = 0;
    for (auto _ : state) {
        SettingsStore settings{Folder().filePath(QStringLiteral("settings"))};
        ScriptedPrompt prompt;
        MySpreadGlobal global;
        CommandLineFile file;
        SheetServices services{settings, prompt, global, QStringLiteral("Varnok"), LocaleInfo::MonthFirst()};
        services.fileDialog = &file;
        cSheet sheet(std::move(services));
        sheet.resize(1024, 700);
        QImage image(sheet.size(), QImage::Format_ARGB32_Premultiplied);
        QElapsedTimer clock;
        clock.start();
        if (!sheet.LoadFile(path)) state.SkipWithError("load failed");
        loadMs += static_cast<double>(clock.nsecsElapsed()) / 1e6;
        clock.restart();
        sheet.render(&image);
        paintMs += static_cast<double>(clock.nsecsElapsed()) / 1e6;
        clock.restart();
        sheet.XYScroll(0, 50);
        sheet.render(&image);
        scrollMs += static_cast<double>(clock.nsecsElapsed()) / 1e6;
        benchmark::DoNotOptimize(image.constBits());
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["load_ms"] = loadMs / runs;
    state.counters["first_paint_ms"] = paintMs / runs;
    state.counters["scroll_paint_ms"] = scrollMs / runs;
    state.counters["peak_rss_MB"] = BenchProcess::PeakMegabytes();
}
BENCHMARK(BM_HugeFieldOpenPaintScroll)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
