// The T-account window opened on a journal of a million lines and a chart of 30,000 accounts,
// headless: the window made (account list, default dates), an account chosen and its ledger
// built and shown; and a page of rows redrawn while scrolling.
#include "accounting/ledgers/windows/Report.h"
#include "bench/generators/BusyAccountJournal.h"
#include "bench/generators/HeadlessApp.h"
#include "controls/QelVerticalScroll.h"

#include <QApplication>
#include <QComboBox>
#include <benchmark/benchmark.h>

namespace {

constexpr int32_t JournalSize = 1000000;
constexpr int ChartSize = 30000;

struct Bench : JournalLink {
    Bench() : data(GenerateBusyAccountProject(JournalSize, ChartSize))
    {
        state.DecimalSeparator = u'.';
        state.ThousandSeparator = u',';
        state.PrintScale = 1.0f;
        data.project.DecimalsTAccounts = 2;
        for (int k = 0; k <= data.project.Chart.AccountLast(); ++k)
            names << data.project.Chart.AccountName(k);
    }
    void RestoreIfMinimised() override {}
    void ScrollJournalTo(int32_t) override {}
    void Helper(const QString&) override {}
    QStringList AccountList() const override { return names; }
    QPixmap ToolBarPicture() const override { return {}; }

    LedgerWindowServices Services()
    {
        return LedgerWindowServices{data.project, state,         prompt, LocaleInfo::MonthFirst(), ScreenMetrics(QSize(1280, 1024), 15),
                                    printers,     [](QWidget*) {}, *this};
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

void BM_TAccountWindowOpenAndBuild(benchmark::State& run)
{
    Bench& b = Data();
    for (auto _ : run) {
        Report window(b.Services());
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.show();
        window.tReportAcc()->setEditText(b.data.busyAccountName);
        window.tReportAcc_Click();
        benchmark::DoNotOptimize(window.LedgerRows());
    }
}
BENCHMARK(BM_TAccountWindowOpenAndBuild)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TAccountWindowScrollOneRow(benchmark::State& run)
{
    Bench& b = Data();
    Report window(b.Services());
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    window.tReportAcc()->setEditText(b.data.busyAccountName);
    window.tReportAcc_Click();
    int32_t value = 0;
    for (auto _ : run) {
        value = (value + 1) % 1000;
        window.Vs()->SetValue(value);
    }
}
BENCHMARK(BM_TAccountWindowScrollOneRow)->Unit(benchmark::kMicrosecond);

}  // namespace
