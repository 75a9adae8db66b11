/*
 * Checks the general-journal printout by drawing it onto a recording surface, which keeps each
 * document's pages and placed texts, and onto a real PDF printer. A PrintCase builds a two-account
 * journal and points a printout at it. Each test passes the printout, a surface and a page counter
 * to DrawGeneralJournal, then inspects what was drawn. Keeping the same counter between calls
 * numbers later copies on from earlier ones. The PDF test reads the file back with pdftotext and
 * pdftoppm, locating words by their boxes and checking the rendered pixels for an underline.
 */
#include "tests/accounting/ledgers/LedgerFixture.h"

#include "accounting/ledgers/windows/GeneralJournalPrint.h"
#include "controls/PrinterSurface.h"
#include "controls/RecordingSurface.h"
#include "platform/PrinterSystem.h"
#include "tests/platform/printer/PdfText.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The printout holds pointers to project and lines, so a PrintCase must stay where it was built; a
// copy's printout would still point at the original's members.
struct PrintCase {
    explicit PrintCase(int entries)
    {
        JournalBuilder b;
        b.Account(1000, QStringLiteral("Cash")).Account(4000, QStringLiteral("Sales"));
        // Entries 0 to 39 fall on 2 March and 40 to 59 on 3 March; entry k debits Cash and credits
        // Sales with 10+k and carries note "Sale k" and ID 100+k, so entry 1 prints as 11.00 with
        // "Sale 1 / 101".
        for (int k = 0; k < entries; ++k)
            b.Entry(Day(2026, 3, 2 + k / 40), {Dr(1000, 10 + k), Cr(4000, 10 + k)}, QStringLiteral("Sale %1").arg(k),
                    QString::number(100 + k));
        project = b.Build();
        // LastLine is an inclusive index, so every journal line from 0 through LastLine is listed.
        for (int32_t i = 0; i <= project.LastLine; ++i)
            lines.push_back(i);
        printout.project = &project;
        printout.lineIndex = &lines;
        printout.businessName = QStringLiteral("Harbour Traders");
        printout.startText = QStringLiteral("02/03/2026");
        printout.endText = QStringLiteral("09/03/2026");
        // Dates print as "d" followed by their serial, so a test can find a given day's date as
        // one exact text.
        printout.dateText = [](DateSerial d) { return QStringLiteral("d%1").arg(d); };
    }
    Project project;
    std::vector<int32_t> lines;
    GeneralJournalPrintout printout;
};

// Only texts equal to text are counted; a text that merely contains it is not.
int CountOn(const RecordedPage& page, const QString& text)
{
    int n = 0;
    for (const RecordedText& t : page.texts)
        n += t.text == text;
    return n;
}

const QString Range = QStringLiteral("Dated from 02/03/2026 to the 09/03/2026");

QString RunProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits up to 20 seconds and returns whatever the program wrote by then; a program that cannot
    // start yields an empty string, so callers find nothing.
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The box, in points, that the words of `phrase` cover on the first page of a PDF.
QRectF WordsBox(const QString& pdf, const QString& phrase)
{
    // With -bbox, pdftotext writes XHTML with one word element per word and its box; -l 1 stops
    // after page one, and "-" sends it to standard output.
    const QString xhtml = RunProgram(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-l"), QStringLiteral("1"),
                                                            pdf, QStringLiteral("-")});
    static const QRegularExpression word(
        QString::fromLatin1(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    // The phrase matches only a run of consecutive words, each equal to one space-separated part,
    // so "General Journal" needs the two words side by side in reading order.
    const QStringList wanted = phrase.split(u' ');
    std::vector<std::pair<QRectF, QString>> words;
    for (const QRegularExpressionMatch& m : word.globalMatch(xhtml))
        words.push_back({QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                         m.captured(5)});
    // The bound keeps i+k inside words for every k below wanted.size(); the box grows by union
    // over each matched word.
    for (size_t i = 0; i + wanted.size() <= words.size(); ++i) {
        QRectF box;
        size_t k = 0;
        while (k < wanted.size() && words[i + k].second == wanted[static_cast<qsizetype>(k)])
            box |= words[i + k++].first;
        if (k == wanted.size())
            return box;
    }
    // When no run matches, the result is an empty rectangle, which callers assert against.
    return {};
}

// Whether some pixel row within (or just under) `box` is inked across nearly all of its width:
// letters leave gaps, a rule under the text does not.
bool RuledAcross(const QImage& page, const QRectF& box)
{
    // Truncating to whole pixels works because the page is rendered at 72 dpi, where one point is
    // one pixel.
    const int left = static_cast<int>(box.left()), right = static_cast<int>(box.right());
    // Two rows below the box are scanned as well, since a rule may sit just under the words' box;
    // the height check keeps y on the image.
    for (int y = static_cast<int>(box.top()); y <= static_cast<int>(box.bottom()) + 2 && y < page.height(); ++y) {
        int inked = 0;
        for (int x = left; x < right; ++x)
            inked += qGray(page.pixel(x, y)) < 128;
        // Pixels darker than mid-grey count as ink; for a box 200 pixels wide, 180 inked pixels in
        // one row are enough.
        if (inked >= 0.9 * (right - left))
            return true;
    }
    return false;
}
}  // namespace

