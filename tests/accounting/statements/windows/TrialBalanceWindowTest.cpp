/*
 * Exercises the trial balance window over SmallProject: the rows and totals of its page, the
 * colours and hover of PrintTrialBalance drawn on a SpySurface, drill-downs from mouse clicks,
 * scrolling through a balance far taller than 16-bit twips, and the copy, export, mail and print
 * tools. TrialWindow opens the window and loads it at Day + 9, so all ten lines count. Copy and
 * export results are compared with the builders' own output for the same Lists(), project and
 * fixture Locale().
 */
#include "StatementWindowFixture.h"

#include "accounting/statements/outputs/TrialBalanceOutputs.h"
#include "accounting/statements/windows/TrialBalanceDrawing.h"
#include "controls/QelVerticalScroll.h"
#include "platform/RtfText.h"
#include "tests/support/RtfTokens.h"

#include <QAction>
#include <QFile>
#include <gtest/gtest.h>

namespace trial_balance_window_test {

using namespace statements_test;

namespace {
struct TrialWindow : StatementWindowFixture {
    explicit TrialWindow(Project p = SmallProject()) : StatementWindowFixture(std::move(p))
    {
        w = Open<Trial_Balance>();
        w->ISCalander()->SetText(DateText(Day + 9));
        w->mainLOAD();
    }
    // The pointer over the row drawn with `text`.
    void HoverOver(const QString& text)
    {
        SpySurface spy;
        w->Page();
        const QImage& picture = w->Picture();
        (void)picture;
        // Scan down the window until the drawing hands back a row with that name.
        for (int y = 0; y < w->Surface()->height(); ++y) {
            w->SurfaceMouseMove(QPoint(200, y));
            if (w->HoverFolio() && project.Chart.AccountNameOfFolio(*w->HoverFolio()) == text)
                return;
        }
        FAIL() << "no row " << text.toStdString();
    }
    std::unique_ptr<Trial_Balance> w;
};
}  // namespace

TEST(TrialBalancePage, ShowsNonZeroRowsWithKeysAmountsAndColumnTotals)
{
    TrialWindow f;
    const TrialBalancePage& page = f.w->Page();
    // Rolled up: Cash 907 Dr, Bank 400 Dr (its cheque sub-account), Loan, Capital, Sales Cr,
    // Stock and Rent Dr; Empty and the cheque row are zero and not shown.
    ASSERT_EQ(page.rows.size(), 7u);
    // The key is padded with a space on each side.
    EXPECT_EQ(page.rows[0].keyText, QStringLiteral(" 1 "));
    EXPECT_EQ(page.rows[0].name, QStringLiteral("Cash"));
    EXPECT_EQ(page.rows[0].amountText, QStringLiteral("907.00"));
    EXPECT_TRUE(page.rows[0].debit);
    EXPECT_EQ(page.rows[1].name, QStringLiteral("Bank"));
    EXPECT_EQ(page.rows[1].amountText, QStringLiteral("400.00"));
    EXPECT_EQ(page.rows[4].name, QStringLiteral("Sales"));
    EXPECT_FALSE(page.rows[4].debit);
    // Debit rows 907 + 400 + 150 + 100 and credit rows 1000 + 407 + 150 both give 1557.
    EXPECT_EQ(page.debitTotalText, QStringLiteral("1,557.00"));
    EXPECT_EQ(page.creditTotalText, QStringLiteral("1,557.00"));

    f.project.DashFolios = -1;
    // With sub-accounts shown, Bank's row gives way to Cheque, keyed with a dash in place of the
    // dot, so there are still seven rows.
    f.w->DisplaySubAcc()->trigger();
    EXPECT_TRUE(f.w->Lists().ShowSubAccounts);
    const TrialBalancePage& listed = f.w->Page();
    ASSERT_EQ(listed.rows.size(), 7u);
    EXPECT_EQ(listed.rows[1].keyText, QStringLiteral("1020-1"));
    EXPECT_EQ(listed.rows[1].name, QStringLiteral("Cheque"));
}

TEST(TrialBalanceDrawing, KeyOneIsRedTheHoveredRowBlueAndBoldAndTotalsAlwaysDrawn)
{
    TrialWindow f;
    ColumnWidthCache widths;
    TrialBalanceDrawing tb{f.w->Page(), QStringLiteral("Corner Shop"), f.w->Title(), widths};
    SpySurface paper;
    // Only the font is set here; the window copy below turns onWindow on.
    StatementDrawContext printer;
    printer.fontName = QStringLiteral("Arial");
    PrintTrialBalance(paper, tb, printer);
    ASSERT_NE(paper.Find(QStringLiteral("Corner Shop")), nullptr);
    ASSERT_NE(paper.Find(f.w->Title()), nullptr);
    EXPECT_TRUE(f.w->Title().startsWith(QStringLiteral("Trial Balance as 2")));
    // Key 1 draws in red on paper, other rows in black; Empty has no lines and is not drawn.
    EXPECT_EQ(paper.Find(QStringLiteral("Cash"))->colour, QColor(255, 0, 0));
    EXPECT_EQ(paper.Find(QStringLiteral("Rent"))->colour, QColor(Qt::black));
    ASSERT_NE(paper.Find(QStringLiteral("TOTALS")), nullptr);
    EXPECT_EQ(paper.Find(QStringLiteral("Empty")), nullptr);

    // The same routine on a window hovered at the Rent row.
    SpySurface window;
    StatementDrawContext onWindow = printer;
    onWindow.onWindow = true;
    const double rentY = paper.Find(QStringLiteral("Rent"))->y;
    // A point 20 below the y where Rent's text began must fall in Rent's row, which comes back as
    // the hovered folio 6000.
    onWindow.hoverY = rentY + 20;
    const StatementDrawResult drawn = PrintTrialBalance(window, tb, onWindow);
    ASSERT_TRUE(drawn.hoverFolio.has_value());
    EXPECT_EQ(*drawn.hoverFolio, Amount("6000"));
    EXPECT_EQ(window.Find(QStringLiteral("Rent"))->colour, QColor(0, 0, 255));
    EXPECT_TRUE(window.Find(QStringLiteral("Rent"))->bold);
    EXPECT_FALSE(window.Find(QStringLiteral("Sales"))->bold);

    // An empty trial balance still has its band and a totals row of zeros.
    TrialBalancePage empty;
    // Only the totals texts are set; the rows stay empty.
    empty.debitTotalText = empty.creditTotalText = QStringLiteral("0.00");
    SpySurface blank;
    ColumnWidthCache blankWidths;
    PrintTrialBalance(blank, TrialBalanceDrawing{empty, QStringLiteral("Corner Shop"), f.w->Title(), blankWidths},
                      printer);
    EXPECT_NE(blank.Find(QStringLiteral("TOTALS")), nullptr);
    EXPECT_NE(blank.Find(QStringLiteral("Accounts")), nullptr);
}

TEST(TrialBalanceWindow, HoverGivesTheRowsFolioAndClicksDrillDownWithTheBoxDate)
{
    TrialWindow f;
    f.HoverOver(QStringLiteral("Sales"));
    EXPECT_EQ(*f.w->HoverFolio(), Amount("4000"));
    // A date typed without Enter is what the ledgers end at.
    f.w->ISCalander()->SetText(QStringLiteral("05/03/2023"));
    // Left gives a running balance and right a ledger, both to 5 March 2023 taken from the box;
    // the middle button opens nothing, hence two calls.
    f.w->SurfaceMouseUp(Qt::LeftButton);
    f.w->SurfaceMouseUp(Qt::RightButton);
    f.w->SurfaceMouseUp(Qt::MiddleButton);
    ASSERT_EQ(f.drills.size(), 2u);
    EXPECT_EQ(f.drills[0].kind, DrillDownKind::RunningBalance);
    EXPECT_EQ(f.drills[1].kind, DrillDownKind::Ledger);
    EXPECT_EQ(f.drills[0].date, *DateSerials::FromDate(QDate(2023, 3, 5)));
    EXPECT_EQ(f.drills[1].account, QStringLiteral("Sales"));

    // Above the rows nothing is highlighted and a click opens nothing.
    f.w->SurfaceMouseMove(QPoint(200, 2));
    EXPECT_FALSE(f.w->HoverFolio().has_value());
    f.w->SurfaceMouseUp(Qt::LeftButton);
    EXPECT_EQ(f.drills.size(), 2u);
}

TEST(TrialBalanceWindow, LongTrialBalanceScrollsToItsTotals)
{
    std::vector<AccountSpec> accounts;
    std::vector<LineSpec> lines;
    // Static for the same reason as in ManyAccounts: the specs point at these strings.
    static std::vector<std::string> texts;
    texts.clear();
    texts.reserve(6000);
    for (int k = 0; k < 3000; ++k) {
        texts.push_back(std::to_string(1000 + k));
        texts.push_back("Account " + std::to_string(k));
    }
    for (int k = 0; k < 3000; ++k) {
        accounts.push_back({texts[2 * k].c_str(), texts[2 * k + 1].c_str(), 0});
        // Alternating sides give 1500 debits and 1500 credits of 10, so the totals balance; the
        // last account is 1000 + 2999 = 3999.
        lines.push_back({Day, k % 2 ? Cr : Dr, texts[2 * k].c_str(), "10"});
    }
    Project p = ProjectOf(accounts, lines);
    p.DateStyleIndex = 2;
    TrialWindow f(std::move(p));
    // 3000 rows are far more than 16-bit twips can hold, however small the font.
    EXPECT_GT(f.w->ContentHeight(), 10 * 32767.0);
    QelVerticalScroll* bar = f.w->ScrollBar();
    EXPECT_TRUE(bar->isVisible());
    // The bar's maximum exceeds what a 16-bit value holds.
    EXPECT_GT(bar->ValueMax(), 32767);
    bar->SetValue(bar->ValueMax());
    // At the end the totals row is on the window: its row band colour shows near the foot
    // and the last account can be hovered.
    bool found = false;
    // Scans each row upward from the bottom edge and stops at y = 40.
    for (int y = f.w->Surface()->height() - 1; y > 40 && !found; --y) {
        f.w->SurfaceMouseMove(QPoint(200, y));
        found = f.w->HoverFolio() && *f.w->HoverFolio() == Amount("3999");
    }
    EXPECT_TRUE(found);
}

TEST(TrialBalanceWindow, CopyMailAndEveryExportRenderTheBuildersOutput)
{
    TrialWindow f;
    const OutputLocale locale = f.Locale();

    // The copy puts plain tab text and RTF on the clipboard, each equal to its builder's output.
    f.w->RunTool(StatementWindow::CopyTool);
    EXPECT_EQ(f.clipboard.text, TrialBalanceTabText(f.w->Lists(), f.project, locale));
    EXPECT_EQ(f.clipboard.rtf, RtfText::DocumentBytes(TrialBalanceRtf(f.w->Lists(), f.project, locale)));

    for (const QString& type : {QStringLiteral("csv"), QStringLiteral("rtf"), QStringLiteral("htm"), QStringLiteral("xls")}) {
        // The chosen name ends in .txt, but the file is written with the chosen type's extension,
        // e.g. March.txt with csv gives March.csv.
        f.chosenFile = f.folder.filePath(QStringLiteral("March.txt"));
        f.chosenType = type;
        f.w->RunTool(StatementWindow::ExportTool);
        const QString written = f.folder.filePath(QStringLiteral("March.") + type);
        EXPECT_EQ(f.state.ChosenFileName, written);
        const QString expected = f.folder.filePath(QStringLiteral("expected.") + type);
        SaveExportFile(expected, TrialBalanceExportFile(type, f.w->Lists(), f.project, locale));
        QFile a(written), b(expected);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly)) << type.toStdString();
        ASSERT_TRUE(b.open(QIODevice::ReadOnly));
        EXPECT_EQ(a.readAll(), b.readAll()) << type.toStdString();
    }
    // The save dialog offers xls first, then csv, rtf and htm.
    EXPECT_EQ(f.offeredTypes, (QStringList{"*.xls", "*.csv", "*.rtf", "*.htm"}));

    f.w->RunTool(StatementWindow::MailTool);
    ASSERT_EQ(f.shell.opened.size(), 1);
    // The shell opened a draft file whose name starts with TrialBalance and whose subject is the
    // business name and the title.
    QFile draft(f.shell.opened[0]);
    ASSERT_TRUE(draft.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QFileInfo(draft).fileName().startsWith(QStringLiteral("TrialBalance")));
    EXPECT_TRUE(draft.readAll().contains(
        ("Subject: Corner Shop, " + f.w->Title()).toUtf8()));
}

