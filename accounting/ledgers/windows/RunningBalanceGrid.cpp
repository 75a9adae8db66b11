/*
 * Draws the running-balance grid onto a DrawingSurface. DrawRunningBalanceGrid first sets the
 * user's font in bold and measures the widest share and balance texts. It passes those widths,
 * with the surface width less the scroll strip, to GridColumnEdges. DrawFrame then paints the
 * header band, the white body, and the column and row rules down to the surface's bottom. Rows are
 * printed from g.firstRow at a 20-pixel pitch until the page or the ledger runs out. The result
 * gives the window the page's row count and the contra line of the row under the pointer.
 */
#include "accounting/ledgers/windows/RunningBalanceGrid.h"

#include "accounting/ledgers/windows/RunningBalanceRows.h"
#include "common/Rounding.h"

namespace {
constexpr double GridLeft = 2;
// Room kept free at the right for the window's scroll bar; the grid's width is the surface's width
// less this.
constexpr double ScrollStrip = 48;
constexpr double BandTop = 42;
constexpr double BandBottom = 65;
constexpr double HeadingY = 46;
// Row k's text starts at FirstRowY + 20k, so the rules at 86, 106, ... fall 16 pixels below each
// row's text top.
constexpr double FirstRule = 86;
constexpr double RowPitch = 20;
constexpr double FirstRowY = 70;
constexpr double AmountRoom = 8;  // an amount's margins within its column
const QColor BandColour(0xFF, 0xFF, 0xC0);  // &HC0FFFF
const QColor Blue(0, 0, 0xFF);
const std::array<QString, 6> Headings{QStringLiteral("Date"),  QStringLiteral("ID#"),    QStringLiteral("Account"),
                                      QStringLiteral("Debit"), QStringLiteral("Credit"), QStringLiteral("Balance")};

// The box is filled first and outlined after, so its four edges lie on top of the fill in the
// current fore colour.
void Box(DrawingSurface& s, double x1, double y1, double x2, double y2, const QColor& fill)
{
    s.FilledBox(x1, y1, x2, y2, fill);
    s.Line(x1, y1, x2, y1);
    s.Line(x2, y1, x2, y2);
    s.Line(x2, y2, x1, y2);
    s.Line(x1, y2, x1, y1);
}

void TextAt(DrawingSurface& s, const QString& text, double x, double y)
{
    s.SetCurrentX(x);
    s.SetCurrentY(y);
    s.Print(text, false);
}

// Right-aligns by measuring in the current font, so bold must already be set: an edge of 200 and a
// width of 30 start the text at 170.
void TextEndingAt(DrawingSurface& s, const QString& text, double edge, double y)
{
    TextAt(s, text, edge - s.TextWidth(text), y);
}

double DrawFrame(DrawingSurface& s, double W, const std::array<double, 7>& edges)
{
    // Bottom is the inside height less one, rounded half-even, but at least 20; for example, a
    // ScaleHeight of 320 gives 319.
    const double bottom = std::max(20.0, static_cast<double>(RoundHalfEven(s.ScaleHeight() - 1)));
    for (size_t c = 0; c < 6; ++c) {
        // The first header cell starts at GridLeft, not at edges[0], which is 0, so its left
        // border stays inside the surface.
        Box(s, c == 0 ? GridLeft : edges[c], BandTop, edges[c + 1], BandBottom, BandColour);
        const QString& heading = Headings[c];
        TextAt(s, heading, (edges[c] + edges[c + 1] - s.TextWidth(heading)) / 2, HeadingY);
    }
    Box(s, GridLeft, BandBottom, W, bottom, Qt::white);
    for (size_t c = 1; c < 6; ++c)
        s.Line(edges[c], BandTop, edges[c], bottom);
    for (double y = FirstRule; y <= bottom; y += RowPitch)
        s.Line(GridLeft, y, W, y);
    return bottom;
}
// Without a ledger, both widths are 0 and GridColumnEdges keeps the designed proportions. Spans
// kept from the ledger's build are reused; otherwise they are worked out again on every drawing.
std::pair<double, double> WidestAmounts(const RunningBalanceGrid& g, const DrawingSurface& s)
{
    if (!g.ledger)
        return {0, 0};
    const RunningBalanceSpans spans = g.spans ? *g.spans : AmountSpansOf(*g.ledger);
    const AmountSpan& shares = spans.shares;
    const AmountSpan& balances = spans.balances;
    const auto width = [&s](const QString& text) { return s.TextWidth(text); };
    return {shares.Widest([&](Currency a) { return ShareCellText(a, g.decimals, g.style); }, width),
            balances.Widest([&](Currency a) { return BalanceText(a, g.decimals, g.style); }, width)};
}
}  // namespace

