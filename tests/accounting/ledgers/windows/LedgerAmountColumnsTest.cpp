// Every text of a ledger drawing keeps to its own room: no amount runs into the account name
// beside it or into another amount, on paper and on a window, even at the largest amounts the
// books hold (22 characters: 900,000,000,000,000.00).
#include "ReportFixture.h"

#include "accounting/ledgers/windows/GeneralJournalPrint.h"
#include "accounting/ledgers/windows/JournalListing.h"
#include "accounting/ledgers/windows/RunningBalanceGrid.h"
#include "accounting/ledgers/windows/RunningBalancePrint.h"
#include "accounting/ledgers/windows/TAccountPrint.h"
#include "controls/CalanderForm.h"
#include "controls/ImageSurface.h"
#include "controls/RecordingSurface.h"
#include "tests/support/TextOverlap.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace ledger_amount_columns_test {

namespace {
using Column = Report::Column;

// The long contra-account name gives the amount columns a neighbour that would run into them if
// its room were not limited.
const QString LongName = QStringLiteral("Long named receivable account number one here and then some more");
// Twice Half is 900,000,000,000,000, which prints as 22 characters: 15 digits, 4 commas and ".00".
constexpr double Half = 450000000000000;

// Cash takes 450,000,000,000,000 twice and pays out 900,000,000,000,000: every share, total
// and balance of its ledgers is 22 characters long, beside a contra account with a long name.
Project WideAmounts()
{
    // Cash is debited Half in A1 and A2 and credited twice Half in A3. Its balance runs 450, 900
    // and then 0 (in millions of millions), and each side totals 900,000,000,000,000.
    return JournalBuilder()
        .Account(1000, QStringLiteral("Cash"))
        .Account(1100, LongName)
        .Account(4000, QStringLiteral("Sales"))
        .Entry(Day(2026, 3, 2), {Dr(1000, Half), Cr(1100, Half)}, QStringLiteral("Loan_"), QStringLiteral("A1"))
        .Entry(Day(2026, 3, 3), {Dr(1000, Half), Cr(4000, Half)}, QStringLiteral("Sale_"), QStringLiteral("A2"))
        .Entry(Day(2026, 3, 4), {Dr(1100, 2 * Half), Cr(1000, 2 * Half)}, QStringLiteral("Repaid_"),
               QStringLiteral("A3"))
        .Build();
}

// Each recorded text becomes a Drawn rectangle from its top-left corner and its measured width and
// height, the form ExpectNoOverlap and ExpectInside take.
std::vector<Drawn> TextsOf(const RecordedPage& page)
{
    std::vector<Drawn> texts;
    for (const RecordedText& t : page.texts)
        texts.push_back({t.text, QRectF(t.topLeft, QSizeF(t.width, t.height))});
    return texts;
}

// An amount of 22 characters is drawn whole.
bool ShowsWideAmount(const std::vector<Drawn>& texts)
{
    // The amount may stand in parentheses. It must begin the text or follow whitespace, so a
    // longer number such as "1,900,000,000,000,000.00" does not count.
    static const QRegularExpression amount(QStringLiteral("(^|\\s)\\(?900,000,000,000,000\\.00\\)?"));
    return std::any_of(texts.begin(), texts.end(), [&](const Drawn& d) { return amount.match(d.what).hasMatch(); });
}

// A window's drawing in pixels, measured in the window's fonts, with every text it prints kept.
class WindowRecorder : public ImageSurface {
public:
    explicit WindowRecorder(QSize pixels) : ImageSurface(pixels, 1) {}
    // The position is read before the call is passed on, so the rectangle starts where the text is
    // drawn. The rectangle's size is measured in the surface's current font.
    void Print(const QString& text = {}, bool lineEnd = true) override
    {
        if (!text.isEmpty())
            texts.push_back({text, QRectF(CurrentX(), CurrentY(), TextWidth(text), TextHeight())});
        ImageSurface::Print(text, lineEnd);
    }
    std::vector<Drawn> texts;
};

void ExpectKeptApart(const WindowRecorder& window, const std::string& where)
{
    ExpectNoOverlap(window.texts, where);
    EXPECT_TRUE(ShowsWideAmount(window.texts)) << where;
}

void ExpectKeptApart(RecordingSurface& surface, const std::string& where)
{
    // EndDoc closes the open document, so that its pages appear in Documents. At least one
    // document must exist for the check to mean anything.
    surface.EndDoc();
    ASSERT_FALSE(surface.Documents().empty()) << where;
    for (const RecordedDocument& document : surface.Documents())
        for (const RecordedPage& page : document.pages) {
            const std::vector<Drawn> texts = TextsOf(page);
            ExpectNoOverlap(texts, where);
            EXPECT_TRUE(ShowsWideAmount(texts)) << where;
        }
}

// Bundles a WideAmounts project, a point-decimal state, the number style taken from that state,
// and a date text of "d" plus the serial. The printouts made here point at this object's members
// and at the caller's ledger or lines, so those must outlive the printouts.
struct Ledgers {
    Project project = WideAmounts();
    ProgramState state = PointLocale();
    NumberStyle style = NumberStyle::Of(state);
    // Dates print as short, fixed texts that do not depend on the locale.
    std::function<QString(DateSerial)> dateText = [](DateSerial d) { return QStringLiteral("d%1").arg(d); };

