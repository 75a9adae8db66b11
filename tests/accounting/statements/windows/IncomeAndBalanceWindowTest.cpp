/*
 * Opens the income statement and balance sheet windows on the fixture's small project and checks
 * their work end to end. The checks cover the texts each drawing emits, in order, the ratio
 * captions and the drill-down a click on a hovered row raises. They also check that copy, export,
 * mail and print match what the output builders produce for the same statement, layout and locale.
 * Other checks cover refused or reversed periods, two-figure-year date styles, the date boxes'
 * focus colour and the worksheet question on export.
 */
#include "StatementWindowFixture.h"

#include "accounting/statements/outputs/BalanceSheetOutputs.h"
#include "accounting/statements/outputs/IncomeStatementOutputs.h"
#include "accounting/statements/windows/BalanceSheetDrawing.h"
#include "accounting/statements/windows/IncomeStatementDrawing.h"
#include "accounting/statements/windows/StatementRatios.h"
#include "platform/CodePage.h"
#include "platform/RtfText.h"
#include "tests/support/WesternPage.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace income_and_balance_window_test {

using namespace statements_test;

namespace {
// Scans the window until the drawing hands back a row of that account.
bool HoverOver(StatementWindow& w, const Project& project, const QString& name, int x = 200)
{
    // Moves the pointer down column x one pixel at a time and stops at the first row whose folio
    // names the account; it returns false if no row does.
    for (int y = 0; y < w.Surface()->height(); ++y) {
        w.SurfaceMouseMove(QPoint(x, y));
        if (w.HoverFolio() && project.Chart.AccountNameOfFolio(*w.HoverFolio()) == name)
            return true;
    }
    return false;
}

// Keeps the drawn texts in drawing order, so comparing them with an expected list checks their
// sequence as well as their content.
std::vector<QString> TextsOf(const SpySurface& s)
{
    std::vector<QString> texts;
    for (const auto& d : s.drawn)
        texts.push_back(d.text);
    return texts;
}
}  // namespace

TEST(IncomeStatementWindow, DrawsSectionsTotalsAndNetAndStoresTheProfit)
{
    StatementWindowFixture f;
    auto w = f.Open<Income_Statement>();
    EXPECT_EQ(w->DateSearch(0)->Text(), DateText(Day));
    EXPECT_EQ(w->DateSearch(1)->Text(), DateText(Day + 9));
    // Computing the statement also writes its profit into the shared state, which the balance
    // sheet's test below overrides.
    w->Form_Activate2();
    EXPECT_EQ(f.state.NetProfit, Amount("157"));

    SpySurface paper;
    StatementDrawContext printer;
    printer.fontName = QStringLiteral("Arial");
    ColumnWidthCache names;
    Print_Income_Sheet(paper, IncomeStatementDrawing{w->Statement(), f.project, NumberStyle::Of(f.state),
                                                     w->PeriodText(), names},
                       printer);
    const std::vector<QString> texts = TextsOf(paper);
    // Gross profit is 407 - 150 = 257 and net profit 257 - 100 = 157.
    const std::vector<QString> expected{"Corner Shop", "Income Statement", w->PeriodText(), "REVENUE", "Sales", "407.00",
                                        "Balance", "407.00", "Less Cost of Goods Sold", "Stock bought", "150.00",
                                        "Gross Profit", "257.00", "EXPENSES", "Rent", "100.00", "Balance", "100.00",
                                        "Net Profit", "157.00"};
    EXPECT_EQ(texts, expected);
    EXPECT_FALSE(paper.Find(QStringLiteral("Sales"))->bold);
    EXPECT_TRUE(paper.Find(QStringLiteral("REVENUE"))->bold);

    // Ratio captions after a picked day.
    w->DateSearch_Click(1);
    EXPECT_TRUE(w->Ratio(0)->isVisible());
    EXPECT_EQ(w->Ratio(0)->text(), QStringLiteral("Gross Profit : 63.14%"));
    EXPECT_EQ(w->Ratio(1)->text(), QStringLiteral("Net Profit : 38.57%"));

    // The statement's last rows stand below a short window's foot in larger fonts; a window tall
    // enough for every row lets the pointer reach them without a scroll.
    w->resize(w->width(), w->height() * 3);
    EXPECT_TRUE(HoverOver(*w, f.project, QStringLiteral("Rent")));
    // A right click on an income statement row asks for a ledger drill-down, dated at the period's
    // end box, Day + 9.
    w->SurfaceMouseUp(Qt::RightButton);
    ASSERT_EQ(f.drills.size(), 1u);
    EXPECT_EQ(f.drills[0].kind, DrillDownKind::Ledger);
    EXPECT_EQ(f.drills[0].date, Day + 9);
    EXPECT_EQ(f.drills[0].account, QStringLiteral("Rent"));
}

