#include "controls/ControlColour.h"
#include "csveditor/data/LocaleDate.h"
#include "csveditor/ui/GridText.h"
#include "csveditor/ui/cSheet.h"

#include <QPainter>

// The grid is drawn from scratch on every paint, but only its visible slots: a page of rows by
// the columns across, whatever the size of the table.

namespace {
QColor Bgr(uint32_t bgr) { return QColor(ControlColour::Resolve(bgr)); }

const QColor GridLine = Bgr(0xA0A0A0);
const QColor StripBack = Bgr(0xEEEEEE);
const QColor TotalBack = Bgr(0xCDEDD6);
const QColor GrandBack = Bgr(0xADEDB6);
const QColor TitleMark = Bgr(0xA0DDDD);
const QColor CellMark = Bgr(0xC0FFFF);
const QColor DateColour = Bgr(0xC00000);
const QString TotalsLabel = QStringLiteral("Totals");

bool IsValue(CellKind kind) { return kind == CellKind::Number || kind == CellKind::Date; }

// A total too wide for its place shows the mark, as a cell's figure does, rather than run into
// its neighbour's; "Overflow" is a word and stays one.
QString ShownTotal(const TotalValue& total, const LocaleInfo& locale, double maxWidth, const QFontMetrics& metrics) {
    const QString text = GridText::TotalText(total, locale);
    if (total.overflow) return text;
    return GridText::FittedValue(text, maxWidth, [&metrics](const QString& s) { return metrics.horizontalAdvance(s); });
}

// Text with its top at y, as the grid's positions give it, in its own direction; its width
// is the same either way.
void TextAt(QPainter& p, int x, int y, const QString& text) {
    p.setLayoutDirection(GridText::DirectionOf(text));
    p.drawText(x, y + p.fontMetrics().ascent(), text);
    p.setLayoutDirection(Qt::LeftToRight);
}

// A box from (x1, y1) to (x2, y2), both corners drawn.
void Box(QPainter& p, int x1, int y1, int x2, int y2, const QColor& colour) {
    p.setPen(colour);
    p.setBrush(Qt::NoBrush);
    p.drawRect(x1, y1, x2 - x1, y2 - y1);
}

void Fill(QPainter& p, int x1, int y1, int x2, int y2, const QColor& colour) {
    p.fillRect(x1, y1, x2 - x1 + 1, y2 - y1 + 1, colour);
}

// A strip or box drawn in its own coordinates, clipped to its place, on its back colour.
void BeginStrip(QPainter& p, const QRect& place, const QColor& back, const QFont& font) {
    p.save();
    p.setClipRect(place);
    p.translate(place.topLeft());
    p.fillRect(0, 0, place.width(), place.height(), back);
    p.setFont(font);
}
}  // namespace

void cSheet::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // The grid lines of every slot of the cell area.
    p.setPen(GridLine);
    for (int y = 0; y <= view_.GridHeight; y += view_.RowHeight) p.drawLine(0, y, view_.GridWidth + view_.CellWidth, y);
    for (int x = 0; x <= view_.GridWidth; x += view_.CellWidth)
        p.drawLine(x, 0, x, view_.GridHeight - view_.GridHeight % view_.RowHeight + view_.RowHeight);
    DrawCells(p);
    if (view_.TitlesShown) {
        DrawRowTitles(p);
        DrawColumnTitles(p);
    }
    if (view_.TotalsShown) {
        DrawColumnTotals(p);
        DrawRowTotals(p);
        DrawGrandTotal(p);
    }
}

QString cSheet::SlotText(int col, int row) const {
    const int cw = view_.CellWidth;
    return GridText::Showable(model_.TextStart(col, row, GridText::ShowableChars(cw)), cw);
}

