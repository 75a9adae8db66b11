#include "accounting/ledgers/windows/JournalListing.h"

#include "accounting/ledgers/windows/NoteWrapping.h"
#include "accounting/model/Project.h"
#include <algorithm>
#include <array>
#include <cmath>

namespace {
constexpr double BandTop = 42;
constexpr double BodyTop = 65;
constexpr double TitleTop = 46;
constexpr double FirstRowTop = 68;
constexpr double NoteGap = 8;
constexpr int32_t MostPageRows = 163;
const QColor HoverGrey(0xF5, 0xF5, 0xF5);
const QColor Red(0xFF, 0, 0);
// Room a note line keeps free at its end while it grows.
const QString NoteMargin(14, u' ');
constexpr double AmountMargin = 6;    // pixels an amount keeps from its column's left line
constexpr double MostWidening = 125;  // units; the journal entry column keeps the rest

// Positions in column units of 1/719 of the width, times pixels. The debit and credit columns,
// 100 units each by design, widen for the widest amount at the cost of the journal entry column,
// and the folio column moves left with them.
struct Columns {
    double u;
    double px;  // surface units per pixel
    double widen = 0;  // units the debit and the credit column each grew by
    double X(double units) const { return units * u * px; }
    // A designed place left of the credit column's right edge, moved left by the widening.
    double Moved(double units, int columnsAfter) const { return X(units - columnsAfter * widen); }
    double FolioLeft() const { return Moved(420, 2); }
    double FolioRight() const { return Moved(484, 2); }
    double DebitLeft() const { return Moved(490, 2); }
    double DebitRight() const { return Moved(588, 1); }
    double CreditLeft() const { return Moved(590, 1); }
};

// The shortest beginning of `name` at least `limit` wide; all of it when it is narrower.
QString CutName(const QString& name, double limit, const DrawingSurface& s)
{
    if (s.TextWidth(name) <= limit)
        return name;
    for (qsizetype n = 1; n <= name.size(); ++n)
        if (s.TextWidth(name.left(n)) >= limit)
            return name.left(n);
    return name;
}

void PrintAccountLine(const JournalListingView& v, const JournalLine& line, const Columns& c, DrawingSurface& s)
{
    const bool debit = line.Side == LineSide::Debit;
    const QString name = line.AccountFolio.IsZero() ? QString() : v.project->Chart.AccountNameOfFolio(line.AccountFolio);
    s.SetCurrentX(c.X(debit ? 84 : 112));
    s.Print(CutName(name, std::min(c.X(debit ? 330 : 300), c.FolioLeft() - c.X(debit ? 84 : 112)), s), false);
    const QString plain = PlainNumberText(line.AccountFolio, v.style.DecimalSeparator);
    s.SetCurrentX(c.FolioRight() - s.TextWidth(plain));
    // A number printed as such keeps a blank where its sign would stand.
    s.Print(v.dashFolios ? FolioText(line.AccountFolio, v.style.DecimalSeparator, true) : u' ' + plain, false);
    PrintEndingAt(s, AmountTextLeadingZero(line.Amount, v.decimals, v.style), debit ? c.DebitRight() : c.X(688), true);
}

void PrintNote(const JournalLine& line, const Columns& c, DrawingSurface& s)
{
    const QString notes = line.Notes.trimmed();
    const QString id = line.EntryId.TrimmedText().trimmed();
    const double left = c.X(84), width = c.X(330);
    if (notes != QStringLiteral("_")) {
        const QString note = notes.section(u'_', 0, 0);
        std::vector<QString> lines =
            WrapNote(note, [&](const QString& w) { return s.TextWidth(w + NoteMargin) < width; });
        if (!id.isEmpty())
            lines.back() += QStringLiteral(" / ") + id;
        for (const QString& text : lines) {
            s.SetCurrentX(left + (width - s.TextWidth(text)) / 2);
            s.Print(text, true);
        }
    }
    s.SetCurrentY(s.CurrentY() + NoteGap * c.px);
}

// Units each amount column needs beyond its designed 100, for the widest amount listed: the
// journal entry column gives them up, down to a quarter of its width.
double AmountWidening(const JournalListingView& v, const Columns& c, const DrawingSurface& s)
{
    if (!v.project || !v.lineIndex)
        return 0;
    const AmountSpan amounts = v.amounts ? *v.amounts : ListedAmountSpan(*v.project, *v.lineIndex);
    const double widest = amounts.Widest([&](Currency a) { return AmountTextLeadingZero(a, v.decimals, v.style); },
                                         [&](const QString& text) { return s.TextWidth(text); });
    const double needed = (widest + AmountMargin * c.px) / (c.u * c.px);
    return std::clamp(needed - 100, 0.0, MostWidening);
}
}  // namespace

AmountSpan ListedAmountSpan(const Project& project, const std::vector<int32_t>& lineIndex)
{
    AmountSpan amounts;
    for (const int32_t L : lineIndex)
        if (L >= 0 && L <= project.JournalUpperBound())
            amounts.Take(project.JournalLines[static_cast<size_t>(L)].Amount);
    return amounts;
}