// Two-figure-year styles show 1925 and 2031 as "25" and "31": the dates the windows put in their
// boxes keep their days, so the period spans the whole journal.
TEST(IncomeStatementWindow, ATwoFigureYearStyleKeepsTheCenturiesOfItsOwnDates)
{
    Project project = SmallProject();
    project.DateStyleIndex = 5;  // mm/dd/yy
    // The first lines go back to 1925 and the last ones forward to 2031; a 'yy' display alone
    // could not tell their centuries apart.
    project.JournalLines[0].EntryDate = project.JournalLines[1].EntryDate = *DateSerials::FromDate(QDate(1925, 10, 9));
    const DateSerial late = *DateSerials::FromDate(QDate(2031, 8, 5));
    project.JournalLines[8].EntryDate = project.JournalLines[9].EntryDate = late;
    StatementWindowFixture f(project);
    auto w = f.Open<Income_Statement>();
    w->Form_Activate2();
    EXPECT_TRUE(f.prompt.MessageTexts().isEmpty()) << f.prompt.MessageTexts().join("|").toStdString();
    // A profit of 157 shows that the period still covers every line after the centuries have been
    // spread.
    EXPECT_EQ(f.state.NetProfit, Amount("157"));

    auto sheet = std::make_unique<Balance_Sheet>(f.Services(), nullptr, [] {});
    sheet->setAttribute(Qt::WA_DeleteOnClose, false);
    sheet->show();
    // No date is typed here, so the sheet's date comes from what the window put in its box, which
    // must read as 2031.
    sheet->BalanceMainLOAD();
    EXPECT_EQ(sheet->Sheet().SheetDate, late);
}

TEST(IncomeStatementWindow, RefusedPeriodSaysSoAndSubAccountsRecompute)
{
    StatementWindowFixture f;
    auto w = f.Open<Income_Statement>();
    w->DateSearch(0)->SetText(DateText(Day + 5));
    w->DateSearch(1)->SetText(DateText(Day));
    w->Form_Activate2();
    // The start date is after the end date, so exactly one message appears and no revenue accounts
    // are listed.
    ASSERT_EQ(f.prompt.Messages().size(), 1);
    EXPECT_EQ(f.prompt.Messages()[0].text, QStringLiteral("Start date cannot be bigger than end date"));
    EXPECT_EQ(w->Statement().RevenueAccts.count, 0);

    w->DateSearch(0)->SetText(DateText(Day));
    w->DateSearch(1)->SetText(DateText(Day + 3));
    // Over Day to Day + 3, revenue is 400 against 407 for the full period. This shows the trigger
    // recomputed with the new dates as well as turning on sub-accounts.
    w->SubAccounts()->trigger();
    EXPECT_TRUE(w->Statement().Period.SubAccounts);
    EXPECT_EQ(w->Statement().RevenueTotal, Amount("400"));
}

