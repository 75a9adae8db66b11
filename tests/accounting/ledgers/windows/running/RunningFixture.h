/*
 * Builds a shown, active Running_Balance window over a given project and program state. Its
 * prompt, journal, printer, clipboard and save dialog all record what they are asked. The
 * constructor copies the chart's account names into the journal and installs one PrinterRecorder.
 * It also installs a save-dialog callback that counts calls, keeps the patterns, runs onDialog,
 * then writes chosenName and chosenType into state. Tests set those fields before the window asks
 * for a file. Choose picks an account as the user would.
 */
#pragma once
// A running-balance window over a small journal, with the journal window, prompts, printers,
// clipboard and save dialog replaced by recording ones.
#include "accounting/ledgers/windows/Running_Balance.h"
#include "platform/Clipboard.h"
#include "platform/PrinterRecorder.h"
#include "platform/ScriptedPrompt.h"
#include "tests/accounting/ledgers/windows/ReportFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

struct RunningFixture {
    explicit RunningFixture(Project p, ProgramState s = PointLocale(), bool anotherInstance = false,
                            ScreenMetrics screen = ScreenMetrics(QSize(1280, 1024), 15))
        : project(std::move(p)), state(std::move(s))
    {
        state.PrintScale = 1.0f;
        // Typed dates such as 02/03/2026 are then read day first.
        if (project.DateStyleIndex == 0)
            project.DateStyleIndex = 2;  // dd/mm/yyyy
        // AccountLast is the last index, so the bound is inclusive.
        for (int k = 0; k <= project.Chart.AccountLast(); ++k)
            journal.accounts << project.Chart.AccountNames()[static_cast<size_t>(k)];
        std::vector<std::unique_ptr<PrinterDevice>> devices;
        devices.push_back(std::make_unique<PrinterRecorder>(QStringLiteral("Recorder")));
        printers = Printers(std::move(devices));
        LedgerWindowServices ledger{project, state, prompt, LocaleInfo::MonthFirst(),
                                    screen, printers,
                                    [this](QWidget*) { state.PrintCopies = copies; }, journal};
        RunningBalanceServices services{ledger,
                                        [this](QWidget*, const QStringList& patterns, const QString&, const QString&) {
                                            ++dialogs;
                                            dialogPatterns = patterns;
                                            // onDialog runs before the chosen name is written, so
                                            // a test can change chosenName or chosenType there.
                                            if (onDialog)
                                                onDialog();
                                            state.ChosenFileName = chosenName;
                                            state.FileTypeExt = chosenType;
                                        },
                                        clipboard};
        services.anotherInstanceRunning = anotherInstance;
        services.language = QLocale(QLocale::English, QLocale::UnitedKingdom);
        // Anything that depends on today's date gets 3 April 2017, so results repeat.
        services.today = [] { return *DateSerials::FromDate(QDate(2017, 4, 3)); };
        window = std::make_unique<Running_Balance>(services);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        // The row-count and scroll-bar numbers the tests expect rest on this height of 320.
        window->resize(1059, 320);
        window->show();
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window.get());
    }

    Running_Balance& w() { return *window; }
    // The cast holds only because the one device installed in the constructor is a
    // PrinterRecorder.
    PrinterRecorder& Recorder() { return static_cast<PrinterRecorder&>(printers.At(0)); }

    void Choose(const QString& account)
    {
        w().tReportAcc()->setEditText(account);
        // Setting the text alone builds nothing; the click handler takes the name and builds the
        // ledger.
        w().tReportAcc_Click();
    }

    Project project;
    ProgramState state;
    ScriptedPrompt prompt;
    RecordingJournal journal;
    Printers printers;
    MemoryClipboard clipboard;
    int16_t copies = 1;
    int dialogs = 0;
    QStringList dialogPatterns;
    QString chosenName;
    QString chosenType = QStringLiteral("csv");
    std::function<void()> onDialog;
    // Declared last, so it is destroyed first, before the prompt, journal, printers and clipboard
    // its services point to.
    std::unique_ptr<Running_Balance> window;
};

// Cash with a brought-forward amount, then a credit that takes it below zero, and a debit
// that brings it back to exactly zero.
inline Project CashThroughZero()
{
    // Cash runs 100 Dr on 1 March, 50 Cr after the 150 credit on 5 March, then 0 after the 50
    // debit on 9 March.
    return SmallChart()
        .Entry(Day(2026, 3, 1), {Dr(1000, 100), Cr(4000, 100)}, QStringLiteral("_"), QStringLiteral("A1"))
        .Entry(Day(2026, 3, 5), {Dr(6000, 150), Cr(1000, 150)}, QStringLiteral("_"), QStringLiteral("A2"))
        .Entry(Day(2026, 3, 9), {Dr(1000, 50), Cr(4000, 50)}, QStringLiteral("_"), QStringLiteral("A3"))
        .Build();
}
