/*
 * Tests the printer layer through the shown devices. Paper codes must map to and from Qt page
 * sizes. A recording printer must move its current position, break pages and keep its documents as
 * a printer would. The PDF device from PrinterSystem::PdfFile must refuse bad settings, write one
 * file per document and report a file it cannot write. The Printers list must pick its current
 * device by name. Thrown RuntimeErrors become plain numbers through ErrorOf, so each case compares
 * one number, with 0 for success.
 */
#include "common/RuntimeError.h"
#include "platform/PdfWriteError.h"
#include "platform/PrinterPaper.h"
#include "platform/PrinterRecorder.h"
#include "platform/PrinterSystem.h"
#include "platform/Printers.h"
#include "tests/platform/printer/PdfText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Gives the number of the RuntimeError the action throws, or 0 when it returns normally; any other
// exception passes on to the test.
int ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const RuntimeError& e) {
        return e.Number();
    }
    return 0;
}

// Uses Qt's millimetre size for the code's sheet, so the table below can be written in millimetres
// whatever unit the page size was built in.
QSizeF Millimetres(int code)
{
    return PrinterPaper::PageSizeOfCode(code).size(QPageSize::Millimeter);
}

}  // namespace

TEST(PrinterPaper, CodesGiveTheSheetsTheirNamesDescribe)
{
    struct Case { int code; double width; double height; };
    const Case cases[] = {
        {1, 215.9, 279.4},   // Letter
        {4, 431.8, 279.4},   // Ledger, 17 x 11 in
        {5, 215.9, 355.6},   // Legal
        {9, 210.0, 297.0},   // A4
        {12, 250.0, 354.0},  // B4
        {14, 215.9, 330.2},  // Folio, 8 1/2 x 13 in
        {17, 279.4, 431.8},  // 11 x 17 in
        {24, 431.8, 558.8},  // C size sheet, 17 x 22 in
        {26, 863.6, 1117.6}, // E size sheet, 34 x 44 in
        {35, 176.0, 125.0},  // Envelope B6
        {41, 215.9, 330.2},  // German legal fanfold
    };
    for (const Case& c : cases) {
        // Qt keeps its own rounding of a few standard sheets; a millimetre either way is the
        // same paper to a printer.
        EXPECT_NEAR(Millimetres(c.code).width(), c.width, 1.0) << "code " << c.code;
        EXPECT_NEAR(Millimetres(c.code).height(), c.height, 1.0) << "code " << c.code;
    }
    // Every code in the declared range must yield a sheet, while 0 and 42 must give an invalid
    // page size.
    for (int code = PrinterPaper::FirstCode; code <= PrinterPaper::LastCode; ++code)
        EXPECT_TRUE(PrinterPaper::PageSizeOfCode(code).isValid()) << code;
    EXPECT_FALSE(PrinterPaper::PageSizeOfCode(0).isValid());
    EXPECT_FALSE(PrinterPaper::PageSizeOfCode(42).isValid());
    // A size several codes share reads back as the first of them.
    EXPECT_EQ(PrinterPaper::CodeOfPageSize(QPageSize(QPageSize::Letter)), 1);
    EXPECT_EQ(PrinterPaper::CodeOfPageSize(QPageSize(QPageSize::A4)), 9);
    // A 100 mm square matches no code, and unmatched sizes read back as 0.
    EXPECT_EQ(PrinterPaper::CodeOfPageSize(QPageSize(QSizeF(100, 100), QPageSize::Millimeter)), 0);
}