TEST(IncomeStatementWindow, CopyExportAndMailRenderTheBuildersOutput)
{
    StatementWindowFixture f;
    auto w = f.Open<Income_Statement>();
    w->Form_Activate2();
    const OutputLocale locale = f.Locale();
    w->RunTool(StatementWindow::CopyTool);
    // The clipboard carries both a tab-separated text and an RTF document, each built by the same
    // builders the test calls.
    EXPECT_EQ(f.clipboard.text, IncomeStatementTabText(w->Statement(), f.project, locale));
    EXPECT_EQ(f.clipboard.rtf, RtfText::DocumentBytes(IncomeStatementRtf(w->Statement(), f.project, locale)));
    for (const QString& type : {QStringLiteral("rtf"), QStringLiteral("htm"), QStringLiteral("xls")}) {
        // The chosen name has no extension; the export adds the chosen type's extension, giving
        // Year.rtf, Year.htm and Year.xls.
        f.chosenFile = f.folder.filePath(QStringLiteral("Year"));
        f.chosenType = type;
        w->RunTool(StatementWindow::ExportTool);
        const QString expected = f.folder.filePath(QStringLiteral("expected.") + type);
        SaveExportFile(expected, IncomeStatementExportFile(type, w->Statement(), f.project, locale));
        QFile a(f.folder.filePath(QStringLiteral("Year.") + type)), b(expected);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly)) << type.toStdString();
        ASSERT_TRUE(b.open(QIODevice::ReadOnly));
        EXPECT_EQ(a.readAll(), b.readAll()) << type.toStdString();
    }
    // The income statement offers xls, rtf, then htm; the balance sheet below offers htm before
    // rtf.
    EXPECT_EQ(f.offeredTypes, (QStringList{"*.xls", "*.rtf", "*.htm"}));
    w->RunTool(StatementWindow::MailTool);
    ASSERT_EQ(f.shell.opened.size(), 1);
    QFile draft(f.shell.opened[0]);
    ASSERT_TRUE(draft.open(QIODevice::ReadOnly));
    EXPECT_TRUE(draft.readAll().contains(
        ("Subject: " + IncomeStatementMailSubject(w->Statement(), f.project, locale)).toUtf8()));
}

TEST(BalanceSheetWindow, BothLayoutsShowTheSheetWithItsOwnProfitAndReturnOnEquity)
{
    StatementWindowFixture f;
    int incomeClosed = 0;
    // The callback counts how often the sheet computes afresh: once on loading, once on the
    // sub-accounts switch, and not on a layout change.
    auto w = std::make_unique<Balance_Sheet>(f.Services(), nullptr, [&] { ++incomeClosed; });
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->resize(800, 520);
    w->show();
    w->ISCalander()->SetText(DateText(Day + 9));
    w->BalanceMainLOAD();
    EXPECT_EQ(incomeClosed, 1);
    // Another statement's profit does not change what this sheet shows.
    f.state.NetProfit = Amount("99999");
    SpySurface paper;
    StatementDrawContext printer;
    printer.fontName = QStringLiteral("Arial");
    ColumnWidthCache names;
    const std::vector<SheetLine> working = BalanceSheetLines(w->Sheet(), BalanceSheetLayout::WorkingCapital);
    Print_Balance_Sheet(paper, BalanceSheetDrawing{w->Sheet(), working, f.project, NumberStyle::Of(f.state), w->Title(),
                                                   names},
                        printer);
    // Net assets are 1,307 - 150 = 1,157, matched by capital 1,000 plus profit 157.
    const std::vector<QString> expected{"Corner Shop", w->Title(), "CURRENT ASSETS", "Cash", "907.00", "Bank", "400.00",
                                        "Balance", "1,307.00", "WORKING CAPITAL", "1,307.00", "NON CURRENT LIABILITIES",
                                        "Loan", "150.00", "Balance", "150.00", "NET ASSETS", "1,157.00",
                                        "CAPITAL / EQUITY", "PROFIT / LOSS", "157.00", "Capital", "1,000.00", "Balance",
                                        "1,157.00"};
    EXPECT_EQ(TextsOf(paper), expected);
    EXPECT_TRUE(w->Ratio()->isVisible());
    // Return on equity is profit over capital, 157 / 1,000 = 15.70%, not over the 1,157 balance.
    EXPECT_EQ(w->Ratio()->text(), QStringLiteral("Return on Equity : 15.70%"));

    w->USA()->trigger();
    EXPECT_EQ(w->Layout(), BalanceSheetLayout::AssetsFirst);
    EXPECT_EQ(incomeClosed, 1);  // a layout switch recomputes nothing
    w->SubAccounts()->trigger();
    EXPECT_EQ(incomeClosed, 2);
    EXPECT_TRUE(w->Sheet().SubAccounts);

    EXPECT_TRUE(HoverOver(*w, f.project, QStringLiteral("Loan")));
    // On the balance sheet a left click asks for the account's running balance rather than its
    // ledger.
    w->SurfaceMouseUp(Qt::LeftButton);
    ASSERT_EQ(f.drills.size(), 1u);
    EXPECT_EQ(f.drills[0].kind, DrillDownKind::RunningBalance);
    EXPECT_EQ(f.drills[0].account, QStringLiteral("Loan"));
    // In the scroll bar's strip nothing below the top is highlighted.
    EXPECT_FALSE(HoverOver(*w, f.project, QStringLiteral("Loan"), w->Surface()->width() - 5));
}

