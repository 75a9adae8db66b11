// The running-balance window's tools: clipboard, exports, e-mail draft and the printout.
#include "accounting/ledgers/outputs/WorksheetWriter.h"
#include "tests/accounting/ledgers/windows/RefusedDates.h"
#include "accounting/ledgers/windows/RunningBalancePrint.h"
#include "controls/CalanderForm.h"
#include "controls/PrinterSurface.h"
#include "controls/RecordingSurface.h"
#include "platform/CodePage.h"
#include "platform/PrinterSystem.h"
#include "tests/accounting/ledgers/outputs/ReportProject.h"
#include "tests/accounting/ledgers/windows/running/RunningFixture.h"
#include "tests/support/WesternPage.h"
#include "tests/platform/printer/PdfText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The report project's Bank account as its golden files show it.
struct BankWindow : RunningFixture {
    // The dates go in before Choose, so the build that choosing the account sets off covers
    // 05/03/2017 to 31/03/2017, the range the golden files hold.
    BankWindow() : RunningFixture(ReportProject())
    {
        w().DateSearch(0)->SetText(QStringLiteral("05/03/2017"));
        w().DateSearch(1)->SetText(QStringLiteral("31/03/2017"));
        Choose(QStringLiteral("Bank"));
    }
};

// A file that cannot be opened gives an empty array, so a missing file fails the byte comparison
// against a golden file rather than stopping the test.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
// Each tool says `said`, and no printout, draft, clipboard text or file goes out.
void ExpectNoToolSends(RunningFixture& f, const QString& said)
{
    // Nothing should land in this folder. It is checked after each tool, so a tool that wrongly
    // wrote a file shows up as a non-empty folder.
    QTemporaryDir folder;
    // The type only steers the export dialog's choice. It is empty for print, e-mail and copy,
    // which never read it.
    const struct {
        const char* name;
        std::function<void()> run;
        const char* type;
    } tools[] = {
        {"print", [&] { f.w().PrintAccount(); }, ""},
        {"e-mail", [&] { f.w().MailDraft(); }, ""},
        {"copy", [&] { f.w().CopyToClipboard(); }, ""},
        {"xls", [&] { f.w().ExportAccount(); }, "xls"},
        {"csv", [&] { f.w().ExportAccount(); }, "csv"},
        {"htm", [&] { f.w().ExportAccount(); }, "htm"},
    };
    for (const auto& tool : tools) {
        SCOPED_TRACE(tool.name);
        // Messages and clipboard are reset before each tool, so each check sees only that tool's
        // effect and not what an earlier tool left.
        f.prompt.Clear();
        f.clipboard.text = QStringLiteral("kept");
        // A file name inside the temporary folder is supplied, so an export that got past its
        // refusal would write where the emptiness check below finds it.
        f.chosenName = folder.filePath(QStringLiteral("Cash"));
        f.chosenType = QString::fromLatin1(tool.type);
        tool.run();
        // Exactly one message, and it must be `said`. Silence, a second message or a different
        // wording all fail.
        EXPECT_EQ(f.prompt.MessageTexts(), QStringList{said});
        // The recorder holds no printed document, so print never opened a job.
        EXPECT_TRUE(f.Recorder().Documents().empty());
        EXPECT_EQ(f.clipboard.text, QStringLiteral("kept"));
        EXPECT_TRUE(QDir(folder.path()).isEmpty());
    }
}

}  // namespace

// The clipboard text after a normal build must match the golden text byte for byte, and must
// follow the row order shown on screen.
TEST(RunningBalanceTools, ClipboardTextAfterABuildIsTheGoldenText)
{
    BankWindow f;
    // At least two rows are needed: the B/F row checked below plus at least one entry.
    ASSERT_GT(f.w().Ledger().RowCount, 1);
    // The clipboard is seeded first, so a copy that silently did nothing would fail the golden
    // comparison.
    f.clipboard.text = QStringLiteral("something older");
    f.w().CopyToClipboard();
    // The text is encoded to the code page before the comparison, because the golden file holds
    // encoded bytes. An empty difference means the two are equal.
    EXPECT_EQ(GoldenDifference(QStringLiteral("running-balance.txt"), CodePage::Encode(f.clipboard.Text())), "");
    // Rows are joined by CRLF. Piece 0 is the heading, and piece 1 is the B/F row while the order
    // is not reversed.
    const QStringList lines = f.clipboard.Text().split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[0], QStringLiteral("Date\tID#\tBank Account\tDebit\tCredit\tBalance"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("\t\tBalance B/F\t")));

    // Reversed, the copy follows the screen: the B/F row comes last.
    f.w().Reverse_Click();
    // A second copy after the reverse click, which must come out in the reversed order.
    f.w().CopyToClipboard();
    // SkipEmptyParts drops the empty piece after the final CRLF, so last() is the last row and not
    // an empty string.
    const QStringList reversed = f.clipboard.Text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_TRUE(reversed.last().startsWith(QStringLiteral("\t\tBalance B/F\t")));
}

