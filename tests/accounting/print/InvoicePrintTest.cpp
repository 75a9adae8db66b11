/*
 * Tests Invoice_Print and PrintHeader against a recording printer, a system PDF printer and a PDF
 * file that cannot be written. The Printing fixture owns the project, program state, scripted
 * prompt and printer list. It wires a setup callback into PrintServices that counts its calls and
 * copies the fixture's copies and scale into the state. Tests set copies or scale, or make the
 * recorder fail, before Run. Afterwards they read back the recorded pages' text positions, fonts
 * and rules, or the prompt's messages when printing fails.
 */
#include "accounting/print/InvoicePrint.h"
#include "accounting/print/PrintHeader.h"
#include "platform/PrinterRecorder.h"
#include "platform/PrinterSystem.h"
#include "tests/support/UnwritablePdf.h"
#include "platform/ScriptedPrompt.h"
#include "tests/accounting/print/InvoiceFixture.h"
#include "tests/platform/printer/PdfText.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The only message expected for a failed start, a failure part way through a job, and an empty
// printer list.
const QString PrinterError = QStringLiteral("Printer Error, Please Check the Printer...");

// Default device list of a single PrinterRecorder, so that Recorded() can cast printers.Current()
// back to it.
std::vector<std::unique_ptr<PrinterDevice>> Recorder()
{
    std::vector<std::unique_ptr<PrinterDevice>> devices;
    devices.push_back(std::make_unique<PrinterRecorder>(QStringLiteral("Recorder")));
    return devices;
}

// Members are built in declaration order, so printers and prompt already exist when print takes
// them. The lambda reads copies and scale only when it is called, so values a test sets after
// construction still reach the state.
struct Printing {
    explicit Printing(std::vector<std::unique_ptr<PrinterDevice>> devices = Recorder())
        : printers(std::move(devices)), print{printers, prompt, [this](QWidget*) {
                                                 ++setupShown;
                                                 state.PrintCopies = copies;
                                                 state.PrintScale = scale;
                                             }}
    {
        // SetSale fills in the fixture project before any test changes its chart, entries or
        // business details.
        project = InvoiceProject();
        SetSale(project);
    }
    // The static_cast is valid only while the current device is a PrinterRecorder. The PDF tests
    // cast to PrinterSystem instead, and the no-printer test never calls this.
    PrinterRecorder& Recorded() { return static_cast<PrinterRecorder&>(printers.Current()); }
    void Run() { Invoice_Print(project, state, LocaleInfo::MonthFirst(), print); }

    Project project;
    ProgramState state;
    ScriptedPrompt prompt;
    Printers printers;
    PrintServices print;
    // A value of 0 ends no document, as OneDocumentPerCopyAndNoneWhenCancelled checks, so it is
    // used to model a cancelled setup.
    int16_t copies = 1;
    float scale = 1.0f;
    int setupShown = 0;
};

// One twip of tolerance on every position check, covering rounding of computed positions.
constexpr double Twip = 1.0;

}  // namespace

