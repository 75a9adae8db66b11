/*
 * Each command test runs in a temporary current folder, with settings read from a second temporary
 * folder. Start-up defaults are applied and then overlaid with a sample journal, and
 * ProjectCommands is built last over the fixture's project, state, prompt, exit, dialog and
 * window. RecordingWindow stands in for the journal window: each callback the commands make is
 * counted or stored in a public field, and the reading callbacks also record whether the window
 * looked busy at that moment. Tests script the dialog through Answer before running the command
 * that shows it.
 */
#pragma once
// The project commands over a plain window in a temporary folder made current for one test:
// a small project, the real open/save dialog and password prompt, scripted message boxes and
// an exit that only counts.
#include "accounting/dialogs/ControlHandOvers.h"
#include "controls/LoadSave.h"
#include "accounting/model/ProgramState.h"
#include "accounting/model/Project.h"
#include "accounting/model/StartupDefaults.h"
#include "accounting/ui/ProjectCommands.h"
#include "accounting/ui/ProjectCommandsWindow.h"
#include "platform/MousePointer.h"
#include "platform/ScriptedPrompt.h"
#include "platform/SettingsStore.h"
#include "tests/controls/opensave/ModalDriver.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

// The journal window as far as the commands see it, with what they did to it.
class RecordingWindow : public ProjectWindow {
public:
    QWidget* Window() override { return &widget; }
    bool HelpMode() const override { return helpMode; }
    void Helper(const QString& text) override { helpTexts << text; }
    void HideProjectPanel() override { ++panelHidden; }
    void CloseChartEditor() override { ++chartEditorClosed; }
    void CloseIncomeStatement() override { ++incomeStatementClosed; }
    void CloseSingleLedgersAndStatements() override { ++singleWindowsClosed; }
    void ShowInvoiceButton(bool visible) override { invoiceButton = visible; }
    // Records whether the window looked busy when the lists were emptied; a test expects every
    // recorded value to be true.
    void EmptyAccountLists() override
    {
        accountNames.clear();
        busyWhileReading.push_back(Busy());
    }
    // Walks every element of the chart, not only up to AccountLast, and skips blank names.
    void FillAccountLists(const ChartOfAccounts& chart) override
    {
        accountNames.clear();
        for (int k = 0; k < chart.ElementCount(); ++k)
            if (!chart.AccountName(k).isEmpty())
                accountNames << chart.AccountName(k);
    }
    // Returns the name unchanged and records the busy state at that point.
    QString ResolveFont(const QString& fontName) override
    {
        busyWhileReading.push_back(Busy());
        return fontName;
    }
    void ApplyFont(const QString& fontName, int16_t) override { appliedFont = fontName; }
    void SetJournalScrollMax(int32_t value) override { scrollMax = value; }
    void SetJournalScrollValue(int32_t value) override { scrollValue = value; }

    // Busy needs both conditions: the widget disabled and the pointer an hourglass. Either one
    // alone reads as not busy.
    bool Busy() const { return !widget.isEnabled() && MousePointer::Current() == PointerShape::Hourglass; }

    QWidget widget;
    bool helpMode = false;
    QStringList helpTexts;
    int panelHidden = 0;
    int chartEditorClosed = 0;
    int incomeStatementClosed = 0;
    int singleWindowsClosed = 0;
    // Empty until ShowInvoiceButton is called, so a test can tell no call apart from a call with
    // false.
    std::optional<bool> invoiceButton;
    QStringList accountNames;
    std::vector<bool> busyWhileReading;
    QString appliedFont;
    // -1 means the commands never set the value.
    int32_t scrollMax = -1;
    int32_t scrollValue = -1;
};

class CommandsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = QDir::currentPath();
        ASSERT_TRUE(folder.isValid());
        // The temporary folder becomes current, so saves and InFolder names land in it.
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
        // Settings come from their own temporary folder. The defaults are applied before
        // FillSample, which then overrides some of them.
        SettingsStore settings(settingsFolder.path());
        ApplyStartupDefaults(project, state, settings);
        FillSample(project);
        window.widget.setWindowTitle(ProjectCommands::CaptionFor(QString()));
        commands = std::make_unique<ProjectCommands>(ProjectCommandServices{
            project, state, prompt, exit, LocaleInfo::MonthFirst(), dialog, window, ScreenMetrics(QSize(1024, 768), 15)});
    }

    void TearDown() override
    {
        // The pointer is reset so that a test leaving the hourglass up does not affect the next
        // test.
        MousePointer::Set(PointerShape::Default);
        QDir::setCurrent(previous_);
    }

    // Three entries over the default chart and settings that differ from the start-up ones.
    static void FillSample(Project& p)
    {
        // Amounts are given in cents and multiplied by 100 for the raw value; for example, 150000
        // becomes 15000000.
        auto line = [&p](int i, const char* id, DateSerial date, uint8_t side, int folio, int64_t cents, const char* notes) {
            JournalLine& l = p.JournalLines[static_cast<size_t>(i)];
            l.EntryId = QString::fromLatin1(id);
            l.EntryDate = date;
            l.Side = side;
            l.AccountFolio = Currency::FromWhole(folio);
            l.Amount = Currency::FromRaw(cents * 100);
            l.Notes = QString::fromLatin1(notes);
        };
        // Each entry balances: entry 2 debits 12550 and 2450 cents against a credit of 15000.
        line(0, "1", 45000, LineSide::Debit, 1020, 150000, "");
        line(1, "1", 45000, LineSide::Credit, 1000, 150000, "Opening cash_");
        line(2, "2", 45031, LineSide::Debit, 6000, 12550, "");
        line(3, "2", 45031, LineSide::Debit, 6010, 2450, "");
        line(4, "2", 45031, LineSide::Credit, 1020, 15000, "Rent and power_");
        line(5, "3", 45062, LineSide::Debit, 1020, 99, "");
        line(6, "3", 45062, LineSide::Credit, 4000, 99, "Sale_");
        // LastLine is the index of the last used line, so seven lines are in use.
        p.LastLine = 6;
        p.BusinessName = QStringLiteral("Keeper & Sons");
        p.BusinessDetails = QStringLiteral("1 Ledger Lane\r\nTally Town");
        p.DecimalsJournals = 2;
        p.DecimalsTrialBalance = 1;
        p.DateStyleIndex = 2;
        p.EntryGroupNames[0] = QStringLiteral("Rent");
    }

    // What the user types into the open/save dialog: a name and the type at `item`, after
    // `look` has seen the dialog as it came up. A save the user would not let replace a file
    // leaves the dialog open: the user then cancels.
    std::unique_ptr<ModalDriver<LoadSave>> Answer(const QString& name, int item, bool ok = true,
                                                  std::function<void(LoadSave&)> look = {})
    {
        return WhenModal<LoadSave>([name, item, ok, look](LoadSave& d) {
            if (look)
                look(d);
            d.Combo1()->setCurrentIndex(item);
            d.Combo1_Click();
            d.txtSearchSpec()->setText(name);
            // Button 1 confirms and button 2 cancels. If the dialog is still shown after that, a
            // second click on button 2 closes it so the modal call returns.
            d.Command1_Click(ok ? 1 : 2);
            if (d.isVisible())
                d.Command1_Click(2);
        });
    }

    QString InFolder(const QString& name) const
    {
        // Absolute in the current folder and in native separators, to compare with the paths the
        // commands store.
        return QDir::toNativeSeparators(QDir(QDir::currentPath()).filePath(name));
    }

    QTemporaryDir folder;
    QTemporaryDir settingsFolder;
    Project project;
    ProgramState state;
    ScriptedPrompt prompt;
    RecordingExit exit;
    RecordingWindow window;
    LoadSave dialog{FileDialogHandOverOf(state), prompt, ProgramFont{}, ScreenMetrics(QSize(1024, 768), 15),
                    DriveSources{[] { return QList<DriveInfo>{}; }, [] { return QString(); }}};
    std::unique_ptr<ProjectCommands> commands;

private:
    QString previous_;
};