// With no account chosen, the copy is the heading line alone. It ends in CRLF and has nothing
// before " Account", where a chosen Bank gives "Bank Account".
TEST(RunningBalanceTools, ClipboardOfAWindowWithNoRowsIsTheHeadingAlone)
{
    RunningFixture f(CashThroughZero());
    f.w().CopyToClipboard();
    EXPECT_EQ(f.clipboard.Text(), QStringLiteral("Date\tID#\t Account\tDebit\tCredit\tBalance\r\n"));
}

// Each export type writes its golden file.
TEST(RunningBalanceTools, EachExportTypeWritesTheGoldenFile)
{
    BankWindow f;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct {
        const char* type;
        const char* golden;
        // Bytes added after the golden content. Only htm gets a trailing CRLF.
        QByteArray tail;
    } cases[] = {{"csv", "running-balance.csv", {}}, {"xls", "running-balance.xls", {}},
                 {"htm", "running-balance.htm", "\r\n"}};
    for (const auto& c : cases) {
        // The typed name loses its own extension and takes the chosen type's.
        f.chosenName = folder.filePath(QStringLiteral("bank.txt"));
        f.chosenType = QString::fromLatin1(c.type);
        f.w().ExportAccount();
        const QString written = folder.filePath(QStringLiteral("bank.") + f.chosenType);
        ASSERT_TRUE(QFile::exists(written)) << c.type;
        const QByteArray golden = GoldenBytes(QString::fromLatin1(c.golden)) + c.tail;
        // An htm file is compared with the golden bytes passed through WesternPage. The other
        // types are compared raw.
        EXPECT_EQ(FileBytes(written), f.chosenType == QLatin1String("htm") ? WesternPage(golden) : golden) << c.type;
    }
    // The export dialog was shown the three patterns in this order, once for each run.
    EXPECT_EQ(f.dialogPatterns, (QStringList{"*.xls", "*.csv", "*.htm"}));
    // A successful export shows no message.
    EXPECT_TRUE(f.prompt.MessageTexts().isEmpty());
}

