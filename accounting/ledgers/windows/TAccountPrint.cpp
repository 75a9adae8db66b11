/*
 * Prints a T account on a drawing surface. The heading is printed first, then a rule and a centre
 * line. Debit rows go on the left half and credit rows on the right, one printed line per row
 * index. The totals and brought-down texts follow at the foot, and the document ends there. Before
 * any row is printed, the body font is shrunk until the widest amounts and the foot texts fit
 * their halves, with BodyFit measuring the fit and FitFontSize choosing the size.
 */
#include "accounting/ledgers/windows/TAccountPrint.h"

#include "accounting/ledgers/windows/TAccountRowTexts.h"
#include "common/Rounding.h"
#include "controls/FontFit.h"

#include <algorithm>

namespace {
// Offsets of the columns, in screen pixels.
constexpr double DebitDateEnd = 95;
constexpr double TextAfterDebit = 30;
constexpr double CreditDateAfterCentre = 60;
constexpr double CreditTextGap = 10;
constexpr double DebitAmountBeforeCentre = 10;
constexpr double CreditAmountInset = 40;
constexpr double RuleInset = 40;
constexpr double AmountGap = 4;
constexpr double HeadingPoints = 12;
constexpr double BodyPoints = 8.16;

// Rounds to a whole surface unit, half to even, so rules and rows land on exact unit positions.
double Whole(double twips)
{
    return static_cast<double>(RoundHalfEven(twips));
}

// Each column edge is a pixel offset times px, so the layout scales with the surface. For example,
// px 15 and width 12000 give a debit date end of 1425, a debit amount end of 5850, a credit date
// of 6900 and a credit amount end of 11400.
struct Columns {
    double px, width;
    double DebitDate() const { return DebitDateEnd * px; }
    double DebitAmountEnd() const { return width / 2 - DebitAmountBeforeCentre * px; }
    double CreditDate() const { return width / 2 + CreditDateAfterCentre * px; }
    double CreditAmountEnd() const { return width - CreditAmountInset * px; }
};

// Gathers every amount of one side, so BodyFit can measure the widest one.
AmountSpan SpanOf(const TAccountSide& side)
{
    AmountSpan span;
    for (const Currency amount : side.Amount)
        span.Take(amount);
    return span;
}

// How many times over `room` holds `needed`; a text of no width fits anywhere.
double Room(double room, double needed)
{
    // A ratio below 1 means the text is too wide. For example, room 3000 and needed 1500 give 2,
    // and room 1200 and needed 1500 give 0.8.
    return needed > 0 ? room / needed : 1;
}

// 1 or more when, in the surface's current body font, each side's widest amount stands
// beside a few characters of the name before it and the foot texts keep to their own half;
// else about how much narrower the texts must become. Measured bold, as the c/d row and the
// foot are drawn.
double BodyFit(const TAccountPrintout& p, DrawingSurface& s, const Columns& c, const AmountSpan& debit,
               const AmountSpan& credit)
{
    s.SetFontBold(true);
    const auto width = [&](const QString& text) { return s.TextWidth(text); };
    const auto amountWidth = [&](const AmountSpan& span) {
        return span.Widest([&](Currency a) { return AmountTextLeadingZero(a, p.decimals, p.style); }, width);
    };
    // A name must keep room for three wide characters plus the gap before its amount.
    const double leastName = width(QStringLiteral("MMM")) + AmountGap * c.px;
    const double debitTextLeft = (p.debitTextLeftPixels + TextAfterDebit) * c.px;
    const double creditTextLeft = c.CreditDate() + CreditTextGap * c.px;
    // The tightest of the four checks decides the fit.
    const double fit = std::min({
        Room(c.DebitAmountEnd() - debitTextLeft - leastName, amountWidth(debit)),
        Room(c.CreditAmountEnd() - creditTextLeft - leastName, amountWidth(credit)),
        Room(c.DebitAmountEnd(), std::max(width(p.totalText), width(p.debitBroughtDownText))),
        Room(c.CreditAmountEnd() - c.width / 2, std::max(width(p.totalText), width(p.creditBroughtDownText))),
    });
    s.SetFontBold(false);
    return fit;
}

void PrintRowSide(DrawingSurface& s, const TAccountPrintout& p, const TAccountSide& side, size_t j,
                  double dateEnd, double textLeft, double amountEnd)
{
    const QString& text = side.Text[j];
    // The carried-down row is printed bold and without a date; a text of three spaces also gets no
    // date.
    const bool carriedDown = text == BalanceCarriedDownText();
    s.SetCurrentX(dateEnd);
    s.SetFontBold(carriedDown);
    if (!carriedDown && text != QStringLiteral("   "))
        PrintEndingAt(s, p.dateText(side.Date[j]), dateEnd, false);
    // A zero amount leaves its column blank.
    const QString amount =
        side.Amount[j].IsZero() ? QString() : AmountTextLeadingZero(side.Amount[j], p.decimals, p.style);
    // A long contra account name stops short of its amount.
    const double amountLeft = amountEnd - s.TextWidth(amount);
    PrintCutBefore(s, text, textLeft, amountLeft - AmountGap * s.UnitsPerPixel());
    if (!amount.isEmpty())
        PrintEndingAt(s, amount, amountEnd, false);
}

void PrintHeading(const TAccountPrintout& p, DrawingSurface& s)
{
    s.SetFontBold(true);
    s.SetFontSize(p.printScale * HeadingPoints);
    s.Print();
    PrintCentred(s, p.businessName);
    s.Print();
    PrintCentred(s, p.accountName + QStringLiteral(" (") + p.folioText + u')');
    s.SetFontSize(p.printScale * BodyPoints);
    s.Print();
    PrintCentred(s, QStringLiteral("Dated from ") + p.startText + QStringLiteral(" to the ") + p.endText);
    s.Print();
}
}  // namespace