TEST(PrinterDevice, PrintMovesTheCurrentPositionLikeAPrinterDoes)
{
    PrinterRecorder printer(QStringLiteral("Test"));
    printer.SetFontSize(9);
    // The height measured at 9 points; the checks below add it to Y, so a near-zero height would
    // let them pass without testing anything.
    const double line = printer.TextHeight();
    ASSERT_GT(line, 100);
    printer.SetCurrentX(500);
    printer.SetCurrentY(1000);
    // With false the text stays on its line: X advances by the text's own width and Y is
    // unchanged.
    printer.Print(QStringLiteral("Left"), false);
    EXPECT_DOUBLE_EQ(printer.CurrentX(), 500 + printer.TextWidth(QStringLiteral("Left")));
    EXPECT_DOUBLE_EQ(printer.CurrentY(), 1000);
    // The default ends the line, so X returns to 0 and Y drops by one line height, e.g. 1000 +
    // line.
    printer.Print(QStringLiteral("Right"));
    EXPECT_DOUBLE_EQ(printer.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(printer.CurrentY(), 1000 + line);
    // An empty Print still ends a line, giving 1000 + 2 * line.
    printer.Print();
    EXPECT_DOUBLE_EQ(printer.CurrentY(), 1000 + 2 * line);
    // Drawing a line leaves the current position at its end point (4000, 3000), not its start.
    printer.Line(0, 3000, 4000, 3000);
    EXPECT_DOUBLE_EQ(printer.CurrentX(), 4000);
    EXPECT_DOUBLE_EQ(printer.CurrentY(), 3000);
    // A new page counts up to 2 and puts Y back at the top.
    printer.NewPage();
    EXPECT_EQ(printer.Page(), 2);
    EXPECT_DOUBLE_EQ(printer.CurrentY(), 0);
    printer.Print(QStringLiteral("Second page"));
    printer.EndDoc();
    printer.EndDoc();  // nothing open: no second document

    ASSERT_EQ(printer.Documents().size(), 1u);
    const RecordedDocument& doc = printer.Documents()[0];
    EXPECT_TRUE(doc.ended);
    ASSERT_EQ(doc.pages.size(), 2u);
    const RecordedPage& first = doc.pages[0];
    ASSERT_EQ(first.texts.size(), 2u);
    EXPECT_EQ(first.texts[0].topLeft, QPointF(500, 1000));
    // The second text begins exactly where the first ended, because the first Print kept the line.
    EXPECT_DOUBLE_EQ(first.texts[1].topLeft.x(), first.texts[0].Right());
    ASSERT_EQ(first.lines.size(), 1u);
    EXPECT_EQ(doc.pages[1].texts[0].text, QStringLiteral("Second page"));

    // The drawing reached the page image: the rule is dark at 96 dots per inch.
    const QPointF origin = printer.PrintableTwips().topLeft();
    // Converts twips to pixels at 96 dpi: the rule's midpoint 2000 twips in, plus the printable
    // origin. With an origin of 0 this is 2000 * 96 / 1440 = 133.3, rounded to 133.
    const int x = qRound((origin.x() + 2000) * 96 / 1440.0);
    const int y = qRound((origin.y() + 3000) * 96 / 1440.0);
    bool dark = false;
    // Looks one pixel above and below as well, since the thin rule may fall on a neighbouring row
    // after rounding.
    for (int dy = -1; dy <= 1; ++dy)
        dark = dark || qGray(first.image.pixel(x, y + dy)) < 128;
    EXPECT_TRUE(dark);
}

TEST(PrinterDevice, KillDocDropsTheDocument)
{
    PrinterRecorder printer(QStringLiteral("Test"));
    printer.Print(QStringLiteral("half"));
    // Killing the document records it as aborted rather than ended and returns the position to the
    // top.
    printer.KillDoc();
    EXPECT_FALSE(printer.DocumentOpen());
    ASSERT_EQ(printer.Documents().size(), 1u);
    EXPECT_TRUE(printer.Documents()[0].aborted);
    EXPECT_EQ(printer.EndedDocuments(), 0);
    EXPECT_DOUBLE_EQ(printer.CurrentY(), 0);
}

TEST(PrinterSystem, PdfWriterRefusesWhatItCannotDo)
{
    QTemporaryDir folder;
    auto pdf = PrinterSystem::PdfFile(folder.path());
    struct Case { const char* what; std::function<void()> set; int error; };
    // Each case sets one property and gives the error it must raise, 0 when the value is accepted.
    const Case cases[] = {
        {"paper 0", [&] { pdf->SetPaperSize(0); }, 380},
        {"paper 42", [&] { pdf->SetPaperSize(42); }, 380},
        {"paper 5", [&] { pdf->SetPaperSize(5); }, 0},
        {"orientation 0", [&] { pdf->SetOrientation(0); }, 380},
        {"orientation 3", [&] { pdf->SetOrientation(3); }, 380},
        {"quality 0", [&] { pdf->SetPrintQuality(0); }, 380},
        {"quality -5", [&] { pdf->SetPrintQuality(-5); }, 380},
        {"quality -3", [&] { pdf->SetPrintQuality(-3); }, 0},
        {"colour 0", [&] { pdf->SetColorMode(0); }, 380},
        {"colour 1", [&] { pdf->SetColorMode(1); }, 0},
        {"duplex 0", [&] { pdf->SetDuplex(0); }, 380},
        {"duplex 2", [&] { pdf->SetDuplex(2); }, 380},
        {"duplex 1", [&] { pdf->SetDuplex(1); }, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf(c.set), c.error) << c.what;

    // Each property now holds its last accepted value, because a refused value leaves the previous
    // one in place.
    EXPECT_EQ(pdf->PaperSize(), 5);
    EXPECT_EQ(pdf->PrintQuality(), -3);
    EXPECT_EQ(pdf->ColorMode(), 1);
    EXPECT_EQ(pdf->Duplex(), 1);
    // Paper 5 is 8.5 by 14 inches, so 12240 by 20160 twips, within one twip.
    EXPECT_NEAR(pdf->Width(), 8.5 * 1440, 1);
    EXPECT_NEAR(pdf->Height(), 14 * 1440, 1);
    EXPECT_LE(pdf->ScaleWidth(), pdf->Width());
    pdf->SetOrientation(2);
    EXPECT_EQ(pdf->Orientation(), 2);
    // After orientation 2 the width takes the 14-inch side, 20160 twips.
    EXPECT_NEAR(pdf->Width(), 14 * 1440, 1);
}

TEST(PrinterSystem, PdfWriterWritesEachDocumentToItsOwnFile)
{
    QTemporaryDir temp;
    // The folder does not exist yet, so writing the first document must create it.
    const QString folder = temp.filePath(QStringLiteral("not yet made"));
    auto pdf = PrinterSystem::PdfFile(folder);
    EXPECT_TRUE(pdf->DeviceName().contains(QDir::toNativeSeparators(folder)));

    pdf->SetFontSize(12);
    pdf->Print(QStringLiteral("Quarterly figures"));
    pdf->EndDoc();
    // Each ended document must give a file of its own under the folder.
    const QString first = pdf->LastPdfFile();
    ASSERT_TRUE(QFile::exists(first));
    EXPECT_TRUE(first.startsWith(folder));

    pdf->Print(QStringLiteral("Second"));
    pdf->EndDoc();
    EXPECT_NE(pdf->LastPdfFile(), first);
    EXPECT_TRUE(QFile::exists(pdf->LastPdfFile()));

    pdf->Print(QStringLiteral("Abandoned"));
    pdf->KillDoc();
    // The killed document adds no file, so two remain.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);

    const auto text = PdfText(first);
    // Only the text check depends on pdftotext; the file checks above have already run.
    if (!text)
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(text->contains(QStringLiteral("Quarterly figures"))) << text->toStdString();
}

TEST(PrinterSystem, APdfFileThatCannotBeWrittenIsNamedWithTheReason)
{
    QTemporaryDir temp;
    // A plain file where the folder would be: no folder can be made there, whoever runs this.
    const QString blocker = temp.filePath(QStringLiteral("Documents"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    struct Case {
        const char* what;
        QString folder;
    } cases[] = {{"a folder that cannot be made", blocker + QStringLiteral("/Prints")},
                 {"a folder that is a file", blocker}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto pdf = PrinterSystem::PdfFile(c.folder);
        try {
            pdf->Print(QStringLiteral("Quarterly figures"));
            pdf->EndDoc();
            // Getting here means EndDoc wrote the PDF, which cannot happen in either case.
            ADD_FAILURE() << "the document was written";
        } catch (const std::exception& failure) {
            // The thrown PdfWriteError must name a .pdf path inside the requested folder and give
            // a non-empty reason. The message must then be built from that native path and reason.
            const QString message = PrintFailureMessage(failure, QStringLiteral("Printer Error"));
            const auto* pdfError = dynamic_cast<const PdfWriteError*>(&failure);
            ASSERT_NE(pdfError, nullptr) << message.toStdString();
            EXPECT_TRUE(pdfError->File().startsWith(c.folder)) << pdfError->File().toStdString();
            EXPECT_TRUE(pdfError->File().endsWith(QStringLiteral(".pdf")));
            EXPECT_FALSE(pdfError->Reason().isEmpty());
            EXPECT_EQ(message, QStringLiteral("The PDF file %1 could not be written: %2")
                                   .arg(QDir::toNativeSeparators(pdfError->File()), pdfError->Reason()));
        }
        // Drops whatever document remains before the next case makes a new writer.
        pdf->KillDoc();
    }
    // A printer's own failure keeps the program's printer message.
    EXPECT_EQ(PrintFailureMessage(RuntimeError(482, QStringLiteral("jam")), QStringLiteral("Printer Error")),
              QStringLiteral("Printer Error"));
}

TEST(Printers, ChoosesByDeviceNameAndFallsBackToPdf)
{
    QTemporaryDir folder;
    // With no system printers, the list holds one device, the PDF writer for the given folder.
    const Printers none = Printers::FromSystem({}, {}, folder.path());
    ASSERT_EQ(none.Count(), 1);
    EXPECT_TRUE(none.Current().DeviceName().contains(QDir::toNativeSeparators(folder.path())));

    std::vector<std::unique_ptr<PrinterDevice>> devices;
    devices.push_back(std::make_unique<PrinterRecorder>(QStringLiteral("Office")));
    devices.push_back(std::make_unique<PrinterRecorder>(QStringLiteral("Label")));
    // Two devices share a name, so choosing by that name must select the first of them, index 1.
    devices.push_back(std::make_unique<PrinterRecorder>(QStringLiteral("Label")));
    Printers printers(std::move(devices));
    EXPECT_EQ(printers.DeviceNames(), QStringList({"Office", "Label", "Label"}));
    EXPECT_EQ(printers.CurrentIndex(), 0);
    printers.SetCurrent(QStringLiteral("Label"));
    EXPECT_EQ(printers.CurrentIndex(), 1);
    // An unknown name raises 380 and leaves the current device as it was.
    EXPECT_EQ(ErrorOf([&] { printers.SetCurrent(QStringLiteral("Nowhere")); }), 380);
    EXPECT_EQ(printers.CurrentIndex(), 1);

    const Printers empty;
    // A default list holds no device, so asking for the current one raises 482.
    EXPECT_EQ(ErrorOf([&] { empty.Current(); }), 482);
}

TEST(PrinterDevice, LinesPastTheBottomGoOnANewPageAtTheSameColumn)
{
    PrinterRecorder printer(QStringLiteral("Test"));
    printer.SetFontSize(9);
    const int lines = 200;  // far more than one page holds at 9 points
    for (int i = 0; i < lines; ++i) {
        printer.Print(QStringLiteral("folio %1").arg(i), false);
        // The second column starts at X 1100 on the same line, because the first Print kept the
        // line.
        printer.SetCurrentX(1100);
        printer.Print(QStringLiteral("name %1").arg(i));
    }
    printer.EndDoc();

    ASSERT_EQ(printer.Documents().size(), 1u);
    const RecordedDocument& doc = printer.Documents()[0];
    ASSERT_GT(doc.pages.size(), 1u);
    size_t texts = 0;
    for (const RecordedPage& page : doc.pages) {
        texts += page.texts.size();
        for (const RecordedText& t : page.texts)
            EXPECT_LE(t.topLeft.y() + t.height, printer.ScaleHeight()) << t.text.toStdString();
    }
    // Two texts per loop, 400 in all, so none was dropped at a page break.
    EXPECT_EQ(texts, 2u * lines);  // nothing lost below the bottom edge
    // The first line of a later page starts at its top, with both columns in place.
    const RecordedPage& second = doc.pages[1];
    ASSERT_GE(second.texts.size(), 2u);
    // The break puts the first column at the top left and the second at the top, still at its
    // column 1100.
    EXPECT_DOUBLE_EQ(second.texts[0].topLeft.y(), 0);
    EXPECT_DOUBLE_EQ(second.texts[0].topLeft.x(), 0);
    EXPECT_DOUBLE_EQ(second.texts[1].topLeft.x(), 1100);
    EXPECT_DOUBLE_EQ(second.texts[1].topLeft.y(), 0);
}