void cSheet::DrawCells(QPainter& p) const {
    const int cw = view_.CellWidth, rh = view_.RowHeight;
    const int lastCol = view_.LastVisibleCol(model_.LastCol());
    const int lastRow = view_.LastVisibleRow(model_.LastRow());
    const QFont regular = SurfaceFont(false), bold = SurfaceFont(true);
    const QFontMetrics regularMetrics(regular), boldMetrics(bold);
    const int curCol = model_.CurCol(), curRow = model_.CurRow();
    // Each cell's text is drawn inside its own slot of the cell area.
    const QRect area(0, 0, view_.GridWidth + (view_.TotalsShown ? 0 : cw), view_.GridHeight);
    p.save();
    for (int n = view_.FirstRow; n <= lastRow; ++n) {
        const int t = (n - view_.FirstRow) * rh;
        for (int col = view_.FirstCol; col <= lastCol; ++col) {
            const int x = (col - view_.FirstCol) * cw;
            const bool isTitle = col == 0 || n == 0;
            const QFontMetrics& metrics = isTitle ? boldMetrics : regularMetrics;
            const auto widthOf = [&metrics](const QString& s) { return metrics.horizontalAdvance(s); };
            p.setClipRect(QRect(x, t, cw, rh).intersected(area));
            if ((n == curRow || col == curCol) && n <= curRow && col <= curCol)
                Fill(p, x + 1, t + 1, x + cw - 1, t + rh - 1, CellMark);
            p.setFont(isTitle ? bold : regular);
            p.setPen(Qt::black);
            const CellKind kind = model_.Kind(col, n);
            if (kind == CellKind::Text) {
                QString text = SlotText(col, n);
                if (widthOf(text) > cw) text = GridText::Fit(text, cw - 5, widthOf);
                TextAt(p, x + 3, t + 2, text);
                continue;
            }
            QString text;
            if (kind == CellKind::Date) {
                if (model_.DateAt(col, n) == 0) continue;
                text = model_.TextForm(col, n);
                p.setFont(bold);
                p.setPen(DateColour);
                const auto boldWidth = [&boldMetrics](const QString& s) { return boldMetrics.horizontalAdvance(s); };
                text = GridText::FittedValue(text, cw - 5, boldWidth);
                TextAt(p, x + cw - boldWidth(text) - 2, t + 2, text);
                continue;
            }
            const Currency number = model_.NumberAt(col, n);
            if (number.Raw() == 0) continue;
            text = GridText::NumberText(number, model_.Locale());
            text = GridText::FittedValue(text, cw - 5, widthOf);
            TextAt(p, x + cw - widthOf(text) - 2, t + 2, text);
        }
    }
    p.restore();
}

void cSheet::DrawColumnTitles(QPainter& p) const {
    const int cw = view_.CellWidth, rh = view_.RowHeight;
    const QFont bold = SurfaceFont(true);
    BeginStrip(p, view_.TopLabels(), StripBack, bold);
    for (int x = 0; x <= view_.GridWidth; x += cw) Box(p, x, 0, x + cw, rh - 1, Qt::black);
    const QFontMetrics surface(SurfaceFont(false)), strong(bold);
    const auto widthOf = [&surface](const QString& s) { return surface.horizontalAdvance(s); };
    const auto strongWidth = [&strong](const QString& s) { return strong.horizontalAdvance(s); };
    const int lastCol = view_.LastVisibleCol(model_.LastCol());
    for (int col = view_.FirstCol; col <= lastCol; ++col) {
        const int x = (col - view_.FirstCol) * cw;
        if (col == model_.CurCol()) Fill(p, x + 1, 1, x + cw - 1, rh - 1, TitleMark);
        const int titleCol = col == view_.FirstCol ? 0 : col;
        // A title that reads as a number or a date is shown whole or as the mark, as such a
        // cell is; a text is cut.
        const QString title = IsValue(model_.Kind(titleCol, 0))
                                  ? GridText::FittedValue(model_.TextForm(titleCol, 0), cw - 5, strongWidth)
                                  : GridText::Fit(SlotText(titleCol, 0), cw - 5, widthOf);
        p.setPen(Qt::black);
        TextAt(p, x + (cw - strong.horizontalAdvance(title)) / 2, 3, title);
    }
    p.restore();
}