TEST(InvoicePrint, PlacesEverythingWhereTheInvoiceSays)
{
    Printing p;
    p.Run();
    ASSERT_EQ(p.Recorded().EndedDocuments(), 1);
    ASSERT_EQ(p.Recorded().Documents()[0].pages.size(), 1u);
    const RecordedPage& page = p.Recorded().Documents()[0].pages[0];
    // width is the printable width that the rule spans. paperWidth minus width, halved, is the
    // side offset used for the folio edge below.
    const double width = p.Recorded().ScaleWidth();
    const double paperWidth = p.Recorded().Width();

    // A missing text records a failure but returns an empty RecordedText, so the checks that
    // follow fail instead of dereferencing null.
    auto text = [&](const char* t) {
        const RecordedText* found = page.Find(QString::fromLatin1(t));
        EXPECT_NE(found, nullptr) << t;
        return found ? *found : RecordedText{};
    };
    const RecordedText smith = text("J. Smith");
    const double line9 = smith.height;  // one line at 9 points
    EXPECT_NEAR(smith.topLeft.x(), 2268, Twip);
    EXPECT_NEAR(smith.topLeft.y(), 2835, Twip);
    // Townsville sits two 9-point lines below J. Smith, leaving one address line between them.
    EXPECT_NEAR(text("Townsville").topLeft.y(), 2835 + 2 * line9, Twip);
    EXPECT_NEAR(text("Townsville").topLeft.x(), 2268, Twip);
    EXPECT_DOUBLE_EQ(smith.fontSize, 9);

    // The header after one blank line from the top, its right edge 730 twips short of the width.
    const RecordedText name = text("Morvane Traders");
    EXPECT_NEAR(name.Right(), width - 730, Twip);
    EXPECT_NEAR(name.topLeft.y(), line9, Twip);
    EXPECT_TRUE(name.bold);
    EXPECT_DOUBLE_EQ(name.fontSize, 10);
    EXPECT_EQ(name.fontName, QStringLiteral("DejaVu Sans"));
    const RecordedText quay = text("1 Quay Road");
    EXPECT_NEAR(quay.Right(), width - 730, Twip);
    // The second header line follows straight after the name, stepping by the name's own 10-point
    // bold height rather than by line9.
    EXPECT_NEAR(quay.topLeft.y(), line9 + name.height, Twip);
    EXPECT_FALSE(quay.bold);
    EXPECT_NEAR(text("Harbourtown").Right(), width - 730, Twip);

    // Issue date and reference level with the address, either side of the date edge.
    const double dateEdge = qRound(width - 1565);
    // dateEdge is width - 1565 rounded to a whole twip. Each label ends at it and each value
    // starts at it.
    const RecordedText issued = text("Date of Issue : ");
    EXPECT_NEAR(issued.Right(), dateEdge, Twip);
    EXPECT_NEAR(issued.topLeft.y(), 2835, Twip);
    const RecordedText date = text("15/03/2026");
    EXPECT_NEAR(date.topLeft.x(), dateEdge, Twip);
    EXPECT_NEAR(date.topLeft.y(), 2835, Twip);
    const RecordedText refLabel = text("Reference No : ");
    EXPECT_NEAR(refLabel.Right(), dateEdge, Twip);
    EXPECT_NEAR(refLabel.topLeft.y(), 2835 + 2 * line9, Twip);
    EXPECT_TRUE(refLabel.bold);
    // The reference is matched with its trailing spaces, so that padding is part of the printed
    // text.
    const RecordedText reference = text("INV-77        ");
    EXPECT_NEAR(reference.topLeft.x(), dateEdge, Twip);
    // The height of one bold line, which is the step used for the title and the rule.
    const double boldLine = reference.height;

    // Five lines lower, the title centred.
    const RecordedText title = text("Debtors - Smith   (1200)");
    // Six bold lines counts the reference label's own line plus the five lines below it.
    EXPECT_NEAR(title.topLeft.y(), refLabel.topLeft.y() + 6 * boldLine, Twip);
    // The title's centre, its left edge plus half its width, must equal half the printable width.
    EXPECT_NEAR(title.topLeft.x() + title.width / 2, width / 2, Twip);
    EXPECT_TRUE(title.bold);

    // The rule 100 twips below the title across the printable width, the rows 100 below it.
    ASSERT_EQ(page.lines.size(), 1u);
    // The rule lies one bold line below the title's top, plus 100 twips.
    const double ruleY = title.topLeft.y() + boldLine + 100;
    EXPECT_NEAR(page.lines[0].from.y(), ruleY, Twip);
    EXPECT_NEAR(page.lines[0].to.y(), ruleY, Twip);
    EXPECT_NEAR(page.lines[0].from.x(), 0, Twip);
    EXPECT_NEAR(page.lines[0].to.x(), width, Twip);

    const RecordedText folio = text("4000");
    // TextWidth measures in the current font, and the rows were printed in normal weight, so bold
    // is switched off before measuring.
    p.Recorded().SetFontBold(false);  // measured as the rows were printed
    // The folio's right edge is the width of nine zeros plus the side offset, rounded. For
    // example, a paper 400 twips wider than the printable width adds 200.
    const double folioEdge = qRound(p.Recorded().TextWidth("000000000") + (paperWidth - width) / 2);
    EXPECT_NEAR(folio.Right(), folioEdge, Twip);
    EXPECT_NEAR(folio.topLeft.y(), ruleY + 100, Twip);
    EXPECT_FALSE(folio.bold);
    // The account name starts six spaces' width after the folio's right edge.
    EXPECT_NEAR(text("Sales").topLeft.x(), folio.Right() + p.Recorded().TextWidth("      "), Twip);
    const RecordedText amount = text("1,000.00");
    EXPECT_NEAR(amount.Right(), width - 730, Twip);
    EXPECT_NEAR(amount.topLeft.y(), folio.topLeft.y(), Twip);
    // The second row sits one 9-point line below the first.
    EXPECT_NEAR(text("2200").topLeft.y(), folio.topLeft.y() + line9, Twip);
    EXPECT_NEAR(text("150.00").Right(), width - 730, Twip);

    // A blank line, then the total in bold.
    const RecordedText total = text("Total - 1,150.00");
    EXPECT_NEAR(total.Right(), width - 730, Twip);
    // Three lines down covers the second row, the blank line and then the total.
    EXPECT_NEAR(total.topLeft.y(), folio.topLeft.y() + 3 * line9, Twip);
    EXPECT_TRUE(total.bold);
    EXPECT_TRUE(p.prompt.Messages().isEmpty());
}

