// The general journal listing opened on "ALL" of a journal of a million lines, headless: the
// window made, every entry listed and the first page drawn; and the page drawn again as the
// pointer moves over the rows.
#include "accounting/ledgers/windows/GeneralJournal.h"
#include "bench/generators/BusyAccountJournal.h"
#include "bench/generators/HeadlessApp.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int32_t JournalSize = 1000000;
constexpr int ChartSize = 30000;

struct Bench : JournalLink {
    Bench() : data(GenerateBusyAccountProject(JournalSize, ChartSize))
    {
        state.DecimalSeparator = u'.';
        state.ThousandSeparator = u',';
        data.project.DecimalsJournals = 2;
        for (int k = 0; k <= data.project.Chart.AccountLast(); ++k)
            names << data.project.Chart.AccountName(k);
    }
    void RestoreIfMinimised() override {}
    void ScrollJournalTo(int32_t) override {}
    void Helper(const QString&) override {}
    QStringList AccountList() const override { return names; }
    QPixmap ToolBarPicture() const override { return {}; }

    GeneralJournalServices Services()
    {
        return GeneralJournalServices{
            LedgerWindowServices{data.project, state, prompt, LocaleInfo::MonthFirst(),
                                 ScreenMetrics(QSize(1280, 1024), 15), printers, [](QWidget*) {}, *this},
            {}};
    }

    BusyAccountProject data;
    ProgramState state;
    QtPrompt prompt;
    Printers printers;
    QStringList names;
};

Bench& Data()
{
    HeadlessApp();
    static Bench bench;
    return bench;
}

void BM_JournalListingOpenAll(benchmark::State& run)
{
    Bench& b = Data();
    for (auto _ : run) {
        GeneralJournal window(b.Services(), ListingKind::Journal);
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.show();
        benchmark::DoNotOptimize(window.Listing().ListCount());
    }
}
BENCHMARK(BM_JournalListingOpenAll)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_JournalListingHoverRepaint(benchmark::State& run)
{
    Bench& b = Data();
    GeneralJournal window(b.Services(), ListingKind::Journal);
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
