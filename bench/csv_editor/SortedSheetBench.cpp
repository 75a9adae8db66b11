// The CSV editor's window on a 3,000,000 x 10 file sorted by an amount column: what a user
// waits for after the sort has scattered the rows' cells.
// - A key typed after a click that grows the table (a cell of the last row), and Right, which
//   moves on to the next cell: processor time of each key with the paint it causes.
// - Ctrl+S after Insert Column: the time from the save's start to its first progress step,
//   when the progress window shows.
#include "bench/generators/BenchProcess.h"
#include "bench/generators/CommandLineSheetFile.h"
#include "bench/generators/CsvGenerator.h"
#include "bench/generators/HeadlessApp.h"
#include "controls/WaitScreen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <ctime>

namespace {

constexpr int64_t Rows = 3000000;
constexpr int AmountColumn = 6;

double ProcessMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The window with the table loaded and sorted; its save dialog answers with one name in the
// bench's folder.
struct SortedWindow {
    CommandLineWindow window;
    cSheet& sheet = window.sheet;

    SortedWindow() {
        window.file.answer = QStringLiteral("saved.csv");
        window.file.SetCurrentFolder(BenchProcess::Folder().path());
        sheet.show();
        const QString path =
            BenchProcess::WrittenFile(QStringLiteral("rows.csv"), [] { return CsvGenerator::Make(Rows); });
        if (!sheet.LoadFile(path)) return;
        // Click an amount, then Sort A-Z.
        ClickCell(AmountColumn, 1);
        sheet.SortRows(0);
        QApplication::processEvents();
    }
    // A click on a cell the view shows.
    void ClickCell(int col, int row) {
        const GridView& v = sheet.View();
        sheet.OpenCellAt((col - v.FirstCol + 0.5) * v.CellWidth, (row - v.FirstRow + 0.5) * v.RowHeight);
    }
    void Key(Qt::Key key, const QString& text) {
        QLineEdit* editor = sheet.EditGrid();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(editor, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(editor, &release);
        sheet.repaint();
    }
};

SortedWindow& Window() {
    HeadlessApp();
    // Never destroyed: a window torn down after main returns outlives the Qt it was made with.
    static SortedWindow* window = new SortedWindow;
    return *window;
}

// Each run: the view at the end of the table, a click on the last row, which gives the table
// one row more, a figure typed there, and Right.
void BM_KeyAfterGrowingClick(benchmark::State& state) {
    SortedWindow& w = Window();
    SheetModel& model = w.sheet.Model();
    if (model.LastRow() < Rows) state.SkipWithError("the table did not load");
    state.counters["rows"] = model.LastRow();
    double clickMs = 0, keyMs = 0, rightMs = 0, slowestKeyMs = 0;
    for (auto _ : state) {
        const int last = model.LastRow();
        w.sheet.XYScroll(0, last - 3);
        double start = ProcessMs();
        w.ClickCell(1, last);
        clickMs += ProcessMs() - start;
        if (model.LastRow() != last + 1) state.SkipWithError("the click did not grow the table");
        w.sheet.EditGrid()->setCursorPosition(w.sheet.EditGrid()->text().size());
        start = ProcessMs();
        w.Key(Qt::Key_5, QStringLiteral("5"));
        const double key = ProcessMs() - start;
        keyMs += key;
        slowestKeyMs = std::max(slowestKeyMs, key);
        start = ProcessMs();
        w.Key(Qt::Key_Right, QString());
        rightMs += ProcessMs() - start;
        state.SetIterationTime(key / 1e3);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["click_cpu_ms"] = clickMs / runs;
    state.counters["key_cpu_ms"] = keyMs / runs;
    state.counters["slowest_key_cpu_ms"] = slowestKeyMs;
    state.counters["right_cpu_ms"] = rightMs / runs;
}
BENCHMARK(BM_KeyAfterGrowingClick)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Notes the moment the first progress window shows.
class FirstProgressStep : public QObject {
public:
    QElapsedTimer clock;
    double shownMs = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && shownMs < 0 && qobject_cast<WaitScreen*>(watched))
            shownMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        return false;
    }
};

// Insert Column at the amount, then Ctrl+S: the time until the progress window shows, and the
// whole save.
void BM_SaveAfterInsertColumn(benchmark::State& state) {
    SortedWindow& w = Window();
    double firstStepMs = 0, saveMs = 0;
    for (auto _ : state) {
        w.sheet.Model().SetCurrentCell(AmountColumn, 1);
        w.sheet.InsertCol();
        FirstProgressStep watch;
        QApplication::instance()->installEventFilter(&watch);
        watch.clock.start();
        if (!w.sheet.SaveFile(0)) state.SkipWithError("save failed");
        const double whole = static_cast<double>(watch.clock.nsecsElapsed()) / 1e6;
        QApplication::instance()->removeEventFilter(&watch);
        if (watch.shownMs < 0) state.SkipWithError("no progress window");
        firstStepMs += watch.shownMs;
        saveMs += whole;
        state.SetIterationTime(watch.shownMs / 1e3);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["first_step_ms"] = firstStepMs / runs;
    state.counters["save_ms"] = saveMs / runs;
    state.counters["peak_rss_MB"] = BenchProcess::PeakMegabytes();
}
BENCHMARK(BM_SaveAfterInsertColumn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    HeadlessApp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