    // paperWidth is taken from the surface the copy is drawn on, so the layout fits that page.
    RunningBalancePrintout RunningPrintout(const RunningBalanceLedger& ledger, double paperWidth) const
    {
        RunningBalancePrintout printout;
        printout.ledger = &ledger;
        printout.project = &project;
        printout.accountName = QStringLiteral("Cash");
        printout.folioText = QStringLiteral("1000");
        printout.paperWidth = paperWidth;
        printout.style = style;
        printout.dateText = dateText;
        return printout;
    }

    TAccountPrintout TAccountPrintoutOf(const TAccountLedger& ledger) const
    {
        TAccountPrintout printout;
        printout.accountName = QStringLiteral("Cash");
        // The printout points into the ledger's own Debit and Credit rows, so the ledger must
        // outlive it.
        printout.debit = &ledger.Debit;
        printout.credit = &ledger.Credit;
        printout.totalText = ledger.DebitTotalText;
        printout.debitBroughtDownText = ledger.DebitBroughtDownText;
        printout.creditBroughtDownText = ledger.CreditBroughtDownText;
        printout.style = style;
        printout.dateText = dateText;
        printout.fontName = QStringLiteral("Arial");
        return printout;
    }

    GeneralJournalPrintout JournalPrintout(const std::vector<int32_t>& lines) const
    {
        GeneralJournalPrintout printout;
        printout.project = &project;
        // lineIndex points at the caller's vector, which must outlive the printout.
        printout.lineIndex = &lines;
        printout.style = style;
        printout.dateText = dateText;
        printout.fontName = QStringLiteral("Arial");
        return printout;
    }

    // March 2026 takes in all three WideAmounts entries.
    LedgerRequest CashInMarch() const
    {
        LedgerRequest request;
        request.StartDate = Day(2026, 3, 1);
        request.EndDate = Day(2026, 3, 31);
        request.AccountName = QStringLiteral("Cash");
        return request;
    }
};
}  // namespace

