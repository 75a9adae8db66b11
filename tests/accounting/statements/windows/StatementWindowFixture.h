/*
 * Builds statement windows for tests: a fixture holds the project, program state, scripted prompt,
 * one recording printer, memory clipboard, recording shell and a temporary folder, and Services()
 * hands them to each window with its callbacks. The print and save dialog callbacks copy the
 * test's chosen copies, scale, file and type into state, and drill-downs are appended to drills,
 * so a test sets those fields before running a tool and reads the records after. Open constructs,
 * sizes and shows a window owned by the returned unique_ptr. SmallProject and ManyAccounts supply
 * projects.
 */
#pragma once
// Statement windows over a small project, with the printers, clipboard, mail program, save
// dialog and drill-down ledgers replaced by recording ones.
#include "accounting/statements/windows/Balance_Sheet.h"
#include "accounting/statements/windows/Income_Statement.h"
#include "accounting/statements/windows/Trial_Balance.h"
#include "platform/PrinterRecorder.h"
#include "platform/ScriptedPrompt.h"
#include "tests/accounting/statements/StatementFixture.h"
#include "controls/CalanderForm.h"
#include "controls/RecordingSurface.h"

#include <QTemporaryDir>
#include <string>
#include <vector>
#include <QTest>
#include <memory>

namespace statements_test {

// One drill-down request as the window passed it to the callback.
struct DrillDownCall {
    DrillDownKind kind;
    DateSerial date;
    QString account;
};

// A recording surface that also keeps each text's colour and weight.
class SpySurface : public RecordingSurface {
public:
    struct Drawn {
        QString text;
        QColor colour;
        bool bold;
        double y;
    };
    SpySurface() = default;
    // A recording printer must not be left with its document open.
    ~SpySurface() override { EndDoc(); }
    // The colour is noted before forwarding, as Print records the colour current when it is
    // called.
    void SetForeColor(const QColor& colour) override
    {
        colour_ = colour;
        RecordingSurface::SetForeColor(colour);
    }
    void Print(const QString& text = {}, bool lineEnd = true) override
    {
        // Empty prints are not recorded; y is CurrentY before the base Print moves it.
        if (!text.isEmpty())
            drawn.push_back({text, colour_, FontBold(), CurrentY()});
        RecordingSurface::Print(text, lineEnd);
    }
    // Returns the first text that matches, or nullptr; the pointer goes stale once drawn grows.
    const Drawn* Find(const QString& text) const
    {
        for (const Drawn& d : drawn)
            if (d.text == text) return &d;
        return nullptr;
    }
    std::vector<Drawn> drawn;

private:
    QColor colour_ = Qt::black;
};

// Cash 1 (current asset), Bank 1020 with sub-account 1020.1, Loan 2500, Capital 3000,
// Sales 4000, Stock bought 5000, Rent 6000, Empty 7000 (no lines).
inline Project SmallProject()
{
    // Debits and credits both sum to 1657; Cash nets 1000 - 100 + 7 = 907, so the trial balance
    // totals 1557 on each side.
    Project p = ProjectOf(
        {{"1", "Cash", 0}, {"1020", "Bank", 0}, {"1020.1", "Cheque", 0}, {"2500", "Loan", 3}, {"3000", "Capital", 7},
         {"4000", "Sales", 5}, {"5000", "Stock bought", 4}, {"6000", "Rent", 6}, {"7000", "Empty", 6}},
        {{Day, Dr, "1", "1000"},      {Day, Cr, "3000", "1000"},   {Day + 1, Dr, "1020.1", "400"},
         {Day + 1, Cr, "4000", "400"}, {Day + 2, Dr, "6000", "100"}, {Day + 2, Cr, "1", "100"},
         {Day + 3, Dr, "5000", "150"}, {Day + 3, Cr, "2500", "150"}, {Day + 9, Dr, "1", "7"},
         {Day + 9, Cr, "4000", "7"}});
    p.BusinessName = QStringLiteral("Corner Shop");
    p.DecimalsTrialBalance = 2;
    p.DecimalsIncomeStatement = 2;
    p.DecimalsBalanceSheet = 2;
    p.DateStyleIndex = 2;  // dd/mm/yyyy
    p.UserFontName = QStringLiteral("Arial");
    return p;
}

// A fixed day-first pattern matching DateStyleIndex 2, whatever the system locale.
inline QString DateText(DateSerial day) { return DateSerials::ToDate(day).toString(QStringLiteral("dd/MM/yyyy")); }

struct StatementWindowFixture {
    explicit StatementWindowFixture(Project p = SmallProject()) : project(std::move(p))
    {
        // Dot decimals and comma thousands make amounts read as 1,557.00; the single recording
        // printer sits at index 0.
        state.PrintScale = 1.0f;
        state.DecimalSeparator = u'.';
        state.ThousandSeparator = u',';
        std::vector<std::unique_ptr<PrinterDevice>> devices;
        devices.push_back(std::make_unique<PrinterRecorder>(QStringLiteral("Recorder")));
        printers = Printers(std::move(devices));
    }

