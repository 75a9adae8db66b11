// The CSV editor on a 1,000,000 x 10 file of quoted names, codes with leading zeros, amounts
// and dates: load, save, one page of the grid painted at the middle of the table, and one
// cell edit as the cell editor makes it on a key release, with the totals shown. And a file
// whose one field is 30 MB, opened by the window, painted and scrolled; and a cell of 20 MB
// opened in the cell editor, typed into and left, and painted untouched beside an editor.
#include "bench/generators/BenchProcess.h"
#include "bench/generators/CommandLineSheetFile.h"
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
#include <QKeyEvent>
#include <QLineEdit>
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
    // Never destroyed: a window torn down after main returns outlives the Qt it was made with.
    static Window* window = new Window;
    return *window;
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

// The window opens the file, paints its first page and scrolls 50 rows down; the counters
// split the time after the load (first paint and scroll), which is when the user waits on a
// window that shows nothing.
void BM_HugeFieldOpenPaintScroll(benchmark::State& state) {
    const QString& path = HugeFieldPath();
    double loadMs = 0, paintMs = 0, scrollMs = 0;
    for (auto _ : state) {
        CommandLineWindow window;
        cSheet& sheet = window.sheet;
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

// A file whose second field of the first data row, an ordinary cell, is 20 MB.
const QString& HugeCellPath() {
    static const QString path = BenchProcess::WrittenFile(QStringLiteral("hugecell.csv"), [] {
        QByteArray bytes = "Name,Note,Amount\r\nfirst," + QByteArray(20 * 1024 * 1024, 'W') + ",1\r\n";
        for (int row = 0; row < 200; ++row) bytes += "row" + QByteArray::number(row) + ",short,2.50\r\n";
        return bytes;
    });
    return path;
}

void TypeKey(QWidget* editor, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(editor, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(editor, &release);
    editor->repaint();
}

// A click into the huge cell opens the editor on it; ten characters are typed in the middle of
// what it shows (after ten BackSpaces); a click on the cell below leaves it. The counters give each step's time and
// the memory the editing took beyond the loaded window.
void BM_HugeCellEdit(benchmark::State& state) {
    const QString& path = HugeCellPath();
    const double fileMegabytes = static_cast<double>(QFile(path).size()) / (1024.0 * 1024.0);
    double openMs = 0, keyMs = 0, slowestKeyMs = 0, leaveMs = 0, grownMB = 0;
    bool typedKept = false;
    for (auto _ : state) {
        CommandLineWindow window;
        cSheet& sheet = window.sheet;
        sheet.show();
        if (!sheet.LoadFile(path)) state.SkipWithError("load failed");
        QApplication::processEvents();
        const double before = BenchProcess::CurrentMegabytes();
        const GridView& view = sheet.View();
        QElapsedTimer clock;
        clock.start();
        sheet.OpenCellAt(view.CellWidth * 1.5, view.RowHeight * 1.5);
        sheet.EditGrid()->repaint();
        openMs += static_cast<double>(clock.nsecsElapsed()) / 1e6;
        if (sheet.Model().CurRow() != 1 || sheet.Model().CurCol() != 1) state.SkipWithError("wrong cell");
        sheet.EditGrid()->setCursorPosition(sheet.EditGrid()->text().size() / 2);
        // The cell is at the editor's limit: ten BackSpaces make room for the ten characters.
        for (int i = 0; i < 20; ++i) {
            clock.restart();
            if (i < 10)
                TypeKey(sheet.EditGrid(), Qt::Key_Backspace, QStringLiteral("\b"));
            else
                TypeKey(sheet.EditGrid(), static_cast<Qt::Key>(Qt::Key_A + i - 10), QString(QChar(u'a' + i - 10)));
            const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            keyMs += ms;
            slowestKeyMs = std::max(slowestKeyMs, ms);
        }
        grownMB = std::max(grownMB, BenchProcess::CurrentMegabytes() - before);
        clock.restart();
        sheet.OpenCellAt(view.CellWidth * 1.5, view.RowHeight * 2.5);
        QApplication::processEvents();
        leaveMs += static_cast<double>(clock.nsecsElapsed()) / 1e6;
        const QString kept = sheet.Model().TextForm(1, 1);
        typedKept = kept.size() == 20 * 1024 * 1024 && kept.contains(QLatin1String("WabcdefghijW"));
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["file_MB"] = fileMegabytes;
    state.counters["open_ms"] = openMs / runs;
    state.counters["key_ms"] = keyMs / runs / 20;
    state.counters["slowest_key_ms"] = slowestKeyMs;
    state.counters["leave_ms"] = leaveMs / runs;
    state.counters["grown_MB"] = grownMB;
    state.counters["typed_kept"] = typedKept ? 1 : 0;
    state.counters["peak_rss_MB"] = BenchProcess::PeakMegabytes();
}
BENCHMARK(BM_HugeCellEdit)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The huge cell left untouched while the editor is open on the cell right of it: every paint
// of the page (a caret blink repaints it) and every key typed beside it. The counters give the
// time of one paint and of one key with the paint it causes.
void BM_HugeFieldBesideEditor(benchmark::State& state) {
    CommandLineWindow window;
    cSheet& sheet = window.sheet;
    sheet.show();
    if (!sheet.LoadFile(HugeCellPath())) state.SkipWithError("load failed");
    QApplication::processEvents();
    const GridView& view = sheet.View();
    sheet.OpenCellAt(view.CellWidth * 2.5, view.RowHeight * 1.5);
    if (sheet.Model().CurRow() != 1 || sheet.Model().CurCol() != 2) state.SkipWithError("wrong cell");
    QImage image(sheet.size(), QImage::Format_ARGB32_Premultiplied);
    double paintMs = 0, keyMs = 0;
    int keys = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        sheet.render(&image);
        paintMs += static_cast<double>(clock.nsecsElapsed()) / 1e6;
        clock.restart();
        const bool erase = keys % 2 == 1;
        TypeKey(sheet.EditGrid(), erase ? Qt::Key_Backspace : Qt::Key_X, erase ? QStringLiteral("\b") : QStringLiteral("x"));
        sheet.render(&image);
        keyMs += static_cast<double>(clock.nsecsElapsed()) / 1e6;
        ++keys;
        benchmark::DoNotOptimize(image.constBits());
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["paint_ms"] = paintMs / runs;
    state.counters["key_ms"] = keyMs / runs;
}
BENCHMARK(BM_HugeFieldBesideEditor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