TEST(LedgerAmountColumns, NoAmountMeetsANameOrAnotherAmountOnPaperOrWindow)
{
    Ledgers f;
    {
        const RunningBalanceLedger ledger = BuildRunningBalanceLedger(f.project, f.state, f.CashInMarch());
        // The ledger has one row for each of Cash's three entries.
        ASSERT_EQ(ledger.RowCount, 3);
        WindowRecorder window(QSize(900, 300));
        RunningBalanceGrid grid;
        grid.ledger = &ledger;
        grid.project = &f.project;
        grid.fontName = QStringLiteral("Arial");
        grid.style = f.style;
        grid.dateText = f.dateText;
        grid.mouseY = 70 + 10;  // the first row under the pointer, bold
        DrawRunningBalanceGrid(grid, window);
        ExpectKeptApart(window, "running balance, window");

        RecordingSurface paper;
        RunningBalancePrintRun run;
        DrawRunningBalanceCopy(f.RunningPrintout(ledger, paper.PageWidth()), run, paper);
        ExpectKeptApart(paper, "running balance, paper");
    }
    {
        const TAccountLedger ledger = BuildTAccountLedger(f.project, f.state, f.CashInMarch());
        RecordingSurface paper;
        DrawTAccount(f.TAccountPrintoutOf(ledger), paper);
        ExpectKeptApart(paper, "T-account, paper");
    }
    {
        std::vector<int32_t> lines;
        // Every journal line from 0 through LastLine inclusive goes into the listing.
        for (int32_t i = 0; i <= f.project.LastLine; ++i)
            lines.push_back(i);
        WindowRecorder window(QSize(760, 300));
        JournalListingView view;
        view.project = &f.project;
        view.lineIndex = &lines;
        // lastRow is the count of listed lines.
        view.lastRow = static_cast<int32_t>(lines.size());
        view.style = f.style;
        view.dateText = f.dateText;
        DrawJournalListing(view, window);
        ExpectKeptApart(window, "general journal, window");

        RecordingSurface paper;
        int pages = 0;
        DrawGeneralJournal(f.JournalPrintout(lines), paper, pages);
        ExpectKeptApart(paper, "general journal, paper");
    }
}

// The T-account window shows its rows in labels: each amount label holds its whole text, and
// the name label before it ends short of it.
TEST(LedgerAmountColumns, TheTAccountWindowsAmountLabelsHoldTheirWholeAmountBesideTheNames)
{
    // The search date is set to the start of March 2026 before Cash is chosen, so that the chosen
    // ledger covers all three entries.
    ReportFixture f(WideAmounts());
    f.w().DateSearch(0)->SetText(QStringLiteral("01/03/2026"));
    f.Choose(QStringLiteral("Cash"));
    // The text is measured in a bold copy of the label's font and must fit its width even drawn
    // bold.
    const auto fits = [](const QLabel* label) {
        QFont bold = label->font();
        bold.setBold(true);
        return QFontMetricsF(bold).horizontalAdvance(label->text()) <= label->width();
    };
    bool wideShown = false;
    // Rows run from 0 through RowsVisible inclusive. For each row, the debit pair and then the
    // credit pair of name and amount labels are checked.
    for (int i = 0; i <= f.w().RowsVisible(); ++i)
        for (const auto& [text, amount] : {std::pair{Column::DebitR, Column::MoneyR}, {Column::CreditR, Column::CMoneyR}}) {
            const QLabel* name = f.w().Label(text, i);
            const QLabel* money = f.w().Label(amount, i);
            EXPECT_TRUE(fits(money)) << "row " << i << ": " << money->text().toStdString();
            // The name label's right edge must not pass the amount label's left edge.
            EXPECT_LE(name->geometry().right(), money->geometry().left()) << "row " << i;
            wideShown = wideShown || money->text() == QStringLiteral("900,000,000,000,000.00");
        }
    EXPECT_TRUE(wideShown);
    // Each side has two footer labels, k = 0 and 1, and all four must hold their totals.
    for (int k = 0; k < 2; ++k)
        for (const QLabel* foot : {f.w().DebitFoot(k), f.w().CreditFoot(k)})
            EXPECT_TRUE(fits(foot)) << foot->text().toStdString();
}