void DrawTAccount(const TAccountPrintout& p, DrawingSurface& s)
{
    // A missing side prints as an empty one, so only the other side's rows appear.
    static const TAccountSide none;
    const TAccountSide& debit = p.debit ? *p.debit : none;
    const TAccountSide& credit = p.credit ? *p.credit : none;
    s.SetFontName(p.fontName);
    s.SetFontCharset(p.fontCharset);
    const double px = s.UnitsPerPixel();
    // H is the page height rounded, and it is how far the centre line runs down.
    const double W = s.ScaleWidth(), S = s.ScaleHeight(), H = Whole(s.PageHeight());
    const Columns c{px, W};

    PrintHeading(p, s);
    const double y0 = Whole(s.CurrentY());
    s.Line(RuleInset * px, y0, W - RuleInset * px, y0);
    s.Line(W / 2, y0, W / 2, H);
    s.SetCurrentY(y0);
    s.Print();
    // The names give way to the amounts; where that is not enough, the body font shrinks.
    const AmountSpan debitSpan = SpanOf(debit), creditSpan = SpanOf(credit);
    FitFontSize(s, p.printScale * BodyPoints, [&] { return BodyFit(p, s, c, debitSpan, creditSpan); });
    s.SetFontBold(false);

    // The longer side sets the row count; the shorter side simply stops printing early.
    const size_t rows = static_cast<size_t>(std::max(debit.Count(), credit.Count()));
    for (size_t j = 0; j < rows; ++j) {
        // The page number is noted before the row, so a page break made while printing it can be
        // detected.
        const int page = s.Page();
        if (j < static_cast<size_t>(debit.Count()))
            PrintRowSide(s, p, debit, j, c.DebitDate(), (p.debitTextLeftPixels + TextAfterDebit) * px,
                         c.DebitAmountEnd());
        if (j < static_cast<size_t>(credit.Count()))
            PrintRowSide(s, p, credit, j, c.CreditDate(), c.CreditDate() + CreditTextGap * px, c.CreditAmountEnd());
        s.Print();
        const double y = Whole(s.CurrentY());
        // A page the printer started by itself gets its own centre line.
        if (s.Page() > page)
            s.Line((W + 20) / 2, 0, (W + 20) / 2, S);
        // The row's rounded y is set again after any centre line is drawn, so the next row follows
        // on from this one.
        s.SetCurrentY(y);
    }

    s.Print();
    s.Line(RuleInset * px, s.CurrentY(), W - RuleInset * px, s.CurrentY());
    s.SetFontBold(true);
    s.Print();
    // The total is printed under both amount columns, and the brought-down texts are printed on
    // the line below.
    PrintEndingAt(s, p.totalText, c.DebitAmountEnd(), false);
    PrintEndingAt(s, p.totalText, c.CreditAmountEnd(), true);
    s.Print();
    PrintEndingAt(s, p.debitBroughtDownText, c.DebitAmountEnd(), false);
    PrintEndingAt(s, p.creditBroughtDownText, c.CreditAmountEnd(), true);
    // Paints white from the foot's y down to the page height at the centre x, over the centre
    // line's stretch below the foot.
    s.FilledBox((W + 20) / 2, s.CurrentY(), (W + 20) / 2, H, Qt::white);
    s.EndDoc();
}
