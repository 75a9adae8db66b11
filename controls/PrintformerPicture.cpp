/*
 * Draws the print set-up dialog's small pictures (page, quality dots, colour swatches) into a
 * pixmap that a label shows, and reports presses and clicks on it. Draw picks one of three
 * painting helpers by kind and paints onto a transparent pixmap. The constructor draws the pixmap
 * only once, at the size it is given. PrintformerMark paints a plain or rounded box and lets every
 * mouse event through to the widgets beneath it.
 */
#include "controls/PrintformerPicture.h"

#include "common/Colour.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// A white page with text lines one sixth of its height apart, indented a fifth of the width on
// each side; a height of 60 gives lines at 10, 20, 30, 40 and 50 below the top.
void Sheet(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setPen(QPen(QColor(120, 120, 140), 1));
    const double step = r.height() / 6;
    for (double y = r.top() + step; y < r.bottom() - step / 2; y += step)
        p.drawLine(QPointF(r.left() + r.width() * 0.2, y), QPointF(r.right() - r.width() * 0.2, y));
}

// Quality as a grid of dots that grows denser from draft to best.
void Dots(QPainter& p, const QRectF& r, int level)
{
    Sheet(p, QRectF(r.left(), r.top(), r.width(), r.height()));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    // Level 0 gives one column of two dots and level 3 gives four columns of five dots; a width of
    // 30 at level 3 gives dx 6 and dots 2.7 across.
    const int across = 1 + level;
    const double dx = r.width() / (across + 1);
    const double dot = std::max(1.0, dx * 0.45);
    for (int i = 1; i <= across; ++i)
        for (int j = 1; j <= across + 1; ++j)
            p.drawEllipse(QPointF(r.left() + i * dx, r.top() + j * r.height() / (across + 2)), dot / 2, dot / 2);
}

void Swatches(QPainter& p, const QRectF& r, bool colour)
{
    // Colour gives red, green and blue bands; black and white gives three greys from dark to
    // light.
    const QColor shades[3] = {colour ? QColor(220, 30, 30) : QColor(40, 40, 40),
                              colour ? QColor(30, 160, 40) : QColor(120, 120, 120),
                              colour ? QColor(30, 70, 220) : QColor(200, 200, 200)};
    p.setPen(QPen(QColor(60, 60, 60), 1));
    const double h = r.height() / 3;
    for (int i = 0; i < 3; ++i) {
        p.setBrush(shades[i]);
        p.drawRect(QRectF(r.left(), r.top() + i * h, r.width(), h));
    }
}

}  // namespace

PrintformerPicture::PrintformerPicture(PrintformerPictureKind kind, QSize sizePixels, QWidget* parent)
    : QLabel(parent), kind_(kind)
{
    resize(sizePixels);
    // The picture is drawn once here, so resizing the label later does not redraw it.
    setPixmap(Draw(kind, sizePixels));
    setAttribute(Qt::WA_TranslucentBackground);
}

QPixmap PrintformerPicture::Draw(PrintformerPictureKind kind, QSize sizePixels)
{
    QPixmap pixmap(sizePixels);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset of 1.5 keeps a 1-pixel antialiased pen on the outline inside the pixmap.
    const QRectF all = QRectF(QPointF(0, 0), QSizeF(sizePixels)).adjusted(1.5, 1.5, -1.5, -1.5);
    switch (kind) {
    // Both orientations draw the same sheet, and only the size the caller passes makes it tall or
    // wide.
    case PrintformerPictureKind::Portrait:
    case PrintformerPictureKind::Landscape:
        Sheet(p, all);
        break;
    case PrintformerPictureKind::Draft: Dots(p, all, 0); break;
    case PrintformerPictureKind::Low: Dots(p, all, 1); break;
    case PrintformerPictureKind::Medium: Dots(p, all, 2); break;
    case PrintformerPictureKind::Best: Dots(p, all, 3); break;
    case PrintformerPictureKind::BlackAndWhite: Swatches(p, all, false); break;
    case PrintformerPictureKind::Colour: Swatches(p, all, true); break;
    }
    return pixmap;
}

void PrintformerPicture::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit Pressed();
}

void PrintformerPicture::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // Pressed comes on every press, but Clicked only when the release falls inside the label, so
    // dragging off before letting go gives no click.
    if (rect().contains(event->position().toPoint()))
        emit Clicked();
}

PrintformerMark::PrintformerMark(bool rounded, QWidget* parent) : QWidget(parent), rounded_(rounded)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PrintformerMark::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, rounded_);
    p.setPen(QPen(ColourFromBgr(0x80FF), 1));
    p.setBrush(ColourFromBgr(0xC0E0FF));
    // The half-pixel inset puts the 1-pixel pen on pixel centres; rounded corners use a radius of
    // a quarter of the width, so a width of 40 gives 10.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (rounded_)
        p.drawRoundedRect(r, width() / 4.0, width() / 4.0);
    else
        p.drawRect(r);
}