TEST(GeneralJournalPrint, PageHeadingsDatesAndPageNumbersAcrossCopies)
{
    PrintCase c(60);
    RecordingSurface surface;
    int pages = 0;
    DrawGeneralJournal(c.printout, surface, pages);
    const int perCopy = pages;
    // With the same surface and counter, pages already holds the first copy's count, so the second
    // copy starts at perCopy+1 and pages ends at twice perCopy.
    DrawGeneralJournal(c.printout, surface, pages);
    ASSERT_GE(perCopy, 2);
    EXPECT_EQ(pages, 2 * perCopy);
    const auto& docs = surface.Documents();
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_TRUE(docs[0].ended);
    // The second copy numbers on from the first.
    EXPECT_NE(docs[1].pages[0].Find(QStringLiteral("Page %1").arg(perCopy + 1)), nullptr);
    EXPECT_NE(docs[0].pages[0].Find(QStringLiteral("Harbour Traders")), nullptr);
    // The business name shows on the first copy's opening page but not on the second copy's second
    // page.
    EXPECT_EQ(docs[1].pages[1].Find(QStringLiteral("Harbour Traders")), nullptr);

    const QString range = QStringLiteral("Dated from 02/03/2026 to the 09/03/2026");
    const QString firstDay = QStringLiteral("d%1").arg(Day(2026, 3, 2));
    const QString secondDay = QStringLiteral("d%1").arg(Day(2026, 3, 3));
    int datesOfFirstDay = 0, datesOfSecondDay = 0;
    // Every page of the first copy must carry the range exactly once and its own page number,
    // counted from 1.
    for (size_t p = 0; p < docs[0].pages.size(); ++p) {
        const RecordedPage& page = docs[0].pages[p];
        EXPECT_EQ(CountOn(page, range), 1) << p;
        EXPECT_NE(page.Find(QStringLiteral("Page %1").arg(p + 1)), nullptr);
        datesOfFirstDay += CountOn(page, firstDay);
        datesOfSecondDay += CountOn(page, secondDay);
    }
    // Forty entries of one day show its date once, also across the page break.
    EXPECT_EQ(datesOfFirstDay, 1);
    EXPECT_EQ(datesOfSecondDay, 1);

    // The credit line's name 500 twips right of the debit line's; the note carries the whole ID field.
    const RecordedPage& first = docs[0].pages[0];
    EXPECT_DOUBLE_EQ(first.Find(QStringLiteral("Sales"))->topLeft.x() - first.Find(QStringLiteral("Cash"))->topLeft.x(), 500);
    const QString note = QStringLiteral("Sale 0 / 100");
    bool found = false;
    for (const RecordedText& t : first.texts)
        found |= t.text.startsWith(note);
    EXPECT_TRUE(found);
}