// An empty chosen name makes the export dialog return nothing. The dialog still opens once, and no
// file is written.
TEST(RunningBalanceTools, CancelledExportWritesNothing)
{
    BankWindow f;
    QTemporaryDir folder;
    f.chosenName.clear();
    f.w().ExportAccount();
    EXPECT_EQ(f.dialogs, 1);
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

// A failing export shows the file error and leaves nothing behind.
TEST(RunningBalanceTools, AFailingExportShowsTheFileErrorAndLeavesNothing)
{
    BankWindow f;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A folder that takes no file: read-only where the rights are kept, and in any case a
    // "folder" that is really a file.
    QFile blocker(folder.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The folder is made read-only, so a file created directly in it fails where the permissions
    // are enforced.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
    // Two targets: one directly in the read-only folder, and one "inside" a plain file, which
    // fails on any system.
    for (const QString& name : {folder.filePath(QStringLiteral("bank")), blocker.fileName() + QStringLiteral("/bank")}) {
        // If a probe file can still be written, the process ignores read-only folders. The first
        // target would then succeed, so it is skipped and only the target under the plain file is
        // tried.
        if (QFile probe(folder.filePath("probe")); name == folder.filePath(QStringLiteral("bank")) &&
                                                   probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            continue;  // running with rights that ignore a read-only folder
        }
        // The message count is taken before each export, so each failure must add exactly one
        // message.
        const auto shown = f.prompt.MessageTexts().size();
        f.chosenName = name;
        f.chosenType = QStringLiteral("csv");
        f.w().ExportAccount();
        EXPECT_EQ(f.prompt.MessageTexts().size(), shown + 1) << name.toStdString();
    }
    // Only the blocker file remains. Hidden is included so that a hidden partial file left by a
    // failed write would also show up.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("not-a-folder")});
    // Write permission is restored so QTemporaryDir can delete the folder afterwards.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(RunningBalanceTools, AnExportAskedForWhileOneRunsIsRefused)
{
    BankWindow f;
    QTemporaryDir folder;
    f.chosenName = folder.filePath(QStringLiteral("bank"));
    // The dialog pumps events; a second press of the export tool or the e-mail tool arrives.
    f.onDialog = [&f] {
        EXPECT_TRUE(f.w().Busy());
        f.w().ExportAccount();
        f.w().MailDraft();
    };
    f.w().ExportAccount();
    EXPECT_EQ(f.dialogs, 1);
    EXPECT_FALSE(f.w().Busy());
    // Exactly one file, the one from the first export. The refused second export wrote nothing.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

TEST(RunningBalanceTools, TypedDatesAreBuiltBeforeTheExport)
{
    BankWindow f;
    const int32_t before = f.w().Ledger().RowCount;
    QTemporaryDir folder;
    f.chosenName = folder.filePath(QStringLiteral("bank"));
    // The key press on the date box marks the dates as edited. Setting the text to 25/03/2017
    // again fixes the date that was typed.
    f.w().DateSearch(0)->SetText(QStringLiteral("25/03/2017"));
    f.w().DateSearch(0)->setFocus();
    QTest::keyClick(f.w().DateSearch(0)->DateX(), Qt::Key_7);
    f.w().DateSearch(0)->SetText(QStringLiteral("25/03/2017"));
    ASSERT_TRUE(f.w().DatesEdited());
    f.w().ExportAccount();
    // The export rebuilt first, which clears the edited flag. Moving the start date from 05/03 to
    // 25/03 changes the row count.
    EXPECT_FALSE(f.w().DatesEdited());
    EXPECT_NE(f.w().Ledger().RowCount, before);
}

TEST(RunningBalanceTools, MailDraftCarriesThePageAndTheSubject)
{
    BankWindow f;
    QTemporaryDir folder;
    // The draft goes to the folder the services name.
    RunningBalanceServices services{
        LedgerWindowServices{f.project, f.state, f.prompt, LocaleInfo::MonthFirst(), ScreenMetrics(QSize(1280, 1024), 15),
                             f.printers, [](QWidget*) {}, f.journal},
        {}, f.clipboard};
    services.mailFolder = folder.path();
    services.language = QLocale(QLocale::English, QLocale::UnitedKingdom);
    Running_Balance window(services);
    // The window lives on the stack, so it must not delete itself on close.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.DateSearch(0)->SetText(QStringLiteral("05/03/2017"));
    window.DateSearch(1)->SetText(QStringLiteral("31/03/2017"));
    window.tReportAcc()->setEditText(QStringLiteral("Bank"));
    window.tReportAcc_Click();
    window.MailDraft();
    const QStringList drafts = QDir(folder.path()).entryList(QDir::Files);
    // One draft, with a fixed name, in the services' mail folder.
    ASSERT_EQ(drafts, QStringList{QStringLiteral("AccountLedger0.eml")});
    const QByteArray draft = FileBytes(folder.filePath(drafts[0]));
    // The subject, written as encoded words for its accented business name.
    EXPECT_TRUE(draft.contains("Subject: =?windows-1252?Q?Caf=E9_Dupont=2C_Bank=2C_05/03/2017_to_31/03/201"))
        << draft.left(400).toStdString();
    EXPECT_TRUE(draft.contains("Balance B/F"));
    EXPECT_TRUE(f.prompt.MessageTexts().isEmpty());
}

// --- Printout -----------------------------------------------------------------------------------

namespace {
// Enough Cash rows for two pages of a small printable area.
Project LongCash()
{
    // One opening entry in December 2025, then 90 daily entries from 1 January 2026 that each take
    // 20 from Cash. A start of 01/01/2026 therefore gives the B/F row plus 90 rows, the 91
    // asserted below.
    JournalBuilder b = SmallChart();
    b.Entry(Day(2025, 12, 1), {Dr(1000, 500), Cr(4000, 500)});
    for (int i = 0; i < 90; ++i)
        b.Entry(Day(2026, 1, 1) + i, {Dr(6000, 20), Cr(1000, 20)}, QStringLiteral("_"), QStringLiteral("R%1").arg(i));
    Project p = b.Build();
    p.BusinessName = QStringLiteral("Harbour Traders");
    // The CRLF splits the holder detail into two printed lines. The test looks for the first one.
    p.Chart.SetAccountDetail(0, QStringLiteral("J. Martin\r\n1 Quai Sud"));
    return p;
}

// Collects, in drawing order, every text on every page that begins with "Page ", which gives a
// document's page-number lines.
std::vector<QString> PageTexts(const RecordedDocument& doc)
{
    std::vector<QString> texts;
    for (const RecordedPage& page : doc.pages)
        for (const RecordedText& t : page.texts)
            if (t.text.startsWith(QStringLiteral("Page ")))
                texts.push_back(t.text);
    return texts;
}
}  // namespace

TEST(RunningBalancePrint, TwoCopiesOfTwoPagesNumberOnAndCarryTheHeaderOnce)
{
    RunningFixture f(LongCash());
    f.w().DateSearch(0)->SetText(QStringLiteral("01/01/2026"));
    f.Choose(QStringLiteral("Cash"));
    ASSERT_EQ(f.w().Ledger().RowCount, 91);
    // Two copies give two separate recorded documents, each ended.
    f.copies = 2;
    f.w().PrintAccount();
    const auto& docs = f.Recorder().Documents();
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_TRUE(docs[0].ended);
    EXPECT_TRUE(docs[1].ended);
    ASSERT_EQ(docs[0].pages.size(), 2u);
    ASSERT_EQ(docs[1].pages.size(), 2u);
    EXPECT_EQ(PageTexts(docs[0]), (std::vector<QString>{"Page 1", "Page 2"}));
    // Page numbers run on across copies: the second copy's pages are 3 and 4, not 1 and 2.
    EXPECT_EQ(PageTexts(docs[1]), (std::vector<QString>{"Page 3", "Page 4"}));

    const RecordedPage& first = docs[0].pages[0];
    EXPECT_NE(first.Find("Harbour Traders"), nullptr);
    const RecordedText* holder = first.Find("J. Martin");
    ASSERT_NE(holder, nullptr);
    // The holder is drawn at a fixed left position, at or below a fixed top, in the surface's own
    // units.
    EXPECT_NEAR(holder->topLeft.x(), 2268, 0.5);
    EXPECT_GE(holder->topLeft.y(), 2835);
    EXPECT_NE(first.Find("Cash (1000)"), nullptr);
    EXPECT_NE(first.Find(f.w().DateSearch(0)->Text() + " To " + f.w().DateSearch(1)->Text()), nullptr);
    const RecordedText* bf = first.Find("Balance B/F");
    ASSERT_NE(bf, nullptr);
    EXPECT_TRUE(bf->bold);
    // The second copy starts with its title: no header and no holder.
    EXPECT_EQ(docs[1].pages[0].Find("Harbour Traders"), nullptr);
    EXPECT_EQ(docs[1].pages[0].Find("J. Martin"), nullptr);
    EXPECT_NE(docs[1].pages[0].Find("Cash (1000)"), nullptr);
    // A later page repeats only its number.
    EXPECT_EQ(docs[0].pages[1].Find("Cash (1000)"), nullptr);
    EXPECT_EQ(docs[0].pages[1].Find("Date"), nullptr);
    // Rows are never split across the printable foot.
    const double foot = f.Recorder().ScaleHeight();
    for (const RecordedText& t : docs[0].pages[0].texts)
        EXPECT_LE(t.topLeft.y() + t.height, foot + 1) << t.text.toStdString();
}

// A zero balance keeps the side of the row before it.
TEST(RunningBalancePrint, ZeroBalanceKeepsTheSideOfTheRowBeforeIt)
{
    const Project project = CashThroughZero();
    ProgramState state = PointLocale();
    LedgerRequest request;
    request.StartDate = Day(2026, 3, 1);
    request.EndDate = Day(2026, 3, 31);
    request.AccountName = QStringLiteral("Cash");
    const RunningBalanceLedger ledger = BuildRunningBalanceLedger(project, state, request);
    ASSERT_EQ(ledger.RowCount, 3);
    RunningBalancePrintout p;
    p.ledger = &ledger;
    p.project = &project;
    p.paperWidth = 11906;
    // Serial numbers are printed as plain numbers, because dates are not under test here.
    p.dateText = [](DateSerial d) { return QString::number(d); };
    RecordingSurface surface;
    // The run carries the balance marker from row to row. After the zero row it is still Cr, the
    // side of the 50.00 row before it.
    RunningBalancePrintRun run;
    DrawRunningBalanceCopy(p, run, surface);
    const RecordedPage& page = surface.Documents().at(0).pages.at(0);
    EXPECT_NE(page.Find("100.00 Dr"), nullptr);
    EXPECT_NE(page.Find("50.00 Cr"), nullptr);
    EXPECT_NE(page.Find("0.00 Cr"), nullptr);  // the grid shows this zero as Dr
    EXPECT_EQ(run.marker, QStringLiteral("Cr"));
}

TEST(RunningBalancePrint, CancelledDialogOrEmptyFolioPrintsNothing)
{
    RunningFixture f(CashThroughZero());
    // With no account chosen, printing does nothing. The second call has one, but zero copies.
    f.w().PrintAccount();  // no account chosen yet
    f.Choose(QStringLiteral("Cash"));
    f.copies = 0;
    f.w().PrintAccount();
    EXPECT_TRUE(f.Recorder().Documents().empty());
    EXPECT_TRUE(f.prompt.MessageTexts().isEmpty());
}

TEST(RunningBalancePrint, APrinterFailureSaysSoAndAbortsTheJob)
{
    RunningFixture f(CashThroughZero());
    f.Choose(QStringLiteral("Cash"));
    f.copies = 2;
    // The recorder fails on its sixth text, which is inside the first copy. The second copy is
    // never started.
    f.Recorder().SetFailAtText(6);
    f.w().PrintAccount();
    EXPECT_EQ(f.prompt.MessageTexts(), QStringList{QStringLiteral("Printer Error, Please Check the Printer...")});
    const auto& docs = f.Recorder().Documents();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_TRUE(docs[0].aborted);
    EXPECT_FALSE(docs[0].ended);
    // The aborted job leaves no document open on the recorder.
    EXPECT_FALSE(f.Recorder().DocumentOpen());
}

// The ledger is drawn through the real PDF printer, and its text is read back with pdftotext,
// which must be installed.
TEST(RunningBalancePrint, ARealPdfCarriesTheLedger)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::unique_ptr<PrinterSystem> pdf = PrinterSystem::PdfFile(folder.path());
    const Project project = CashThroughZero();
    ProgramState state = PointLocale();
    LedgerRequest request;
    request.StartDate = Day(2026, 3, 2);
    request.EndDate = Day(2026, 3, 31);
    request.AccountName = QStringLiteral("Cash");
    request.BroughtForward = true;
    const RunningBalanceLedger ledger = BuildRunningBalanceLedger(project, state, request);
    RunningBalancePrintout p;
    p.ledger = &ledger;
    p.project = &project;
    p.accountName = QStringLiteral("Cash");
    p.folioText = QStringLiteral("1000");
    p.startText = QStringLiteral("02/03/2026");
    p.endText = QStringLiteral("31/03/2026");
    p.holderDetails = {QStringLiteral("J. Martin"), QStringLiteral("1 Quai Sud")};
    p.paperWidth = pdf->Width();
    p.style = NumberStyle::Of(state);
    // Serials count days from 30 December 1899, and are shown as dd/MM/yyyy to match the texts
    // looked for below.
    p.dateText = [](DateSerial d) { return QDate(1899, 12, 30).addDays(d).toString(QStringLiteral("dd/MM/yyyy")); };
    PrinterSurface surface(*pdf, 15);
    RunningBalancePrintRun run;
    DrawRunningBalanceCopy(p, run, surface);
    const QString file = pdf->LastPdfFile();
    ASSERT_FALSE(file.isEmpty());
    const std::optional<QString> text = PdfText(file);
    ASSERT_TRUE(text) << "pdftotext is not installed";
    const QString out = *text;
    for (const char* expected : {"J. Martin", "Cash (1000)", "02/03/2026 To 31/03/2026", "Page 1", "Balance B/F",
                                 "100.00 Dr", "Rent", "150.00", "50.00 Cr", "0.00 Cr"})
        EXPECT_TRUE(out.contains(QString::fromUtf8(expected))) << expected << "\n" << out.toStdString();
    // One row read across: 05/03/2026, A2, Rent, 150.00 and the balance 50.00 Cr, in that order,
    // with only whitespace between.
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("05/03/2026\\s+A2\\s+Rent\\s+150\\.00\\s+50\\.00 Cr"))))
        << out.toStdString();
}

