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

struct Columns {
    double u;
    double px;  // surface units per pixel
    double X(double units) const { return units * u * px; }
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
    s.Print(CutName(name, c.X(debit ? 330 : 300), s), false);
    const QString plain = PlainNumberText(line.AccountFolio, v.style.DecimalSeparator);
    s.SetCurrentX(c.X(484) - s.TextWidth(plain));
    // A number printed as such keeps a blank where its sign would stand.
    s.Print(v.dashFolios ? FolioText(line.AccountFolio, v.style.DecimalSeparator, true) : u' ' + plain, false);
    PrintEndingAt(s, AmountTextLeadingZero(line.Amount, v.decimals, v.style), c.X(debit ? 588 : 688), true);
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
}  // namespace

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
    const Columns c{ListingUnit(W / px), px};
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
    const std::array<std::pair<const char*, double>, 5> titles{
        {{"Date", 28}, {"Journal Entry", 208}, {"Folio", 442}, {"Debit", 525}, {"Credit", 625}}};
    for (const auto& [title, at] : titles) {
        s.SetCurrentX(c.X(at));
        s.SetCurrentY(TitleTop * px);
        s.Print(QString::fromLatin1(title), false);
    }
    box(four, BodyTop * px, c.X(690), H - four, Qt::white);
    for (double at : {80.0, 420.0, 490.0, 590.0})
        s.Line(c.X(at), BandTop * px, c.X(at), H - four);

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