TEST(GeneralJournalPrint, OnlyTheDateRangeIsUnderlinedTitlesSitOnTheSheetNotesWhereTheirFieldPutsThem)
{
    PrintCase c(60);
    RecordingSurface surface;
    int pages = 0;
    DrawGeneralJournal(c.printout, surface, pages);
    const RecordedDocument& document = surface.Documents().at(0);
    ASSERT_GE(document.pages.size(), 2u);
    for (const RecordedPage& page : document.pages) {
        ASSERT_NE(page.Find(Range), nullptr);
        for (const RecordedText& t : page.texts)
            EXPECT_EQ(t.underline, t.text == Range) << t.text.toStdString();
    }

    // The business and the title are centred on the sheet, which starts left of the printable area.
    const RecordedPage& first = document.pages[0];
    for (const QString& title : {QStringLiteral("Harbour Traders"), QStringLiteral("General Journal")}) {
        const RecordedText* t = first.Find(title);
        ASSERT_NE(t, nullptr);
        // The text's centre, its left edge plus half its width, must land within half a unit of
        // half the page width.
        EXPECT_NEAR(t->topLeft.x() + t->width / 2, surface.PageWidth() / 2, 0.5) << title.toStdString();
    }

    // A note line keeps the place it had while it still held the ID field's trailing blanks.
    RecordingSurface measure;
    measure.SetFontBold(true);
    measure.SetFontItalic(true);
    measure.SetFontSize(8.16);
    // JournalLines[1] is entry 0's credit line; built is the note as it reads with the ID field's
    // trailing blanks.
    const QString built = QStringLiteral("Sale 0 / ") + c.project.JournalLines[1].EntryId.ToQString();
    // Nine characters for "Sale 0 / " plus a fourteen-character ID field, so "100" is followed by
    // eleven blanks.
    ASSERT_EQ(built.size(), 9 + 14);
    const RecordedText* note = first.Find(QStringLiteral("Sale 0 / 100"));
    ASSERT_NE(note, nullptr);
    // The note is drawn without the blanks but placed where the padded text, measured in bold
    // italic 8.16, is centred on the scale width.
    EXPECT_NEAR(note->topLeft.x(), (surface.ScaleWidth() - measure.TextWidth(built)) / 2, 0.5);
}

TEST(GeneralJournalPrint, EmptyListPrintsTheTitlesOnly)
{
    PrintCase c(0);
    c.lines.clear();
    RecordingSurface surface;
    int pages = 0;
    DrawGeneralJournal(c.printout, surface, pages);
    // The counter stays 0, yet one page is drawn carrying just two texts, the title among them.
    EXPECT_EQ(pages, 0);
    const RecordedPage& page = surface.Documents().at(0).pages.at(0);
    EXPECT_NE(page.Find(QStringLiteral("General Journal")), nullptr);
    EXPECT_EQ(page.texts.size(), 2u);
}

TEST(GeneralJournalPrint, ARealPdfCarriesTheListing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The PDF printer writes into the temporary folder, which is removed when the test ends.
    std::unique_ptr<PrinterSystem> pdf = PrinterSystem::PdfFile(folder.path());
    PrintCase c(3);
    PrinterSurface surface(*pdf, 15);
    int pages = 0;
    DrawGeneralJournal(c.printout, surface, pages);
    const QString file = pdf->LastPdfFile();
    ASSERT_FALSE(file.isEmpty());
    const std::optional<QString> text = PdfText(file);
    ASSERT_TRUE(text) << "pdftotext is not installed";
    const QString out = *text;
    // simplified() collapses the layout's runs of spaces and line breaks into single spaces, so
    // phrases spaced out by the layout still match.
    for (const char* expected : {"Harbour Traders", "General Journal", "Page 1", "Dated from 02/03/2026 to the 09/03/2026",
                                 "Sale 1 / 101", "Cash", "Sales", "11.00"})
        EXPECT_TRUE(out.simplified().contains(QString::fromUtf8(expected))) << expected << "\n" << out.toStdString();

    // On the rendered page the date range carries a rule; the bold title above it does not.
    const QString picture = folder.filePath(QStringLiteral("page"));
    // At 72 dpi the point boxes from pdftotext index the image directly; -singlefile names the
    // output picture plus ".png" without a page number.
    RunProgram(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"),
                                     QStringLiteral("1"), QStringLiteral("-singlefile"), file, picture});
    const QImage page(picture + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    const QRectF range = WordsBox(file, Range);
    const QRectF title = WordsBox(file, QStringLiteral("General Journal"));
    ASSERT_FALSE(range.isEmpty());
    ASSERT_FALSE(title.isEmpty());
    EXPECT_TRUE(RuledAcross(page, range));
    EXPECT_FALSE(RuledAcross(page, title));
}