TEST(BalanceSheetWindow, CopyExportAndPrintFollowTheChosenLayout)
{
    StatementWindowFixture f;
    auto w = f.Open<Balance_Sheet>(QSize(800, 520));
    w->ISCalander()->SetText(DateText(Day + 9));
    w->BalanceMainLOAD();
    // Triggering this switches the sheet to the assets-first layout, as the test above asserts.
    w->USA()->trigger();
    const OutputLocale locale = f.Locale();
    w->RunTool(StatementWindow::CopyTool);
    EXPECT_EQ(f.clipboard.text, BalanceSheetTabText(w->Sheet(), BalanceSheetLayout::AssetsFirst, f.project, locale));
    f.chosenFile = f.folder.filePath(QStringLiteral("Sheet"));
    f.chosenType = QStringLiteral("htm");
    w->RunTool(StatementWindow::ExportTool);
    QFile page(f.folder.filePath(QStringLiteral("Sheet.htm")));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    // The exported page is the builder's HTML with a CRLF added, encoded by the code page and
    // wrapped as a Western page.
    EXPECT_EQ(page.readAll(),
              WesternPage(CodePage::Encode(BalanceSheetHtml(w->Sheet(), BalanceSheetLayout::AssetsFirst, f.project,
                                                            locale) +
                                           QStringLiteral("\r\n"))));
    EXPECT_EQ(f.offeredTypes, (QStringList{"*.xls", "*.htm", "*.rtf"}));

    w->RunTool(StatementWindow::PrintTool);
    ASSERT_EQ(f.Recorder().EndedDocuments(), 1);
    // The working-capital layout draws no TOTAL ASSETS caption, so finding it shows that the
    // printout followed the assets-first choice.
    EXPECT_NE(f.Recorder().Documents()[0].pages[0].Find(QStringLiteral("TOTAL ASSETS")), nullptr);
}