TEST(RunningBalanceTools, NoToolSendsTheRowsOfABuildThatStoppedPartWay)
{
    // The second day takes Cash's balance beyond the largest amount.
    RunningFixture f(SmallChart()
                         .Entry(Day(2026, 3, 1), {Dr(1000, 900000000000000.0), Cr(4000, 900000000000000.0)})
                         .Entry(Day(2026, 3, 2), {Dr(1000, 900000000000000.0), Cr(4000, 900000000000000.0)})
                         .Build());
    f.w().DateSearch(0)->SetText(QStringLiteral("01/03/2026"));
    f.w().DateSearch(1)->SetText(QStringLiteral("31/03/2026"));
    f.Choose(QStringLiteral("Cash"));
    // The second 900000000000000 brings Cash to twice that. The build stops as a processing error
    // instead of showing the rows made so far.
    ASSERT_EQ(f.w().Ledger().Outcome, BuildOutcome::ProcessingError);
    // Every tool refuses with the message for a ledger that cannot be sent.
    ExpectNoToolSends(f, NoLedgerToSendText());

    // A build that runs through sends again.
    f.w().DateSearch(1)->SetText(QStringLiteral("01/03/2026"));
    // With the end date equal to the start date, only the first day's entry is built, and its
    // balance stays within range.
    f.Choose(QStringLiteral("Cash"));
    ASSERT_EQ(f.w().Ledger().Outcome, BuildOutcome::Built);
    f.prompt.Clear();
    f.w().CopyToClipboard();
    EXPECT_TRUE(f.prompt.Messages().isEmpty());
    // The copy replaced the "kept" text left by ExpectNoToolSends.
    EXPECT_NE(f.clipboard.text, QStringLiteral("kept"));
}