std::array<double, 7> GridColumnEdges(double W, double widestShare, double widestBalance)
{
    // Each width is worked out by itself and added on, so the edges carry their own rounding.
    std::array<double, 6> widths{0.09 * W, 0.12 * W, 0.41 * W, 0.12 * W, 0.12 * W, 0.14 * W};
    // An amount column too narrow for its widest text takes the room from the account column.
    const double share = std::max(widths[3], widestShare + AmountRoom);
    const double balance = std::max(widths[5], widestBalance + AmountRoom);
    // Debit and credit share one width, so the share's excess is taken twice. For W 1000 and a
    // widest share of 130: share = max(120, 138) = 138 and taken = 36. The account column becomes
    // 374 and the edges are 0, 90, 210, 584, 722, 860, 1000.
    const double taken = 2 * (share - widths[3]) + (balance - widths[5]);
    if (taken > 0) {
        // Once the take exceeds the account width, the account column stays at 0 and the last edge
        // lies past W.
        widths[2] = std::max(0.0, widths[2] - taken);
        widths[3] = widths[4] = share;
        widths[5] = balance;
    }
    std::array<double, 7> edges{};
    for (size_t c = 0; c < widths.size(); ++c)
        edges[c + 1] = edges[c] + widths[c];
    return edges;
}

GridDrawn DrawRunningBalanceGrid(const RunningBalanceGrid& g, DrawingSurface& s)
{
    GridDrawn drawn;
    s.SetFontName(g.fontName);
    s.SetFontCharset(g.fontCharset);
    s.SetFontBold(true);
    // Measured bold, as the row under the pointer and every balance is drawn.
    const auto [widestShare, widestBalance] = WidestAmounts(g, s);
    const auto edges = GridColumnEdges(s.ScaleWidth() - ScrollStrip, widestShare, widestBalance);
    // From here on the grid's right side is the last edge, not the measured width.
    const double W = edges[6];
    s.SetForeColor(Qt::black);
    const double bottom = DrawFrame(s, W, edges);
    // With a bottom of 319: (319 - 86) / 20 = 11.65, which rounds to 12. The row loop runs k from
    // 0 to pageRows inclusive.
    drawn.pageRows = static_cast<int>(RoundHalfEven((bottom - FirstRule) / RowPitch));
    s.SetFontBold(false);

    // Without a ledger or a project, only the empty frame is drawn and hoverLine stays -1.
    if (!g.ledger || !g.project)
        return drawn;
    const RunningBalanceLedger& ledger = *g.ledger;
    for (int k = 0; k <= drawn.pageRows && g.firstRow + k <= ledger.RowCount - 1; ++k) {
        const int32_t r = g.firstRow + k;
        const double y = FirstRowY + RowPitch * k;
        s.SetForeColor(Qt::black);
        const RunningBalanceRowTexts texts = RowTextsOf(ledger, r, *g.project, g.dateText);
        s.SetCurrentY(y);
        // A brought-forward row shows only its label in the account column, plus the balance
        // below.
        if (texts.broughtForward) {
            s.SetFontBold(true);
            PrintCutBefore(s, QStringLiteral("Balance B/F"), edges[2] + 4, edges[3]);
        } else {
            // The bounds are strict and rows are 20 apart, so at most one row is hovered. Its
            // RowLine becomes the window's hoverLine.
            const bool hovered = y < g.mouseY && g.mouseY < y + RowPitch;
            if (hovered) {
                drawn.hoverLine = ledger.RowLine[static_cast<size_t>(r)];
                s.SetForeColor(Blue);
            }
            // Resets bold on each row, since the previous row's balance left it on.
            s.SetFontBold(hovered);
            TextEndingAt(s, texts.date, edges[1] - 2, y);
            TextEndingAt(s, texts.id, edges[2] - 2, y);
            PrintCutBefore(s, texts.account, edges[2] + 4, edges[3]);
            TextEndingAt(s, ShareCellText(ledger.RowDebit[static_cast<size_t>(r)], g.decimals, g.style), edges[4] - 2, y);
            TextEndingAt(s, ShareCellText(ledger.RowCredit[static_cast<size_t>(r)], g.decimals, g.style), edges[5] - 4,
                         y);
        }
        // Every balance is bold; the hovered row's balance also stays blue until the next row
        // resets the colour.
        s.SetFontBold(true);
        TextEndingAt(s, BalanceText(ledger.RowBalance[static_cast<size_t>(r)], g.decimals, g.style), W - 4, y);
    }
    // Leaves the surface regular and black for whatever draws next.
    s.SetForeColor(Qt::black);
    s.SetFontBold(false);
    return drawn;
}