namespace {
// Cash's balance reaches 922,000,000,000,000.00 against contra accounts named with 75
// characters.
Project FifteenDigits()
{
    // The prefix is padded with x or y and cut, so both names are exactly 75 characters.
    const QString named = (QStringLiteral("Loan from the corner bank named at length ") + QString(75, u'x')).left(75);
    const QString other = (QStringLiteral("Sales of every kind named at length ") + QString(75, u'y')).left(75);
    return JournalBuilder()
        .Account(1000, QStringLiteral("Cash"))
        .Account(1100, named)
        .Account(4000, other)
        .Entry(Day(2026, 3, 2), {Dr(1000, 900000000000000.0), Cr(1100, 900000000000000.0)}, QStringLiteral("Loan_"),
               QStringLiteral("A1"))
        .Entry(Day(2026, 3, 3), {Dr(1000, 22000000000000.0), Cr(4000, 22000000000000.0)}, QStringLiteral("Sale_"),
               QStringLiteral("A2"))
        .Build();
}

// Every text of every page stands whole inside the printable width, and no two meet.
void ExpectInsideThePage(RecordingSurface& paper, const std::string& where)
{
    paper.EndDoc();
    ASSERT_FALSE(paper.Documents().empty()) << where;
    // This matches a full 15-digit amount with grouping and two decimals anywhere in a text. At
    // least one must appear, so shrinking the font must not be replaced by dropping the amount.
    static const QRegularExpression fifteenDigits(QStringLiteral("[0-9]{3}(,[0-9]{3}){4}\\.[0-9]{2}"));
    bool wholeAmountShown = false;
    for (const RecordedDocument& document : paper.Documents())
        for (const RecordedPage& page : document.pages) {
            const std::vector<Drawn> texts = TextsOf(page);
            // Each text must lie inside ScaleWidth, the printable width left after the margins.
            ExpectInside(texts, paper.ScaleWidth(), where);
            ExpectNoOverlap(texts, where);
            for (const Drawn& d : texts)
                wholeAmountShown = wholeAmountShown || fifteenDigits.match(d.what).hasMatch();
        }
    EXPECT_TRUE(wholeAmountShown) << where;
}
}  // namespace

// On A4 at 100 % (a printer's margins of a quarter and of half an inch) and at 150 % (of a
// quarter and of a whole inch) the names give way, and where that is not enough the amounts'
// font shrinks, so that every amount, date and heading stands whole inside the page.
TEST(LedgerAmountColumns, EveryAmountStandsWholeInsideThePage)
{
    Ledgers f;
    f.project = FifteenDigits();
    std::vector<int32_t> lines;
    for (int32_t i = 0; i <= f.project.LastLine; ++i)
        lines.push_back(i);
    const RunningBalanceLedger running = BuildRunningBalanceLedger(f.project, f.state, f.CashInMarch());
    // This confirms the data reaches the intended 22-character balance before the layouts are
    // tested.
    ASSERT_EQ(running.RowBalance.back(), Currency::FromWhole(922000000000000));
    const TAccountLedger tAccount = BuildTAccountLedger(f.project, f.state, f.CashInMarch());
    // An inch of margin at 150 % leaves the widest texts too little room in any font.
    for (const auto& [scale, margin] : {std::pair{1.0, 360.0}, {1.0, 720.0}, {1.5, 360.0}, {1.5, 1440.0}}) {
        const std::string at = " at " + std::to_string(scale) + ", margins of " + std::to_string(int(margin));
        // Each printout gets a fresh surface, so pages from one drawing never mix with another's.
        // The margin is copied into the lambda by an init-capture.
        const auto paperWithMargins = [margin = margin] {
            auto paper = std::make_unique<RecordingSurface>();
            paper->Recorder().SetMarginTwips(margin);
            return paper;
        };
        {
            const auto held = paperWithMargins();
            RecordingSurface& paper = *held;
            // The page width is read after the margins are set, so it is the width left inside
            // them.
            RunningBalancePrintout printout = f.RunningPrintout(running, paper.PageWidth());
            // printScale enlarges the layout. At 1.5 with inch margins, the names must give way
            // and the amount font shrink for the texts to stay inside the page.
            printout.printScale = scale;
            RunningBalancePrintRun run;
            DrawRunningBalanceCopy(printout, run, paper);
            ExpectInsideThePage(paper, "running balance" + at);
        }
        {
            const auto held = paperWithMargins();
            RecordingSurface& paper = *held;
            TAccountPrintout printout = f.TAccountPrintoutOf(tAccount);
            printout.printScale = scale;
            DrawTAccount(printout, paper);
            ExpectInsideThePage(paper, "T-account" + at);
        }
        {
            const auto held = paperWithMargins();
            RecordingSurface& paper = *held;
            GeneralJournalPrintout printout = f.JournalPrintout(lines);
            printout.printScale = scale;
            int pages = 0;
            DrawGeneralJournal(printout, paper, pages);
            ExpectInsideThePage(paper, "general journal" + at);
        }
    }
}

}  // namespace ledger_amount_columns_test
