/*
 * Checks the T-account printout. DrawTAccount is given a TAccountPrintout built from two
 * TAccountSide columns and draws onto a RecordingSurface, and the test reads back the recorded
 * documents, pages, texts, lines and boxes to check position, weight and count. Later tests go
 * through ReportFixture's window, so the copy count, a cancelled dialog, an unwritable PDF, a
 * printer failure and a build stopped by a processing error are judged by the prompts shown and
 * the documents recorded. One test prints to a real PDF through PrinterSurface and reads the text
 * back with PdfText.
 */
#include "ReportFixture.h"

#include "accounting/ledgers/windows/TAccountPrint.h"
#include "controls/PrinterSurface.h"
#include "controls/RecordingSurface.h"
#include "platform/PrinterSystem.h"
#include "tests/platform/printer/PdfText.h"
#include "tests/support/UnwritablePdf.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTemporaryDir>
#include "controls/CalanderForm.h"
#include <gtest/gtest.h>

namespace t_account_print_test {

namespace {
// Expected x positions are written in layout pixels times Px, the same 15 that each surface here
// is built with; for example 10 * Px is 150 surface units.
constexpr double Px = 15;

// Builds one column from (date, text, amount) rows. It pushes to all four vectors together so they
// stay the same length, and it gives every row a Line of 0.
TAccountSide Side(std::initializer_list<std::tuple<DateSerial, const char*, double>> rows, bool carriedDown = false)
{
    TAccountSide side;
    for (const auto& [date, text, amount] : rows) {
        side.Date.push_back(date);
        side.Text.push_back(QString::fromUtf8(text));
        side.Amount.push_back(Money(amount));
        side.Line.push_back(0);
    }
    side.HasCarriedDown = carriedDown;
    return side;
}

// The debit side holds a B/F row, a sale and a zero-amount Tax row. The credit side holds a blank
// zero row with the same date as the B/F row, a Rent row, and a dateless (0) "Balance c/d" row
// with HasCarriedDown set.
struct PrintCase {
    TAccountSide debit = Side({{Day(2026, 3, 2), "Balance B/F", 50}, {Day(2026, 3, 3), "Sales", 60},
                               {Day(2026, 3, 3), "Tax", 0}});
    TAccountSide credit = Side({{Day(2026, 3, 2), "   ", 0}, {Day(2026, 3, 5), "Rent", 30},
                                {0, "Balance c/d", 80}},
                               true);
    // printout.debit and printout.credit point at this object's own members, so a copied PrintCase
    // would still point at the original's sides.
    TAccountPrintout printout;