// A date box that holds no date, or an end before the start: the window says so, shows no
// rows, and its tools send nothing, until dates it can build for come back.
TEST(RunningBalanceTools, RefusedDatesLeaveNoRowsAndNothingToSend)
{
    // Each refusal case runs on a fresh fixture, so no state carries over from the case before.
    for (const RefusedDates& c : LedgerRefusals) {
        SCOPED_TRACE(c.Name());
        RunningFixture f(CashThroughZero());
        f.w().DateSearch(0)->SetText(QStringLiteral("01/03/2026"));
        f.w().DateSearch(1)->SetText(QStringLiteral("31/03/2026"));
        f.Choose(QStringLiteral("Cash"));
        // Rows exist first, so the check that the refusal empties them is meaningful.
        ASSERT_GT(f.w().Ledger().RowCount, 0);
        f.prompt.Clear();
        f.w().DateSearch(0)->SetText(c.Start());
        f.w().DateSearch(1)->SetText(c.End());
        // The click rebuilds with the refused dates, which must produce exactly that case's
        // message.
        f.w().tReportAcc_Click();
        EXPECT_EQ(f.prompt.MessageTexts(), QStringList{c.Said()});
        EXPECT_EQ(f.w().Ledger().RowCount, 0);
        // A refusal leaves the window usable, not disabled.
        EXPECT_TRUE(f.w().isEnabled());
        // The refusal text depends on the outcome the build recorded.
        ExpectNoToolSends(f, NoLedgerToSendText(f.w().Ledger().Outcome));

        f.w().DateSearch(0)->SetText(QStringLiteral("01/03/2026"));
        f.w().DateSearch(1)->SetText(QStringLiteral("31/03/2026"));
        // Valid dates bring the rows back on the next rebuild.
        f.w().tReportAcc_Click();
        EXPECT_GT(f.w().Ledger().RowCount, 0);
    }
}
