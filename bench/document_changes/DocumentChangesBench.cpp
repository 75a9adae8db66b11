// What knowing that a document changed costs. The journal window on a project of a million
// entries (2.6 million lines), opened from its file: a browsing key (Page Down, Page Up, Down,
// Up in turn) with everything it posts carried out, before any change and after one. And the
// CSV editor on three million rows: load, sort and save through its window (which also keeps
// the mark of unsaved changes) against the same work's core run under its progress window.
#include "accounting/files/BinaryProjectFile.h"
#include "accounting/model/RowEdits.h"
#include "accounting/model/StartupDefaults.h"
#include "accounting/ui/TAcount.h"
#include "bench/generators/BenchProcess.h"
#include "bench/generators/CommandLineSheetFile.h"
#include "bench/generators/CsvGenerator.h"
#include "bench/generators/HeadlessApp.h"
#include "bench/generators/JournalGenerator.h"
#include "bench/generators/JournalWindowBench.h"
#include "controls/QelVerticalScroll.h"
#include "csveditor/data/SheetFile.h"
#include "csveditor/ui/SpreadFileDialog.h"
#include "csveditor/ui/cSheet.h"
#include "platform/ProgramExit.h"
#include "platform/ScriptedPrompt.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

namespace {

using BenchProcess::Folder;

// --- The journal window -------------------------------------------------------------------------

constexpr int32_t JournalLines = 2600000;

const QString& ProjectPath()
{
    static const QString path = [] {
        Project project;
        ProgramState state;
        SettingsStore settings(Folder().filePath(QStringLiteral("project-settings")));
        ApplyStartupDefaults(project, state, settings);
        GenerateJournal(project, JournalLines);
        const QString file = Folder().filePath(QStringLiteral("million.cvn"));
        ProgressCounters counters;
        ProgressHook progress(counters);
        WriteBinaryProject(file, project, progress);
        return file;
    }();
    return path;
}

// range(0): 0 = the project as opened, 1 = after one change typed into the journal.
void BM_JournalBrowsingKey(benchmark::State& run)
{
    JournalWindowBench journal(QStringLiteral("journal-settings"), ProjectPath());
    if (journal.project.LastLine < JournalLines - 1) run.SkipWithError("project not opened");
    if (run.range(0) == 1) {
        journal.project.NSelEntry(0);
        WriteEntryNotes(journal.project, QStringLiteral("changed"), QString());
    }
    if (journal.window->ProjectChanged() != (run.range(0) == 1)) run.SkipWithError("unexpected mark");
    QelVerticalScroll* scroll = journal.window->ScrollAcc();
    scroll->SetValue(JournalLines / 2);
    const Qt::Key keys[] = {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Down, Qt::Key_Up};
    size_t k = 0;
    for (auto _ : run) BenchKey(scroll, keys[k++ % 4]);
}
BENCHMARK(BM_JournalBrowsingKey)->Arg(0)->Arg(1)->ArgName("changed")->Unit(benchmark::kMicrosecond)->Iterations(400);

// --- The CSV editor -------------------------------------------------------------------------------

constexpr int64_t CsvRows = 3000000;

const QString& CsvPath()
{
    static const QString path =
        BenchProcess::WrittenFile(QStringLiteral("rows.csv"), [] { return CsvGenerator::Make(CsvRows); });
    return path;
}

CommandLineWindow& Sheet()
{
    // Never destroyed: a window torn down after main returns outlives the Qt it was made with.
    static CommandLineWindow* window = [] {
        HeadlessApp();
        auto* made = new CommandLineWindow;
        made->sheet.show();
        return made;
    }();
    return *window;
}

void BM_SheetLoadThroughWindow(benchmark::State& run)
{
    // The file is written and the window made before the clock runs; as in the core's run, a
    // loaded table is open when each load starts.
    const QString& path = CsvPath();
    cSheet& sheet = Sheet().sheet;
    sheet.LoadFile(path);
    for (auto _ : run) {
        if (!sheet.LoadFile(path)) run.SkipWithError("load failed");
        QApplication::processEvents();
    }
}
BENCHMARK(BM_SheetLoadThroughWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_SheetLoadCoreWithProgress(benchmark::State& run)
{
    CommandLineWindow& w = Sheet();
    const QString& path = CsvPath();
    // As in the window, the table open before stays until the new one has loaded.
    SheetModel shown(LocaleInfo::MonthFirst());
    SheetFile::LoadFile(shown, path, Delimiter::Comma);
    for (auto _ : run) {
        SheetModel model(LocaleInfo::MonthFirst());
        {
            SpreadProgress progress(w.sheet.window(), w.global, QStringLiteral("Loading"));
            if (SheetFile::LoadFile(model, path, Delimiter::Comma, progress.Callback()).status !=
                FileOutcome::Status::Done)
                run.SkipWithError("load failed");
            // The window shows a loaded table with its totals, counted under the same window.
            model.AddTotals();
        }
        shown = std::move(model);
        QApplication::processEvents();
        benchmark::DoNotOptimize(shown.LastRow());
    }
}
BENCHMARK(BM_SheetLoadCoreWithProgress)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_SheetSortThroughWindow(benchmark::State& run)
{
    cSheet& sheet = Sheet().sheet;
    if (sheet.Model().LastRow() < CsvRows) sheet.LoadFile(CsvPath());
    int16_t direction = 0;
    for (auto _ : run) {
        sheet.Model().SetCurrentCell(3, 0);
        sheet.SortRows(direction);
        QApplication::processEvents();
        direction = static_cast<int16_t>(1 - direction);
    }
}
BENCHMARK(BM_SheetSortThroughWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_SheetSortCoreWithProgress(benchmark::State& run)
{
    CommandLineWindow& w = Sheet();
    if (w.sheet.Model().LastRow() < CsvRows) w.sheet.LoadFile(CsvPath());
    int direction = 0;
    for (auto _ : run) {
        w.sheet.Model().SetCurrentCell(3, 0);
        {
            SpreadProgress progress(w.sheet.window(), w.global, QStringLiteral("Sorting"));
            progress.Report(0);
            w.sheet.Model().SortRows(direction, progress.Callback());
        }
        QApplication::processEvents();
        direction = 1 - direction;
    }
}
BENCHMARK(BM_SheetSortCoreWithProgress)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_SheetSaveThroughWindow(benchmark::State& run)
{
    cSheet& sheet = Sheet().sheet;
    if (sheet.Model().LastRow() < CsvRows) sheet.LoadFile(CsvPath());
    sheet.Model().SetFilePath(Folder().filePath(QStringLiteral("saved-window.csv")));
    for (auto _ : run) {
        if (!sheet.SaveFile(1)) run.SkipWithError("save failed");
        QApplication::processEvents();
    }
}
BENCHMARK(BM_SheetSaveThroughWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_SheetSaveCoreWithProgress(benchmark::State& run)
{
    CommandLineWindow& w = Sheet();
    if (w.sheet.Model().LastRow() < CsvRows) w.sheet.LoadFile(CsvPath());
    const QString target = Folder().filePath(QStringLiteral("saved-core.csv"));
    for (auto _ : run) {
        {
            SpreadProgress progress(w.sheet.window(), w.global, QStringLiteral("Saving"));
            if (SheetFile::SaveFile(w.sheet.Model(), target, Delimiter::Comma, progress.Callback()).status !=
                FileOutcome::Status::Done)
                run.SkipWithError("save failed");
        }
        QApplication::processEvents();
    }
}
BENCHMARK(BM_SheetSaveCoreWithProgress)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