// In French the figures group with the narrow no-break space, and a Polish account name holds
// letters outside the code page: the clipboard's RTF and the RTF file keep both, and the
// worksheet names the account before it writes anything.
TEST(TrialBalanceWindow, CopyAndExportsKeepFiguresAndNamesBeyondTheCodePage)
{
    TrialWindow f;
    const QString name = QStringLiteral("Zak\u0142ady \u0141\u00f3d\u017a");
    // Renames Cash, found by name, to a Polish name with letters outside the code page.
    for (int k = 0; k <= f.project.Chart.AccountLast(); ++k) {
        if (f.project.Chart.AccountName(k) == u"Cash")
            f.project.Chart.SetAccountName(k, name);
    }
    f.state.DecimalSeparator = u',';
    f.state.ThousandSeparator = u'\u202F';
    // Reloaded so the new separators reach the page: 1557 groups as 1, a narrow no-break space,
    // then 557,00.
    f.w->mainLOAD();
    ASSERT_EQ(f.w->Page().debitTotalText, QStringLiteral("1\u202F557,00"));

    f.w->RunTool(StatementWindow::CopyTool);
    // The RTF has no UTF-8 byte order mark and every byte is 7-bit, so other characters are
    // escaped.
    ASSERT_FALSE(f.clipboard.rtf.startsWith("\xEF\xBB\xBF"));
    for (const char byte : f.clipboard.rtf)
        ASSERT_LT(static_cast<unsigned char>(byte), 0x80);
    const RtfRead copied = ReadRtfText(f.clipboard.rtf);
    EXPECT_TRUE(copied.wellFormed);
    EXPECT_TRUE(copied.text.contains(name)) << copied.text.toStdString();
    // Read back, the grouping shows as the plain no-break space U+00A0.
    EXPECT_TRUE(copied.text.contains(QStringLiteral("1\u00A0557,00"))) << copied.text.toStdString();

    f.chosenFile = f.folder.filePath(QStringLiteral("Mars.rtf"));
    f.chosenType = QStringLiteral("rtf");
    f.w->RunTool(StatementWindow::ExportTool);
    QFile rtf(f.chosenFile);
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    // The exported RTF file holds the same bytes as the clipboard's RTF.
    EXPECT_EQ(rtf.readAll(), f.clipboard.rtf);

    f.chosenFile = f.folder.filePath(QStringLiteral("Mars.xls"));
    f.chosenType = QStringLiteral("xls");
    // Answering No to the warning about the name leaves no worksheet; the message quotes the name
    // and points to the other formats.
    f.prompt.QueueAnswer(MessageAnswer::No);
    f.w->RunTool(StatementWindow::ExportTool);
    ASSERT_EQ(f.prompt.Messages().size(), 1);
    EXPECT_TRUE(f.prompt.Messages()[0].text.contains(QStringLiteral("\"") + name + QStringLiteral("\"")));
    EXPECT_TRUE(f.prompt.Messages()[0].text.contains(QStringLiteral(" A CSV, RTF or HTML export keeps them.")));
    EXPECT_FALSE(QFile::exists(f.chosenFile));

    // Yes writes the worksheet after a second warning.
    f.prompt.QueueAnswer(MessageAnswer::Yes);
    f.w->RunTool(StatementWindow::ExportTool);
    EXPECT_EQ(f.prompt.Messages().size(), 2);
    EXPECT_TRUE(QFile::exists(f.chosenFile));
}

