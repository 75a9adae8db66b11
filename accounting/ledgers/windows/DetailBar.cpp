/*
 * Keeps the bar's drawing on an ImageSurface and paints that image onto the widget. Printed text
 * goes through the surface at twip positions and is also collected in shown_, which Cls empties
 * along with the picture. On a resize the old picture is copied back onto the resized surface at
 * its own pixel size.
 */
#include "accounting/ledgers/windows/DetailBar.h"

#include <QPainter>

namespace {
const QColor Back(0xF0, 0xF0, 0xF0);
const QColor Fore(0x40, 0x40, 0x40);
}  // namespace

DetailBar::DetailBar(QWidget* parent, int twipsPerPixel) : QWidget(parent), surface_(QSize(1, 1), twipsPerPixel, Back)
{
    ApplyLook();
}

void DetailBar::ApplyLook()
{
    surface_.SetForeColor(Fore);
    surface_.SetFontName(font().family());
    surface_.SetFontSize(9);
    surface_.SetFontBold(true);
    surface_.SetFontItalic(true);
}

void DetailBar::Cls()
{
    surface_.Cls();
    shown_.clear();
    update();
}

void DetailBar::PrintAt(const QString& text, double x, double y)
{
    // Read again at each print, as the widget's font family can change after ApplyLook ran.
    surface_.SetFontName(font().family());
    surface_.SetCurrentX(x);
    surface_.SetCurrentY(y);
    surface_.Print(text, true);
    shown_ += text;
    update();
}

void DetailBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), surface_.Image());
}

void DetailBar::resizeEvent(QResizeEvent*)
{
    // The bar keeps what it shows across a new width.
    const QImage kept = surface_.Image();
    surface_.Resize(size());
    const double units = surface_.UnitsPerPixel();
    surface_.PaintPicture(kept, QRectF(0, 0, kept.width() * units, kept.height() * units));
}