TEST(InvoicePrint, ALongAccountNameStopsShortOfItsAmount)
{
    Printing p;
    const QString longName = QStringLiteral("Sales of long named goods to the harbour and the town ").repeated(3);
    p.project.Chart.SetAccountName(2, longName);
    // 900,000,000,000,000.00 of sales and nothing else.
    SetEntry(p.project, {{1, 12000000, 9000000000000000000}, {2, 40000000, 9000000000000000000}});
    p.Run();
    ASSERT_EQ(p.Recorded().Documents().size(), 1u);
    const RecordedPage& page = p.Recorded().Documents()[0].pages.at(0);
    const RecordedText* amount = page.Find(QStringLiteral("900,000,000,000,000.00"));
    ASSERT_NE(amount, nullptr);
    // The printed name is any text longer than 10 characters that is a prefix of the long name, so
    // a cut keeps the name's start.
    const auto name = std::find_if(page.texts.begin(), page.texts.end(), [&](const RecordedText& t) {
        return t.text.size() > 10 && longName.startsWith(t.text);
    });
    ASSERT_NE(name, page.texts.end());
    EXPECT_LT(name->text.size(), longName.size());
    // The cut name's right edge must not pass the amount's left edge.
    EXPECT_LE(name->Right(), amount->topLeft.x());
}

TEST(InvoicePrint, DeepHeaderPushesTheDateBlockDown)
{
    Printing p;
    QStringList details;
    for (int i = 1; i <= 30; ++i)
        details << QStringLiteral("Detail line %1").arg(i);
    // The details are joined with CRLF, and each piece is expected as its own printed line.
    p.project.BusinessDetails = details.join(QStringLiteral("\r\n"));
    p.Run();
    const RecordedPage& page = p.Recorded().Documents().at(0).pages.at(0);
    const RecordedText* last = page.Find(QStringLiteral("Detail line 30"));
    const RecordedText* issued = page.Find(QStringLiteral("Date of Issue : "));
    ASSERT_TRUE(last && issued);
    // Below the header's closing blank line.
    EXPECT_GT(issued->topLeft.y(), 2835);
    // Two line heights below the last detail covers that detail's line and the header's blank
    // line.
    EXPECT_NEAR(issued->topLeft.y(), last->topLeft.y() + 2 * last->height, Twip);
}

TEST(InvoicePrint, OneDocumentPerCopyAndNoneWhenCancelled)
{
    struct Case { int16_t copies; int documents; };
    // Each copy gives one ended document: 3 copies give 3, 1 gives 1, and 0 gives none.
    for (const Case c : {Case{3, 3}, Case{1, 1}, Case{0, 0}}) {
        Printing p;
        p.copies = c.copies;
        p.scale = 0.5f;
        p.Run();
        // Setup is shown exactly once per Run, however many copies are chosen, including 0.
        EXPECT_EQ(p.setupShown, 1);
        EXPECT_EQ(p.Recorded().EndedDocuments(), c.documents) << c.copies;
        EXPECT_TRUE(p.prompt.Messages().isEmpty());
        if (c.documents > 0) {
            const RecordedPage& page = p.Recorded().Documents().back().pages.at(0);
            // A scale of 0.5 turns the 9-point body into 4.5. The name is the body size plus one,
            // 4.5 + 1 = 5.5, not 10 × 0.5; PrintHeader shows the same +1 with 12 giving 13.
            EXPECT_DOUBLE_EQ(page.Find(QStringLiteral("J. Smith"))->fontSize, 4.5);
            EXPECT_DOUBLE_EQ(page.Find(QStringLiteral("Morvane Traders"))->fontSize, 5.5);
        }
    }
}