TEST(TrialBalanceWindow, PrintDrawsEachCopyAndLeavesTheScaleAtOneEvenWhenCancelledOrFailed)
{
    TrialWindow f;
    f.copies = 2;
    // Two copies at half scale give two ended documents with TOTALS at 5 points, and the scale is
    // back at 1 afterwards.
    f.scale = 0.5f;
    f.w->RunTool(StatementWindow::PrintTool);
    ASSERT_EQ(f.Recorder().EndedDocuments(), 2);
    const RecordedText* totals = f.Recorder().Documents()[0].pages[0].Find(QStringLiteral("TOTALS"));
    ASSERT_NE(totals, nullptr);
    EXPECT_DOUBLE_EQ(totals->fontSize, 5.0);
    EXPECT_FLOAT_EQ(f.state.PrintScale, 1.0f);

    // Zero copies from the dialog still leave the scale at 1.
    f.copies = 0;
    f.w->RunTool(StatementWindow::PrintTool);
    EXPECT_FLOAT_EQ(f.state.PrintScale, 1.0f);

    f.copies = 1;
    f.Recorder().ClearDocuments();
    // A printer failing at its third text shows the printer error, ends no document and resets the
    // scale.
    f.Recorder().SetFailAtText(3);
    f.w->RunTool(StatementWindow::PrintTool);
    ASSERT_FALSE(f.prompt.Messages().isEmpty());
    EXPECT_EQ(f.prompt.Messages().back().text, QStringLiteral("Printer Error, Please Check the Printer..."));
    EXPECT_EQ(f.Recorder().EndedDocuments(), 0);
    EXPECT_FLOAT_EQ(f.state.PrintScale, 1.0f);
}

}  // namespace trial_balance_window_test
