#include "accounting/ledgers/windows/RunningBalancePrint.h"

#include "accounting/ledgers/windows/RunningBalanceRows.h"

namespace {
constexpr double HeaderFloor = 2835;
constexpr double DetailsLeft = 2268;
constexpr int DetailsGap = 5;
constexpr double TitlePoints = 11;
constexpr double BodyPoints = 8.16;
constexpr double PageTextInset = 730;
constexpr double RuleGap = 100;
constexpr double BalanceInset = 200;

struct Columns {
    double P, L, D;
    explicit Columns(double paperWidth) : P(paperWidth), L(0.95 * paperWidth), D(0.05 * paperWidth + 0.10 * L) {}
    double Account() const { return D + 0.17 * L; }
    double Debit() const { return D + 0.45 * L; }
    double DebitEnd() const { return D + 0.60 * L; }
    double CreditEnd() const { return D + 0.75 * L; }
};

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
    At(s, s.ScaleWidth() - PageTextInset - s.TextWidth(text), text, true);
}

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

void PrintTitle(const RunningBalancePrintout& p, RunningBalancePrintRun& run, DrawingSurface& s, const Columns& c)
{
    s.SetFontBold(true);
    s.SetFontSize(TitlePoints * p.printScale);
    const QString title = p.accountName + QStringLiteral(" (") + p.folioText + u')';
    At(s, (c.P - s.TextWidth(title)) / 2, title, true);
    s.SetFontSize(BodyPoints * p.printScale);
    s.Print();
    const QString period = p.startText + QStringLiteral(" To ") + p.endText;
    At(s, (c.P - s.TextWidth(period)) / 2, period, false);
    PrintPageText(s, ++run.page);
    const double rule = s.CurrentY() + RuleGap;
    s.Line(0, rule, s.ScaleWidth(), rule);
    s.SetCurrentY(rule + RuleGap);
    s.SetFontSize(BodyPoints * p.printScale);
}

void PrintHeadings(DrawingSurface& s, const Columns& c)
{
    const auto w = [&s](const QString& text) { return s.TextWidth(text); };
    At(s, c.D - w(QStringLiteral("Dateee/")), QStringLiteral("Date"), false);
    At(s, c.D + (0.17 * c.L - w(QStringLiteral("ID#"))) / 2, QStringLiteral("ID#"), false);
    At(s, c.Account() + (0.28 * c.L - w(QStringLiteral("Account"))) / 2, QStringLiteral("Account"), false);
    At(s, c.Debit() + (0.15 * c.L - w(QStringLiteral("Debiteeee"))) / 2, QStringLiteral("Debit"), false);
    At(s, c.DebitEnd() + (0.15 * c.L - w(QStringLiteral("Crediteeee"))) / 2, QStringLiteral("Credit"), false);
    At(s, c.L - w(QStringLiteral("Balanceeeee")), QStringLiteral("Balance"), false);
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
        At(s, c.Account() + 4, QStringLiteral("Balance B/F"), false);
    } else {
        s.SetFontBold(true);
        // A row is never split: it goes whole onto a new page.
        if (s.CurrentY() + s.TextHeight() > s.ScaleHeight()) {
            s.NewPage();
            s.Print();
            PrintPageText(s, ++run.page);
            s.Print();
        }
        s.SetFontBold(false);
        const double spacer = s.TextWidth(QStringLiteral("eeee"));
        PrintEndingAt(s, texts.date, c.D, false);
        At(s, c.D + s.TextWidth(QStringLiteral("ee")), texts.id, false);
        At(s, c.Account(), texts.account, false);
        PrintEndingAt(s, ShareCellText(ledger.RowDebit[at], p.decimals, p.style), c.DebitEnd() - spacer, false);
        PrintEndingAt(s, ShareCellText(ledger.RowCredit[at], p.decimals, p.style), c.CreditEnd() - spacer, false);
    }
    const Currency balance = ledger.RowBalance[at];
    if (!balance.IsZero())
        run.marker = balance < Currency() ? QStringLiteral("Cr") : QStringLiteral("Dr");
    // BalanceText ends in its own side; a zero balance keeps the side of the rows before it.
    PrintEndingAt(s, BalanceText(balance, p.decimals, p.style).chopped(2) + run.marker, c.L - BalanceInset, true);
}
}  // namespace

void DrawRunningBalanceCopy(const RunningBalancePrintout& p, RunningBalancePrintRun& run, DrawingSurface& s)
{
    const Columns c(p.paperWidth);
    if (!run.headerPrinted) {
        PrintHolder(p, s);
        run.headerPrinted = true;
    }
    PrintTitle(p, run, s, c);
    PrintHeadings(s, c);
    if (p.ledger && p.project)
        for (int32_t r = 0; r < p.ledger->RowCount; ++r)
            PrintRow(p, run, s, c, r);
    s.EndDoc();
}
