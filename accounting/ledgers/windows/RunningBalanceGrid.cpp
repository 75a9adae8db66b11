#include "accounting/ledgers/windows/RunningBalanceGrid.h"

#include "accounting/ledgers/windows/RunningBalanceRows.h"
#include "common/Rounding.h"

namespace {
constexpr double GridLeft = 2;
constexpr double ScrollStrip = 48;
constexpr double BandTop = 42;
constexpr double BandBottom = 65;
constexpr double HeadingY = 46;
constexpr double FirstRule = 86;
constexpr double RowPitch = 20;
constexpr double FirstRowY = 70;
const QColor BandColour(0xFF, 0xFF, 0xC0);  // &HC0FFFF
const QColor Blue(0, 0, 0xFF);
const std::array<QString, 6> Headings{QStringLiteral("Date"),  QStringLiteral("ID#"),    QStringLiteral("Account"),
                                      QStringLiteral("Debit"), QStringLiteral("Credit"), QStringLiteral("Balance")};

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

void TextEndingAt(DrawingSurface& s, const QString& text, double edge, double y)
{
    TextAt(s, text, edge - s.TextWidth(text), y);
}

double DrawFrame(DrawingSurface& s, double W, const std::array<double, 7>& edges)
{
    const double bottom = std::max(20.0, static_cast<double>(RoundHalfEven(s.ScaleHeight() - 1)));
    for (size_t c = 0; c < 6; ++c) {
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
}  // namespace

std::array<double, 7> GridColumnEdges(double W)
{
    // Each width is worked out by itself and added on, so the edges carry their own rounding.
    const std::array<double, 6> widths{0.09 * W, 0.12 * W, 0.41 * W, 0.12 * W, 0.12 * W, 0.14 * W};
    std::array<double, 7> edges{};
    for (size_t c = 0; c < widths.size(); ++c)
        edges[c + 1] = edges[c] + widths[c];
    return edges;
}

GridDrawn DrawRunningBalanceGrid(const RunningBalanceGrid& g, DrawingSurface& s)
{
    GridDrawn drawn;
    const double W = s.ScaleWidth() - ScrollStrip;
    const auto edges = GridColumnEdges(W);
    s.SetFontName(g.fontName);
    s.SetFontCharset(g.fontCharset);
    s.SetFontBold(true);
    s.SetForeColor(Qt::black);
    const double bottom = DrawFrame(s, W, edges);
    drawn.pageRows = static_cast<int>(RoundHalfEven((bottom - FirstRule) / RowPitch));
    s.SetFontBold(false);

    if (!g.ledger || !g.project)
        return drawn;
    const RunningBalanceLedger& ledger = *g.ledger;
    for (int k = 0; k <= drawn.pageRows && g.firstRow + k <= ledger.RowCount - 1; ++k) {
        const int32_t r = g.firstRow + k;
        const double y = FirstRowY + RowPitch * k;
        s.SetForeColor(Qt::black);
        const RunningBalanceRowTexts texts = RowTextsOf(ledger, r, *g.project, g.dateText);
        if (texts.broughtForward) {
            s.SetFontBold(true);
            TextAt(s, QStringLiteral("Balance B/F"), edges[2] + 4, y);
        } else {
            const bool hovered = y < g.mouseY && g.mouseY < y + RowPitch;
            if (hovered) {
                drawn.hoverLine = ledger.RowLine[static_cast<size_t>(r)];
                s.SetForeColor(Blue);
            }
            s.SetFontBold(hovered);
            TextEndingAt(s, texts.date, edges[1] - 2, y);
            TextEndingAt(s, texts.id, edges[2] - 2, y);
            TextAt(s, texts.account, edges[2] + 4, y);
            TextEndingAt(s, ShareCellText(ledger.RowDebit[static_cast<size_t>(r)], g.decimals, g.style), edges[4] - 2, y);
            TextEndingAt(s, ShareCellText(ledger.RowCredit[static_cast<size_t>(r)], g.decimals, g.style), edges[5] - 4,
                         y);
        }
        s.SetFontBold(true);
        TextEndingAt(s, BalanceText(ledger.RowBalance[static_cast<size_t>(r)], g.decimals, g.style), W - 4, y);
    }
    s.SetForeColor(Qt::black);
    s.SetFontBold(false);
    return drawn;
}