void cSheet::DrawRowTitles(QPainter& p) const {
    const int cw = view_.CellWidth, rh = view_.RowHeight;
    const QFont bold = SurfaceFont(true);
    BeginStrip(p, view_.LeftLabels(), StripBack, bold);
    for (int y = 0; y <= view_.GridHeight; y += rh) Box(p, 0, y, cw, y + rh, Qt::black);
    const QFontMetrics strong(bold);
    const auto strongWidth = [&strong](const QString& s) { return strong.horizontalAdvance(s); };
    const int lastRow = view_.LastVisibleRow(model_.LastRow());
    for (int n = view_.FirstRow; n <= lastRow; ++n) {
        const int t = (n - view_.FirstRow) * rh;
        if (n == model_.CurRow()) Fill(p, 1, t + 1, cw - 1, t + rh - 1, TitleMark);
        // Texts are written whole as far as the slot shows them; a number or date that does not
        // fit shows the mark.
        const QString title = IsValue(model_.Kind(0, n))
                                  ? GridText::FittedValue(model_.TextForm(0, n), cw - 5, strongWidth)
                                  : SlotText(0, n);
        if (model_.Kind(0, n) == CellKind::Date) {
            p.setPen(DateColour);
            TextAt(p, cw - (strong.horizontalAdvance(title) + 3), t + 3, title);
        } else {
            p.setPen(Qt::black);
            TextAt(p, 2, t + 3, title);
        }
    }
    p.restore();
}

void cSheet::DrawColumnTotals(QPainter& p) const {
    const int cw = view_.CellWidth, rh = view_.RowHeight;
    const QRect strip = view_.BTotal();
    const QFont bold = SurfaceFont(true);
    BeginStrip(p, strip, TotalBack, bold);
    for (int x = 0; x <= view_.GridWidth; x += cw) Box(p, x, 0, x + cw, rh - 1, Qt::black);
    p.setPen(Qt::black);
    p.drawLine(0, 1, view_.GridWidth, 1);
    const QFontMetrics strong(bold);
    bool firstSlotFree = true;
    const int lastCol = view_.LastVisibleCol(model_.LastCol());
    for (int col = view_.FirstCol; col <= lastCol; ++col) {
        const int x = (col - view_.FirstCol) * cw;
        // With the titles shown the first slot is the fixed title column's, whatever column
        // scrolled in under it: its total is the label's place, as in the title strip above.
        if (col < 1 || (view_.TitlesShown && col == view_.FirstCol)) continue;
        const TotalValue total = model_.ColTotal(col);
        if (total.value.Raw() == 0 && !total.overflow) continue;
        const QString text = ShownTotal(total, model_.Locale(), cw - 5, strong);
        TextAt(p, x + cw - strong.horizontalAdvance(text) - 2, 3, text);
        if (col == view_.FirstCol) firstSlotFree = false;
    }
    // The label goes once into the first slot, where no figure is written.
    if (firstSlotFree) TextAt(p, (cw - strong.horizontalAdvance(TotalsLabel)) / 2, 3, TotalsLabel);
    p.restore();
}

void cSheet::DrawRowTotals(QPainter& p) const {
    const int rh = view_.RowHeight;
    const QRect strip = view_.CTotal();
    const QFont bold = SurfaceFont(true);
    BeginStrip(p, strip, TotalBack, bold);
    for (int y = 0; y <= view_.GridHeight; y += rh) Box(p, 0, y, view_.CellWidth - 1, y + rh, Qt::black);
    p.setPen(Qt::black);
    p.drawLine(1, 0, 1, strip.height());
    const QFontMetrics strong(bold);
    const int lastRow = view_.LastVisibleRow(model_.LastRow());
    for (int n = view_.FirstRow; n <= lastRow; ++n) {
        const int y = 2 + (n - view_.FirstRow) * rh;
        if (n == view_.FirstRow) {
            TextAt(p, (strip.width() - strong.horizontalAdvance(TotalsLabel)) / 2 - 5, y, TotalsLabel);
            continue;
        }
        const TotalValue total = model_.RowTotal(n);
        if (total.value.Raw() == 0 && !total.overflow) continue;
        const QString text = ShownTotal(total, model_.Locale(), strip.width() - 6, strong);
        TextAt(p, strip.width() - strong.horizontalAdvance(text) - 5, y, text);
    }
    p.restore();
}

void cSheet::DrawGrandTotal(QPainter& p) const {
    const QRect box = view_.Gtotal();
    const QFont bold = SurfaceFont(true);
    BeginStrip(p, box, GrandBack, bold);
    Box(p, 0, 0, box.width() - 1, box.height() - 1, Qt::black);
    p.setPen(Qt::black);
    const QFontMetrics strong(bold);
    const QString text = ShownTotal(model_.GrandTotal(), model_.Locale(), box.width() - 6, strong);
    TextAt(p, box.width() - strong.horizontalAdvance(text) - 5, 2, text);
    p.restore();
}