double ListingUnit(double widthPixels)
{
    return std::max(1.0, widthPixels / 719.0);
}

double ListingScrollLeft(double widthPixels)
{
    return 694 * ListingUnit(widthPixels);
}

QColor ListingBandColour(bool audit)
{
    return audit ? QColor(0xC0, 0xFF, 0xC0) : QColor(0xFF, 0xFF, 0xC0);
}

JournalListingDrawn DrawJournalListing(const JournalListingView& v, DrawingSurface& s)
{
    JournalListingDrawn drawn;
    const double px = s.UnitsPerPixel();
    const double W = s.ScaleWidth(), H = s.ScaleHeight();
    Columns c{ListingUnit(W / px), px};
    drawn.Unit = c.u;
    const double four = 4 * px;

    s.FilledBox(0, 0, W, H, v.backColor);
    if (!v.background.isNull())
        s.PaintPicture(v.background, QRectF(0, 0, v.background.width() * px, v.background.height() * px));
    s.SetFontName(v.fontName);
    s.SetFontCharset(v.fontCharset);
    s.SetFontSize(9.75);
    s.SetFontItalic(false);
    s.SetForeColor(Qt::black);

    auto box = [&](double x1, double y1, double x2, double y2, const QColor& fill) {
        s.FilledBox(x1, y1, x2, y2, fill);
        s.Line(x1, y1, x2, y1);
        s.Line(x2, y1, x2, y2);
        s.Line(x2, y2, x1, y2);
        s.Line(x1, y2, x1, y1);
    };
    box(four, BandTop * px, c.X(690), BodyTop * px, ListingBandColour(v.audit));
    s.SetFontBold(true);
    // Measured bold, as the line under the pointer is drawn.
    c.widen = AmountWidening(v, c, s);
    const std::array<std::tuple<const char*, double, int>, 5> titles{
        {{"Date", 28, 0}, {"Journal Entry", 208, 0}, {"Folio", 442, 2}, {"Debit", 525, 2}, {"Credit", 625, 1}}};
    for (const auto& [title, at, columnsAfter] : titles) {
        const QString text = QString::fromLatin1(title);
        double x = columnsAfter == 0 ? c.X(at) : c.Moved(at, columnsAfter);
        // A narrowed journal entry column keeps its title centred in it.
        if (c.widen > 0 && at == 208)
            x = (c.X(80) + c.FolioLeft() - s.TextWidth(text)) / 2;
        s.SetCurrentX(x);
        s.SetCurrentY(TitleTop * px);
        s.Print(text, false);
    }
    box(four, BodyTop * px, c.X(690), H - four, Qt::white);
    for (double at : {c.X(80), c.FolioLeft(), c.DebitLeft(), c.CreditLeft()})
        s.Line(at, BandTop * px, at, H - four);

    const double lineHeight = std::round(s.TextHeight() / px) * px;
    drawn.PageRows = std::min<int32_t>(MostPageRows, static_cast<int32_t>(std::lround((H - BodyTop * px) / lineHeight)));
    s.SetCurrentX(0);
    s.SetCurrentY(FirstRowTop * px);
    s.SetFontBold(false);

    const std::vector<int32_t> none;
    const std::vector<int32_t>& index = v.lineIndex ? *v.lineIndex : none;
    const int32_t count = static_cast<int32_t>(index.size());
    const int32_t last = std::min({v.firstRow + drawn.PageRows, v.lastRow, count - 1});
    bool dateShown = false;
    for (int32_t p = std::max(0, v.firstRow); v.project && p <= last; ++p) {
        const int32_t L = index[static_cast<size_t>(p)];
        if (L < 0 || L > v.project->JournalUpperBound())
            continue;
        const JournalLine& line = v.project->JournalLines[static_cast<size_t>(L)];
        const double y = s.CurrentY();
        const double mouse = v.mouseY * px;
        if (y < mouse && mouse < y + lineHeight) {
            s.FilledBox(5 * px, y, c.X(689), y + lineHeight, HoverGrey);
            s.SetCurrentY(std::round(y / px) * px);
            s.SetFontBold(true);
            drawn.HoverLine = L;
        } else {
            s.SetFontBold(false);
        }
        s.SetForeColor(line.ReconcileState == 2 ? Red : QColor(Qt::black));
        if (!dateShown) {
            PrintEndingAt(s, v.dateText ? v.dateText(line.EntryDate) : QString(), c.X(78), false);
            dateShown = true;
        }
        if (line.Side == LineSide::Debit || line.Side == LineSide::Credit)
            PrintAccountLine(v, line, c, s);
        s.SetFontBold(true);
        s.SetFontItalic(true);
        if (!line.Notes.trimmed().isEmpty()) {
            dateShown = false;
            PrintNote(line, c, s);
        }
        s.SetForeColor(Qt::black);
        s.SetFontBold(false);
        s.SetFontItalic(false);
        if (s.CurrentY() < H)
            ++drawn.VisibleRows;
    }
    s.FilledBox(0, H - 3 * px, W, H, v.backColor);
    return drawn;
}
