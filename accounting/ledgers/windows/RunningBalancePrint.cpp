/*
 * Prints one copy of the running-balance ledger to a DrawingSurface measured in twips.
 * DrawRunningBalanceCopy prints the business header and holder details only on the run's first
 * copy, then the title block with its page number. It then hands FitFontSize a callback that plans
 * the Columns at the current trial size and returns the plan's fit, keeping the last plan.
 * Headings and one line per ledger row follow, with a row moving to a new page when it would pass
 * the bottom. The RunningBalancePrintRun carries the page number, the Dr/Cr marker and the header
 * flag from copy to copy.
 */
#include "accounting/ledgers/windows/RunningBalancePrint.h"

#include "accounting/ledgers/windows/RunningBalanceRows.h"

#include "controls/FontFit.h"

#include <algorithm>
#include <optional>

namespace {
// The holder's details never start above 2835 twips, however short the business header is.
constexpr double HeaderFloor = 2835;
constexpr double DetailsLeft = 2268;
constexpr int DetailsGap = 5;
constexpr double TitlePoints = 11;
constexpr double BodyPoints = 8.16;
constexpr double PageTextInset = 730;
constexpr double RuleGap = 100;
constexpr double BalanceInset = 200;

// The designed columns, with the amount columns moved left and widened where the widest share
// or balance would not fit them, so that no amount reaches into another or into the account,
// nor past the printable width: the account gives way down to a little room, and amounts that
// still do not fit ask for a smaller font.
struct Columns {
    // P is the paper width and L 95% of it. D is the date column's right edge: 5% of P plus 10% of
    // L.
    double P, L, D;
    double debitLeft, debitEnd, creditEnd, balanceEnd;
    double fit = 1;  // 1 when the amounts fit, else about how much narrower they must become
    // `spacer` stands right of a share in its column, `gap` at least left of it.
    Columns(double paperWidth, double printableWidth, double spacer, double gap, double widestShare,
            double widestBalance)
        : P(paperWidth), L(0.95 * paperWidth), D(0.05 * paperWidth + 0.10 * L)
    {
        // Worked through for P 10000, printable 9000, widest balance 1000, widest share 800,
        // spacer 200 and gap 100. L is 9500 and D 1450. balanceEnd = 8800 and creditEnd =
        // min(8575, 7700) = 7700. share = max(1425, 1100) = 1425. debitEnd = min(7150, 6275) =
        // 6275 and debitLeft = min(5725, 4850) = 4850.
        balanceEnd = std::min(L, printableWidth) - BalanceInset;
        creditEnd = std::min(D + 0.75 * L, balanceEnd - widestBalance - gap);
        const double share = std::max(0.15 * L, widestShare + spacer + gap);
        debitEnd = std::min(D + 0.60 * L, creditEnd - share);
        debitLeft = std::min(D + 0.45 * L, debitEnd - share);
        const double accountEnd = Account() + 0.05 * L;
        // In the example, the account ends at 3065 + 475 = 3540, below 4850, so fit stays 1. A
        // debitLeft of 3000 would give (8800 - 3540) / (8800 - 3000), about 0.91.
        if (debitLeft < accountEnd)
            fit = (balanceEnd - accountEnd) / (balanceEnd - debitLeft);
    }
    // The account column's left edge, 17% of L right of D; the ID sits in the gap between.
    double Account() const { return D + 0.17 * L; }
};

// Sets only x; y stays on the surface's current line. lineEnd moves on to the next line.
void At(DrawingSurface& s, double x, const QString& text, bool lineEnd)
{
    s.SetCurrentX(x);
    s.Print(text, lineEnd);
}

QString PageText(int page)
{
    return QStringLiteral("Page ") + QString::number(page);
}

void PrintPageText(DrawingSurface& s, int page)
{
    const QString text = PageText(page);
    // The page text ends 730 twips short of the printable width's right side.
    At(s, s.ScaleWidth() - PageTextInset - s.TextWidth(text), text, true);
}

// Starts at the top in regular weight; the header callback is skipped when empty. Each detail line
// goes on its own line at 2268, followed by five blank lines.
void PrintHolder(const RunningBalancePrintout& p, DrawingSurface& s)
{
    s.SetFontBold(false);
    s.SetCurrentY(0);
    if (p.printHeader)
        p.printHeader(s);
    if (s.CurrentY() < HeaderFloor)
        s.SetCurrentY(HeaderFloor);
    for (const QString& part : p.holderDetails)
        At(s, DetailsLeft, part, true);
    for (int i = 0; i < DetailsGap; ++i)
        s.Print();
}

void PrintTitle(const RunningBalancePrintout& p, RunningBalancePrintRun& run, DrawingSurface& s)
{
    const double P = p.paperWidth;
    s.SetFontBold(true);
    s.SetFontSize(TitlePoints * p.printScale);
    // The title is centred on the paper width, not the printable width.
    const QString title = p.accountName + QStringLiteral(" (") + p.folioText + u')';
    At(s, (P - s.TextWidth(title)) / 2, title, true);
    s.SetFontSize(BodyPoints * p.printScale);
    s.Print();
    const QString period = p.startText + QStringLiteral(" To ") + p.endText;
    // Printed without a line end, so the page text that follows shares the period's line.
    At(s, (P - s.TextWidth(period)) / 2, period, false);
    // The pre-increment makes a run's first page 1 and lets later copies continue the numbering.
    PrintPageText(s, ++run.page);
    // A rule 100 twips below the line, and the body resumes 100 twips below the rule.
    const double rule = s.CurrentY() + RuleGap;
    s.Line(0, rule, s.ScaleWidth(), rule);
    s.SetCurrentY(rule + RuleGap);
    s.SetFontSize(BodyPoints * p.printScale);
}

// Shares are printed regular, balances bold: each is measured as it is printed.
Columns PlanColumns(const RunningBalancePrintout& p, DrawingSurface& s)
{
    const RunningBalanceSpans spans = p.ledger ? AmountSpansOf(*p.ledger) : RunningBalanceSpans{};
    const AmountSpan& shares = spans.shares;
    const AmountSpan& balances = spans.balances;
    // The caller's bold is saved here and put back after both measurements.
    const bool bold = s.FontBold();
    const auto width = [&s](const QString& text) { return s.TextWidth(text); };
    s.SetFontBold(false);
    const double widestShare = shares.Widest([&](Currency a) { return ShareCellText(a, p.decimals, p.style); }, width);
    s.SetFontBold(true);
    const double widestBalance = balances.Widest([&](Currency a) { return BalanceText(a, p.decimals, p.style); }, width);
    s.SetFontBold(bold);
    // The spacer is four "e"s and the gap two, measured in the trial font so they scale with it.
    return Columns(p.paperWidth, s.ScaleWidth(), s.TextWidth(QStringLiteral("eeee")), s.TextWidth(QStringLiteral("ee")),
                   widestShare, widestBalance);
}

void PrintHeadings(DrawingSurface& s, const Columns& c)
{
    const auto w = [&s](const QString& text) { return s.TextWidth(text); };
    // Printed from where "Dateee/" would start, so "Date" ends the width of "ee/" short of D, near
    // the right-aligned dates.
    At(s, c.D - w(QStringLiteral("Dateee/")), QStringLiteral("Date"), false);
    At(s, c.D + (0.17 * c.L - w(QStringLiteral("ID#"))) / 2, QStringLiteral("ID#"), false);
    At(s, c.Account() + (c.debitLeft - c.Account() - w(QStringLiteral("Account"))) / 2, QStringLiteral("Account"), false);
    // Centred as if it read "Debiteeee", which shifts it left to line up with amounts that end a
    // spacer short of the column end.
    At(s, c.debitLeft + (c.debitEnd - c.debitLeft - w(QStringLiteral("Debiteeee"))) / 2, QStringLiteral("Debit"), false);
    At(s, c.debitEnd + (c.creditEnd - c.debitEnd - w(QStringLiteral("Crediteeee"))) / 2, QStringLiteral("Credit"), false);
    // "Balance" ends four "e" widths before balanceEnd plus the 200 inset.
    At(s, c.balanceEnd + BalanceInset - w(QStringLiteral("Balanceeeee")), QStringLiteral("Balance"), false);
    s.Print();
}

void PrintRow(const RunningBalancePrintout& p, RunningBalancePrintRun& run, DrawingSurface& s, const Columns& c,
              int32_t r)
{
    const RunningBalanceLedger& ledger = *p.ledger;
    const auto at = static_cast<size_t>(r);
    const RunningBalanceRowTexts texts = RowTextsOf(ledger, r, *p.project, p.dateText);
    if (texts.broughtForward) {
        s.SetFontBold(true);
        PrintCutBefore(s, QStringLiteral("Balance B/F"), c.Account() + 4, c.debitLeft);
    } else {
        // Bold is set before measuring TextHeight, so the overflow check uses the tallest face of
        // the row. Brought-forward rows skip this check.
        s.SetFontBold(true);
        // A row is never split: it goes whole onto a new page.
        if (s.CurrentY() + s.TextHeight() > s.ScaleHeight()) {
            // A new page gets a blank line, its page text and another blank line, but no repeated
            // headings.
            s.NewPage();
            s.Print();
            PrintPageText(s, ++run.page);
            s.Print();
        }
        s.SetFontBold(false);
        // Measured regular, matching the shares' weight.
        const double spacer = s.TextWidth(QStringLiteral("eeee"));
        PrintEndingAt(s, texts.date, c.D, false);
        At(s, c.D + s.TextWidth(QStringLiteral("ee")), texts.id, false);
        PrintCutBefore(s, texts.account, c.Account(), c.debitLeft);
        PrintEndingAt(s, ShareCellText(ledger.RowDebit[at], p.decimals, p.style), c.debitEnd - spacer, false);
        PrintEndingAt(s, ShareCellText(ledger.RowCredit[at], p.decimals, p.style), c.creditEnd - spacer, false);
    }
    const Currency balance = ledger.RowBalance[at];
    // A negative balance gives "Cr" and a positive one "Dr". For example, -50 gives "Cr". Before
    // any non-zero balance the marker is "".
    if (!balance.IsZero())
        run.marker = balance < Currency() ? QStringLiteral("Cr") : QStringLiteral("Dr");
    // BalanceText ends in its own side; a zero balance keeps the side of the rows before it.
    PrintEndingAt(s, BalanceText(balance, p.decimals, p.style).chopped(2) + run.marker, c.balanceEnd, true);
}
}  // namespace

void DrawRunningBalanceCopy(const RunningBalancePrintout& p, RunningBalancePrintRun& run, DrawingSurface& s)
{
    if (!run.headerPrinted) {
        PrintHolder(p, s);
        run.headerPrinted = true;
    }
    PrintTitle(p, run, s);
    std::optional<Columns> planned;
    FitFontSize(s, BodyPoints * p.printScale, [&] {
        planned = PlanColumns(p, s);
        return planned->fit;
    });
    // The columns used are the last ones the callback planned, at the font size left on the
    // surface.
    const Columns c = *planned;
    PrintHeadings(s, c);
    // Without a ledger or a project, the copy still has its title and headings and is still ended
    // by EndDoc.
    if (p.ledger && p.project)
        for (int32_t r = 0; r < p.ledger->RowCount; ++r)
            PrintRow(p, run, s, c, r);
    s.EndDoc();
}