    StatementWindowServices Services()
    {
        // Built anew on each call from the fixture's members; the lambdas capture this, so the
        // fixture must outlive any window opened from it.
        return StatementWindowServices{
            project,
            state,
            prompt,
            locale,
            screen,
            printers,
            [this](QWidget*) {
                state.PrintCopies = copies;
                state.PrintScale = scale;
            },
            [this](QWidget*, const QStringList& patterns, const QString&, const QString&) {
                offeredTypes = patterns;
                state.ChosenFileName = chosenFile;
                state.FileTypeExt = chosenType;
            },
            clipboard,
            &shell,
            folder.path(),
            QStringLiteral("Calvorn"),
            QLocale(QLocale::English, QLocale::UnitedKingdom),
            QPixmap(),
            QImage(),
            false,
            [this](DrillDownKind kind, DateSerial date, const QString& account) {
                drills.push_back({kind, date, account});
            },
            [] { return Day; }};
    }

    template <class W>
    std::unique_ptr<W> Open(QSize size = QSize(800, 480))
    {
        auto window = std::make_unique<W>(Services());
        // Closing must not delete a window that the returned unique_ptr owns.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->resize(size);
        // Shown so visibility and geometry are real, for example whether the scroll bar is
        // visible.
        window->show();
        return window;
    }

    // The locale the windows hand their builders.
    OutputLocale Locale() const
    {
        OutputLocale locale;
        locale.system = this->locale;
        // The number style is read from state at call time, so separators a test changes after
        // construction are honoured.
        locale.numbers = NumberStyle::Of(state);
        locale.language = QLocale(QLocale::English, QLocale::UnitedKingdom);
        locale.today = Day;
        return locale;
    }

    // Index 0 is the PrinterRecorder the constructor added.
    PrinterRecorder& Recorder() { return static_cast<PrinterRecorder&>(printers.At(0)); }

    Project project;
    LocaleInfo locale = LocaleInfo::DayFirst();
    ScreenMetrics screen{QSize(1280, 1024), 15};
    ProgramState state;
    ScriptedPrompt prompt;
    Printers printers;
    MemoryClipboard clipboard;
    RecordingShellOpen shell;
    QTemporaryDir folder;
    std::vector<DrillDownCall> drills;
    QStringList offeredTypes;
    QString chosenFile;
    QString chosenType;
    int16_t copies = 1;
    float scale = 1.0f;
};

// `assets` current assets and `expenses` expenses of 10 each against one capital account, dated
// Day: statements as tall as wanted.
inline Project ManyAccounts(int assets, int expenses)
{
    // The specs take c_str() pointers, so the strings live in a static vector reserved before
    // filling; each call clears it, which destroys the texts of any earlier call.
    static std::vector<std::string> texts;
    const int count = assets + expenses;
    texts.clear();
    texts.reserve(static_cast<size_t>(2 * count));
    for (int k = 0; k < count; ++k) {
        texts.push_back(std::to_string(1000 + k));
        texts.push_back((k < assets ? "Asset " : "Expense ") + std::to_string(k));
    }
    std::vector<AccountSpec> accounts;
    std::vector<LineSpec> lines;
    for (int k = 0; k < count; ++k) {
        // Codes run from 1000; the first `assets` accounts get type 0 like Cash, the rest 6 like
        // Rent.
        accounts.push_back({texts[2 * k].c_str(), texts[2 * k + 1].c_str(), static_cast<uint8_t>(k < assets ? 0 : 6)});
        lines.push_back({Day, Dr, texts[2 * k].c_str(), "10"});
    }
    static std::string capital;
    // One credit of 10 per account balances the debits: ManyAccounts(80, 80) gives 160 accounts
    // and a capital line of 1600.
    capital = std::to_string(10 * count);
    accounts.push_back({"3000", "Capital", 7});
    lines.push_back({Day, Cr, "3000", capital.c_str()});
    Project p = ProjectOf(accounts, lines);
    p.DateStyleIndex = 2;  // dd/mm/yyyy
    p.UserFontName = QStringLiteral("Arial");
    return p;
}

}  // namespace statements_test
