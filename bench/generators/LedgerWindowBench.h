#pragma once
// What the ledger window benchmarks share: a journal of a million lines with one busy account
// among 30,000 accounts, and the program state and services a ledger window is made with,
// all headless.
#include "accounting/ledgers/windows/LedgerWindowServices.h"
#include "bench/generators/BusyAccountJournal.h"
#include "bench/generators/HeadlessApp.h"

struct LedgerWindowBench : JournalLink {
    LedgerWindowBench() : data(GenerateBusyAccountProject(1000000, 30000))
    {
        state.DecimalSeparator = u'.';
        state.ThousandSeparator = u',';
        state.PrintScale = 1.0f;
        data.project.DecimalsJournals = 2;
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

// The one set of bench data of the run, made after the headless application on first use.
inline LedgerWindowBench& LedgerWindowBenchData()
{
    HeadlessApp();
    static LedgerWindowBench bench;
    return bench;
}