    PrintCase()
    {
        printout.businessName = QStringLiteral("Harbour Traders");
        printout.accountName = QStringLiteral("Cash");
        printout.folioText = QStringLiteral("1000");
        printout.startText = QStringLiteral("02/03/2026");
        printout.endText = QStringLiteral("05/03/2026");
        printout.debit = &debit;
        printout.credit = &credit;
        printout.totalText = QStringLiteral("Total          110.00");
        printout.debitBroughtDownText = QStringLiteral("Balance b/d           80.00");
        // Date 0 is mapped to "00/00" and every other serial to "d<serial>". The test can then
        // prove that a dateless row prints no date by searching for "00/00".
        printout.dateText = [](DateSerial d) { return d == 0 ? QStringLiteral("00/00") : QStringLiteral("d%1").arg(d); };
        printout.fontName = QStringLiteral("Arial");
        printout.style = NumberStyle{};
    }
};

// Throws with the missing text's name, so a layout change fails the test with a readable message
// and never dereferences null.
const RecordedText& Must(const RecordedPage& page, const QString& text)
{
    const RecordedText* found = page.Find(text);
    if (!found)
        throw std::runtime_error(("missing " + text).toStdString());
    return *found;
}
}  // namespace

TEST(TAccountPrint, HeadingColumnsAndFootAreWhereTheLayoutPutsThem)
{
    PrintCase c;
    RecordingSurface surface(15);
    DrawTAccount(c.printout, surface);
    ASSERT_EQ(surface.Documents().size(), 1u);
    const RecordedDocument& doc = surface.Documents()[0];
    EXPECT_TRUE(doc.ended);
    ASSERT_EQ(doc.pages.size(), 1u);
    const RecordedPage& page = doc.pages[0];
    const double W = surface.ScaleWidth();

    const RecordedText& business = Must(page, "Harbour Traders");
    EXPECT_TRUE(business.bold);
    EXPECT_DOUBLE_EQ(business.fontSize, 12);
    EXPECT_NEAR(business.topLeft.x() + business.width / 2, W / 2, 1);
    EXPECT_NEAR(Must(page, "Cash (1000)").topLeft.x() + Must(page, "Cash (1000)").width / 2, W / 2, 1);
    const RecordedText& dates = Must(page, "Dated from 02/03/2026 to the 05/03/2026");
    EXPECT_DOUBLE_EQ(dates.fontSize, 8.15);  // 8.16 points, kept to a twentieth

    // Left column: date ending at 95 px, text from the debit text's left + 30 px, amount at the centre.
    const RecordedText& sales = Must(page, "Sales");
    EXPECT_FALSE(sales.bold);
    EXPECT_DOUBLE_EQ(sales.topLeft.x(), (87 + 30) * Px);
    const RecordedText& salesDate = Must(page, QStringLiteral("d%1").arg(Day(2026, 3, 3)));
    EXPECT_NEAR(salesDate.Right(), 95 * Px, 0.5);
    // Both debit amounts end 10 px left of the centre line, so their right edges sit at W / 2 -
    // 150.
    EXPECT_NEAR(Must(page, "60.00").Right(), W / 2 - 10 * Px, 0.5);
    EXPECT_NEAR(Must(page, "50.00").Right(), W / 2 - 10 * Px, 0.5);
    // Right column.
    const RecordedText& rent = Must(page, "Rent");
    EXPECT_NEAR(rent.topLeft.x(), W / 2 + 70 * Px, 0.5);
    EXPECT_NEAR(Must(page, "30.00").Right(), W - 40 * Px, 0.5);
    EXPECT_NEAR(Must(page, QStringLiteral("d%1").arg(Day(2026, 3, 5))).Right(), W / 2 + 60 * Px, 0.5);
    // The c/d row is bold and dateless; zero amounts and the blank B/F side print nothing.
    EXPECT_TRUE(Must(page, "Balance c/d").bold);
    EXPECT_EQ(page.Find("00/00"), nullptr);
    EXPECT_EQ(page.Find("0.00"), nullptr);
    // A zero amount only drops the amount; the row's text still prints.
    EXPECT_NE(page.Find("Tax"), nullptr);
    int bfDates = 0;
    for (const RecordedText& t : page.texts)
        bfDates += t.text == QStringLiteral("d%1").arg(Day(2026, 3, 2));
    EXPECT_EQ(bfDates, 1);  // only the debit B/F row; the blank credit one has none

    // Totals under both columns and the brought-down line under the debit column.
    int totals = 0;
    for (const RecordedText& t : page.texts)
        if (t.text == c.printout.totalText) {
            ++totals;
            EXPECT_TRUE(t.bold);
        }
    // One total is printed under each column, and both are bold.
    EXPECT_EQ(totals, 2);
    EXPECT_NEAR(Must(page, "Balance b/d           80.00").Right(), W / 2 - 10 * Px, 0.5);
    // The rule, the centre line and the rule above the totals.
    ASSERT_EQ(page.lines.size(), 3u);
    EXPECT_DOUBLE_EQ(page.lines[1].from.x(), W / 2);
    // The top rule runs from a 40 px margin on the left to 40 px from the right edge.
    EXPECT_DOUBLE_EQ(page.lines[0].from.x(), 40 * Px);
    EXPECT_DOUBLE_EQ(page.lines[0].to.x(), W - 40 * Px);
    // A single box is recorded, and it is filled white.
    ASSERT_EQ(surface.Boxes().size(), 1u);
    EXPECT_EQ(surface.Boxes()[0].colour, QColor(Qt::white));
}

TEST(TAccountPrint, ALongLedgerGetsTheCentreLineRedrawnOnEveryNewPage)
{
    PrintCase c;
    // Replaces the debit side in place, so printout.debit still points at it and now sees the 260
    // rows.
    c.debit = TAccountSide();
    for (int i = 0; i < 260; ++i) {
        c.debit.Date.push_back(Day(2026, 1, 1) + i);
        c.debit.Text.push_back(QStringLiteral("Row %1").arg(i));
        c.debit.Amount.push_back(Money(i + 1));
        c.debit.Line.push_back(i);
    }
    RecordingSurface surface(15);
    DrawTAccount(c.printout, surface);
    const RecordedDocument& doc = surface.Documents().at(0);
    // At least three pages are needed so that more than one continuation page is checked.
    ASSERT_GE(doc.pages.size(), 3u);
    const double W = surface.ScaleWidth();
    for (size_t p = 1; p < doc.pages.size(); ++p) {
        const auto& lines = doc.pages[p].lines;
        ASSERT_FALSE(lines.empty()) << p;
        // On continuation pages the centre line is at (W + 20) / 2, not W / 2 as on the first
        // page, and it runs the full height from 0 to ScaleHeight.
        EXPECT_DOUBLE_EQ(lines[0].from.x(), (W + 20) / 2);
        EXPECT_DOUBLE_EQ(lines[0].from.y(), 0);
        EXPECT_DOUBLE_EQ(lines[0].to.y(), surface.ScaleHeight());
    }
    // No row is lost at a page break and none is printed twice.
    int rows = 0;
    for (const RecordedPage& page : doc.pages)
        for (const RecordedText& t : page.texts)
            rows += t.text.startsWith(QStringLiteral("Row "));
    EXPECT_EQ(rows, 260);
    // No heading is repeated.
    EXPECT_EQ(doc.pages[1].Find("Harbour Traders"), nullptr);
}

// Null sides and cleared texts must still produce a heading, the rules and an empty foot.
TEST(TAccountPrint, AWindowWithoutRowsPrintsHeadingRulesAndEmptyFoot)
{
    PrintCase c;
    c.printout.debit = nullptr;
    c.printout.credit = nullptr;
    c.printout.accountName.clear();
    c.printout.folioText.clear();
    c.printout.totalText.clear();
    c.printout.debitBroughtDownText.clear();
    RecordingSurface surface(15);
    DrawTAccount(c.printout, surface);
    const RecordedPage& page = surface.Documents().at(0).pages.at(0);
    // With an empty name and folio, the "name (folio)" heading becomes " ()".
    EXPECT_NE(page.Find(" ()"), nullptr);
    EXPECT_EQ(page.lines.size(), 3u);
}

TEST(TAccountPrint, EachCopyIsADocumentAndTheWindowPrintsWhatItShows)
{
    ReportFixture f(SmallChart()
                        .Entry(Day(2026, 3, 3), {Dr(1000, 100), Cr(4000, 60), Cr(2200, 40)})
                        .Build());
    f.project.BusinessName = QStringLiteral("Harbour Traders");
    f.Choose(QStringLiteral("Cash"));
    // Three copies must give three separate, ended documents.
    f.copies = 3;
    f.w().Print_Account();
    const auto& docs = f.Recorder().Documents();
    ASSERT_EQ(docs.size(), 3u);
    for (const RecordedDocument& doc : docs) {
        EXPECT_TRUE(doc.ended);
        EXPECT_NE(doc.pages[0].Find("Harbour Traders"), nullptr);
        EXPECT_NE(doc.pages[0].Find("Cash (1000)"), nullptr);
        EXPECT_NE(doc.pages[0].Find("Sales"), nullptr);
        EXPECT_NE(doc.pages[0].Find("60.00"), nullptr);
        // The foot printed is the same text the window shows in DebitFoot(0).
        EXPECT_NE(doc.pages[0].Find(f.w().DebitFoot(0)->text()), nullptr);
    }
    // A cancelled dialog prints nothing.
    f.copies = 0;
    f.w().Print_Account();
    EXPECT_EQ(f.Recorder().Documents().size(), 3u);
    EXPECT_TRUE(f.prompt.MessageTexts().isEmpty());
}

TEST(TAccountPrint, ADateTypedInAnotherFormIsShownAndPrintedInTheStylesOwnOnceRead)
{
    ReportFixture f(SmallChart().Entry(Day(2026, 3, 3), {Dr(1000, 100), Cr(4000, 100)}).Build());
    f.Choose(QStringLiteral("Cash"));
    CalanderForm* start = f.w().DateSearch(0);
    QLineEdit* box = start->DateX();
    box->setFocus();
    box->clear();
    // "2-3-2026" is typed, and after Return and processEvents the field must read "02/03/2026".
    QTest::keyClicks(box, QStringLiteral("2-3-2026"));
    QTest::keyClick(box, Qt::Key_Return);
    QApplication::processEvents();  // the build runs once the key is handled
    EXPECT_EQ(start->Text(), QStringLiteral("02/03/2026"));
    f.w().Print_Account();
    ASSERT_EQ(f.Recorder().Documents().size(), 1u);
    // The end date is taken from the window, not fixed, so only the start date's form is under
    // test.
    const QString dates = QStringLiteral("Dated from 02/03/2026 to the ") + f.w().DateSearch(1)->Text();
    EXPECT_NE(f.Recorder().Documents()[0].pages[0].Find(dates), nullptr) << dates.toStdString();
}

TEST(TAccountPrint, APdfFileThatCannotBeWrittenIsNamed)
{
    ReportFixture f(SmallChart().Entry(Day(2026, 3, 3), {Dr(1000, 100), Cr(4000, 100)}).Build());
    f.Choose(QStringLiteral("Cash"));
    const UnwritablePdf pdf;
    // The unwritable PDF is made the only printer, so the single error message must name its file.
    f.printers = pdf.OnlyPrinter();
    f.w().Print_Account();
    ASSERT_EQ(f.prompt.MessageTexts().size(), 1);
    EXPECT_TRUE(pdf.NamedIn(f.prompt.MessageTexts()[0])) << f.prompt.MessageTexts()[0].toStdString();
}

TEST(TAccountPrint, APrinterFailureSaysSoAndLeavesNoHalfDocument)
{
    ReportFixture f(SmallChart().Entry(Day(2026, 3, 3), {Dr(1000, 100), Cr(4000, 100)}).Build());
    f.Choose(QStringLiteral("Cash"));
    f.copies = 2;
    // The recorder fails while drawing text in the first copy. The print must abort that document
    // and never begin the second of the two copies.
    f.Recorder().SetFailAtText(4);
    f.w().Print_Account();
    EXPECT_EQ(f.prompt.MessageTexts(), QStringList{QStringLiteral("Printer Error, Please Check the Printer...")});
    const auto& docs = f.Recorder().Documents();
    ASSERT_EQ(docs.size(), 1u);  // the second copy was never begun
    EXPECT_TRUE(docs[0].aborted);
    EXPECT_FALSE(docs[0].ended);
    EXPECT_FALSE(f.Recorder().DocumentOpen());
}

TEST(TAccountPrint, ARealPdfCarriesTheLedger)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The PDF printer writes into the temporary folder, and LastPdfFile returns the file it
    // produced.
    std::unique_ptr<PrinterSystem> pdf = PrinterSystem::PdfFile(folder.path());
    PrintCase c;
    PrinterSurface surface(*pdf, 15);
    DrawTAccount(c.printout, surface);
    const QString file = pdf->LastPdfFile();
    ASSERT_FALSE(file.isEmpty());
    const std::optional<QString> text = PdfText(file);
    ASSERT_TRUE(text) << "pdftotext is not installed";
    const QString out = *text;
    // simplified() collapses the padded blanks, so "Total          110.00" is matched as "Total
    // 110.00".
    for (const char* expected : {"Harbour Traders", "Cash (1000)", "Dated from 02/03/2026 to the 05/03/2026", "Sales",
                                 "Rent", "Balance c/d", "Total 110.00", "Balance b/d 80.00"})
        EXPECT_TRUE(out.simplified().contains(QString::fromUtf8(expected))) << expected << "\n" << out.toStdString();
    // The Sales row reads across: its date, name and amount on one line.
    const QRegularExpression salesLine(QStringLiteral("d%1\\s+Sales\\s+60\\.00").arg(Day(2026, 3, 3)));
    EXPECT_TRUE(out.contains(salesLine)) << out.toStdString();
}

TEST(TAccountPrint, ABuildThatStoppedPartWayIsNotPrinted)
{
    // Each entry posts 900000000000000.0 to both sides, twice on the same day. The Sales ledger
    // build for March then ends in ProcessingError, as asserted below.
    ReportFixture f(SmallChart()
                        .Entry(Day(2026, 3, 3), {Dr(1000, 900000000000000.0), Cr(4000, 900000000000000.0)})
                        .Entry(Day(2026, 3, 3), {Dr(1000, 900000000000000.0), Cr(4000, 900000000000000.0)})
                        .Build());
    f.w().DateSearch(0)->SetText(QStringLiteral("01/03/2026"));
    f.w().DateSearch(1)->SetText(QStringLiteral("31/03/2026"));
    f.Choose(QStringLiteral("Sales"));
    ASSERT_EQ(f.w().Ledger().Outcome, BuildOutcome::ProcessingError);
    // Prompts from the build are cleared so that only Print_Account's message is compared.
    f.prompt.Clear();
    f.w().Print_Account();
    EXPECT_EQ(f.prompt.MessageTexts(), QStringList{NoLedgerToSendText()});
    EXPECT_TRUE(f.Recorder().Documents().empty());
}

}  // namespace t_account_print_test