TEST(InvoicePrint, AFailureIsReportedAndTheJobDropped)
{
    // The recorder fails either at the start of the job or at its fourth text.
    for (const bool atStart : {true, false}) {
        Printing p;
        p.copies = 2;
        if (atStart)
            p.Recorded().SetFailToStart(true);
        else
            p.Recorded().SetFailAtText(4);
        p.Run();
        EXPECT_EQ(p.prompt.MessageTexts(), QStringList{PrinterError}) << atStart;
        // In both cases the job is dropped: no document is left open and none is ended.
        EXPECT_FALSE(p.Recorded().DocumentOpen());
        EXPECT_EQ(p.Recorded().EndedDocuments(), 0);
        // A failure part way through leaves exactly one document, marked aborted, even though 2
        // copies were asked for.
        if (!atStart) {
            ASSERT_EQ(p.Recorded().Documents().size(), 1u);
            EXPECT_TRUE(p.Recorded().Documents()[0].aborted);
        }
    }
}

TEST(InvoicePrint, APdfFileThatCannotBeWrittenIsNamed)
{
    const UnwritablePdf pdf;
    std::vector<std::unique_ptr<PrinterDevice>> devices;
    devices.push_back(pdf.Printer());
    Printing p(std::move(devices));
    p.Run();
    ASSERT_EQ(p.prompt.MessageTexts().size(), 1);
    // The single message must name the PDF file that could not be written.
    EXPECT_TRUE(pdf.NamedIn(p.prompt.MessageTexts()[0])) << p.prompt.MessageTexts()[0].toStdString();
}

TEST(InvoicePrint, NoPrinterIsAPrinterError)
{
    // With an empty device list there is no current printer, so Recorded() is never called in this
    // test.
    Printing p(std::vector<std::unique_ptr<PrinterDevice>>{});
    p.Run();
    EXPECT_EQ(p.prompt.MessageTexts(), QStringList{PrinterError});
}

TEST(PrintHeader, StartsWhereThePrinterIsAndLeavesTheUserFont)
{
    PrinterRecorder printer(QStringLiteral("Recorder"));
    Project project = InvoiceProject();
    // With no business details, only the business name should print.
    project.BusinessDetails.reset();
    printer.SetFontName(QStringLiteral("DejaVu Serif"));
    printer.SetFontSize(12);
    printer.SetFontBold(true);
    printer.SetCurrentY(1000);
    // Measured while the 12-point bold serif font is set, so it is the height of one line in the
    // caller's font.
    const double line12 = printer.TextHeight();
    PrintHeader(project, printer);
    // Afterwards the font is DejaVu Sans and not bold, and only the caller's size of 12 is
    // restored.
    EXPECT_EQ(printer.FontName(), QStringLiteral("DejaVu Sans"));
    EXPECT_DOUBLE_EQ(printer.FontSize(), 12);
    EXPECT_FALSE(printer.FontBold());
    // EndDoc closes the document so that its page can be read back.
    printer.EndDoc();
    const RecordedPage& page = printer.Documents().at(0).pages.at(0);
    ASSERT_EQ(page.texts.size(), 1u);  // no details: the name alone
    // The name starts one 12-point line below the Y the printer was already at, not at the page
    // top.
    EXPECT_NEAR(page.texts[0].topLeft.y(), 1000 + line12, Twip);
    // 12 + 1: the name is printed one point above the caller's size.
    EXPECT_DOUBLE_EQ(page.texts[0].fontSize, 13);
    EXPECT_NEAR(printer.CurrentY(), 0, Twip);  // the document ended
}

TEST(InvoicePrint, WritesAReadablePdf)
{
    QTemporaryDir folder;
    std::vector<std::unique_ptr<PrinterDevice>> devices;
    devices.push_back(PrinterSystem::PdfFile(folder.path()));
    Printing p(std::move(devices));
    p.Run();
    auto& pdf = static_cast<PrinterSystem&>(p.printers.Current());
    // An empty path would mean no PDF was written.
    ASSERT_FALSE(pdf.LastPdfFile().isEmpty());
    EXPECT_TRUE(p.prompt.Messages().isEmpty());
    const auto text = PdfText(pdf.LastPdfFile());
    // PdfText gives no value when pdftotext is unavailable, and the text check is then skipped.
    if (!text)
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char* expected : {"Morvane Traders", "J. Smith", "12 High Street", "Townsville", "Total - 1,150.00"})
        EXPECT_TRUE(text->contains(QString::fromLatin1(expected))) << expected << "\n" << text->toStdString();
}
