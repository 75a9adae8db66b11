#pragma once
// A T-account window over a small journal, with the journal window, prompts and printers
// replaced by recording ones.
#include "accounting/ledgers/windows/Report.h"
#include "platform/PrinterRecorder.h"
#include "platform/ScriptedPrompt.h"
#include "tests/accounting/ledgers/LedgerFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

class RecordingJournal : public JournalLink {
public:
    void RestoreIfMinimised() override { ++restores; }
    void ScrollJournalTo(int32_t firstLine) override { scrolledTo.push_back(firstLine); }
    void Helper(const QString& text) override { helps << text; }
    QStringList AccountList() const override { return accounts; }
    QPixmap ToolBarPicture() const override { return {}; }

    int restores = 0;
    std::vector<int32_t> scrolledTo;
    QStringList helps;
    QStringList accounts;
};

// Cash 1000, Bank 1020 with sub-accounts, Sales 4000, Tax 2200, Rent 6000.
inline JournalBuilder SmallChart()
{
    JournalBuilder b;
    b.Account(1000, QStringLiteral("Cash"))
        .Account(1020, QStringLiteral("Bank Accounts"))
        .Account(1020.1, QStringLiteral("Cheque Account"))
        .Account(4000, QStringLiteral("Sales"))
        .Account(2200, QStringLiteral("Tax"))
        .Account(6000, QStringLiteral("Rent"));
    return b;
}

// `count` sales into cash, a day apart from 1 January 2020, each a cent more than the one before.
inline Project CashSales(int count)
{
    JournalBuilder b = SmallChart();
    for (int i = 0; i < count; ++i)
        b.Entry(Day(2020, 1, 1) + i, {Dr(1000, 10 + i / 100.0), Cr(4000, 10 + i / 100.0)});
    return b.Build();
}

// One account more, whose folio is longer than the folio box takes from the keys, with one
// entry on it.
inline JournalBuilder LongFolioChart()
{
    return SmallChart()
        .Account(12345.6789, QStringLiteral("Long Folio"))
        .Entry(Day(2026, 3, 1), {Dr(12345.6789, 50), Cr(4000, 50)});
}

// Empties the focused box and types the text key by key.
inline void TypeAfresh(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

struct ReportFixture {
    explicit ReportFixture(Project p, ScreenMetrics screen = ScreenMetrics(QSize(1024, 768), 15))
        : project(std::move(p))
    {
        state = PointLocale();
        state.PrintScale = 1.0f;
        project.DateStyleIndex = 2;  // dd/mm/yyyy
        journal.accounts = {QStringLiteral("Sales"), QStringLiteral("Cash"), QStringLiteral("Tax"),
                            QStringLiteral("Rent"), QStringLiteral("Bank Accounts"), QStringLiteral("Cheque Account")};
        std::vector<std::unique_ptr<PrinterDevice>> devices;
        devices.push_back(std::make_unique<PrinterRecorder>(QStringLiteral("Recorder")));
        printers = Printers(std::move(devices));
        window = std::make_unique<Report>(LedgerWindowServices{project, state, prompt, LocaleInfo::MonthFirst(),
                                                               screen, printers,
                                                               [this](QWidget*) { state.PrintCopies = copies; },
                                                               journal});
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->resize(916, 410);
        window->show();
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window.get());
    }

    Report& w() { return *window; }
    PrinterRecorder& Recorder() { return static_cast<PrinterRecorder&>(printers.At(0)); }

    void Choose(const QString& account)
    {
        w().tReportAcc()->setEditText(account);
        w().tReportAcc_Click();
    }
    QString Text(Report::Column column, int i) const { return window->Label(column, i)->text(); }

    Project project;
    ProgramState state;
    ScriptedPrompt prompt;
    RecordingJournal journal;
    Printers printers;
    int16_t copies = 1;
    std::unique_ptr<Report> window;
};