TEST(StatementRatios, PercentTextsAndWhenTheyShow)
{
    const NumberStyle numbers;
    // Percentages keep two decimals and group thousands, as in 12.5 giving 1,250.00%. Negatives go
    // in parentheses.
    EXPECT_EQ(PercentText(0.25, numbers), QStringLiteral("25.00%"));
    EXPECT_EQ(PercentText(-0.041, numbers), QStringLiteral("(4.10%)"));
    EXPECT_EQ(PercentText(12.5, numbers), QStringLiteral("1,250.00%"));
    EXPECT_EQ(PercentText(0.001, numbers), QStringLiteral("0.10%"));
    IncomeStatement is;
    // A statement left at its defaults yields no gross ratio.
    EXPECT_FALSE(IncomeStatementRatios(is, numbers).gross.has_value());
    is.RevenueTotal = Amount("-100");
    is.GrossProfit = Amount("-150");
    const IncomeRatios negative = IncomeStatementRatios(is, numbers);
    // -150 / -100 = 1.5, shown as 150.00% under the word Loss because the gross figure is
    // negative.
    EXPECT_EQ(negative.gross, QStringLiteral("Gross Loss : 150.00%"));
    EXPECT_FALSE(negative.net.has_value());
}

namespace {

TEST(IncomeStatementWindow, ADateBoxWithTheFocusShowsItsDateInBlue)
{
    StatementWindowFixture f;
    auto w = f.Open<Income_Statement>();
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        CalanderForm* box = w->DateSearch(k);
        // The focus events go to the line edit directly, so the colour change does not depend on
        // the window being active.
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(box->DateX(), &in);
        EXPECT_EQ(box->DateX()->palette().color(QPalette::Text), QColor(Qt::blue));
        // Leaving the box closes its month grid, which shows the date in black again.
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(box->DateX(), &out);
        EXPECT_EQ(box->DateX()->palette().color(QPalette::Text), QColor(Qt::black));
    }
}

}  // namespace

// The worksheet's question names the formats that keep the texts among those the window offers
// itself: neither statement offers CSV, both offer RTF.
TEST(StatementWindows, TheWorksheetQuestionNamesOnlyTheFormatsTheWindowOffers)
{
    StatementWindowFixture f;
    // Gives every account name and the business name a leading character that makes exporting a
    // worksheet raise the question.
    for (int k = 0; k <= f.project.Chart.AccountLast(); ++k)
        f.project.Chart.SetAccountName(k, QStringLiteral("\u0531") + f.project.Chart.AccountName(k));
    f.project.BusinessName = QStringLiteral("\u0531 Trading");
    const auto asked = [&f](StatementWindow& w) {
        f.chosenFile = f.folder.filePath(QStringLiteral("Statement"));
        f.chosenType = QStringLiteral("xls");
        // Answering No declines the worksheet export; the lambda then expects exactly one new
        // message and no .xls file.
        f.prompt.QueueAnswer(MessageAnswer::No);
        const qsizetype before = f.prompt.Messages().size();
        w.RunTool(StatementWindow::ExportTool);
        EXPECT_EQ(f.prompt.Messages().size(), before + 1);
        EXPECT_FALSE(QFile::exists(f.folder.filePath(QStringLiteral("Statement.xls"))));
        // Returns the newest message text, or an empty string when no message was recorded.
        return f.prompt.Messages().isEmpty() ? QString() : f.prompt.Messages().last().text;
    };
    {
        auto w = f.Open<Income_Statement>();
        w->Form_Activate2();
        const QString question = asked(*w);
        // The question must name only formats the window offers, here RTF and HTML, with no
        // mention of CSV.
        EXPECT_TRUE(question.contains(QStringLiteral(" An RTF or HTML export keeps them.\n\n"))) << question.toStdString();
        EXPECT_FALSE(question.contains(QStringLiteral("CSV"))) << question.toStdString();
    }
    {
        auto w = f.Open<Balance_Sheet>(QSize(800, 520));
        w->ISCalander()->SetText(DateText(Day + 9));
        w->BalanceMainLOAD();
        // The balance sheet must ask the same question once its sheet has been computed.
        const QString question = asked(*w);
        EXPECT_TRUE(question.contains(QStringLiteral(" An RTF or HTML export keeps them.\n\n"))) << question.toStdString();
        EXPECT_FALSE(question.contains(QStringLiteral("CSV"))) << question.toStdString();
    }
}

}  // namespace income_and_balance_window_test
