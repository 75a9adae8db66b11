/*
 * Draws the print and page pictures in code, scaled to any size, for the ledger tool bar. A
 * ToolImage swaps between its resting and pressed pictures and moves the window's shared hover
 * frame onto itself. Each PageImage lights under the pointer, puts its partner to rest, and emits
 * Paged with its index when pressed.
 */
#include "accounting/ledgers/windows/ReportToolBar.h"

#include "controls/ButtonUd.h"
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

namespace {
// Where the pointer must be, in twips from the image's corner, for the hover frame to show.
constexpr int FrameBandLow = 10;
// Both axes use the same band: 10 to 440 twips from the top-left corner.
constexpr int FrameBandHigh = 440;

QColor Tone(const QColor& colour, bool grey)
{
    if (!grey)
        return colour;
    // The pressed look: the colour's grey level, then darkened by a factor of 1.15.
    const int g = qGray(colour.rgb());
    return QColor(g, g, g).darker(115);
}

QPixmap Blank(int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    return picture;
}
}  // namespace

namespace ReportPictures {

QPixmap Print(int sizePixels, bool pressed)
{
    QPixmap picture = Blank(sizePixels);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // Every coordinate is a fraction of the size; the pen is s/24 wide but never under 1, so 24
    // pixels give 1 and 48 give 2.
    const double s = sizePixels;
    const QColor ink = Tone(QColor(40, 60, 90), pressed);
    p.setPen(QPen(ink, std::max(1.0, s / 24)));
    p.setBrush(Tone(Qt::white, pressed));
    p.drawRect(QRectF(s * 0.28, s * 0.1, s * 0.44, s * 0.35));
    p.setBrush(Tone(QColor(120, 130, 150), pressed));
    p.drawRoundedRect(QRectF(s * 0.1, s * 0.4, s * 0.8, s * 0.32), s * 0.05, s * 0.05);
    p.setBrush(Tone(Qt::white, pressed));
    p.drawRect(QRectF(s * 0.28, s * 0.62, s * 0.44, s * 0.28));
    p.drawLine(QPointF(s * 0.34, s * 0.72), QPointF(s * 0.66, s * 0.72));
    p.drawLine(QPointF(s * 0.34, s * 0.8), QPointF(s * 0.6, s * 0.8));
    return picture;
}

QPixmap Page(int k, int sizePixels, bool lit)
{
    QPixmap picture = Blank(sizePixels);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = sizePixels;
    p.setPen(QPen(QColor(40, 60, 90), std::max(1.0, s / 24)));
    p.setBrush(lit ? QColor(255, 190, 60) : QColor(90, 130, 200));
    p.drawEllipse(QRectF(s * 0.08, s * 0.08, s * 0.84, s * 0.84));
    QPolygonF arrow;
    // For k 0 the apex is at the top, giving an up arrow; for any other k it is at the bottom.
    if (k == 0)
        arrow << QPointF(s * 0.5, s * 0.25) << QPointF(s * 0.75, s * 0.62) << QPointF(s * 0.25, s * 0.62);
    else
        arrow << QPointF(s * 0.5, s * 0.75) << QPointF(s * 0.75, s * 0.38) << QPointF(s * 0.25, s * 0.38);
    p.setBrush(Qt::white);
    p.drawPolygon(arrow);
    return picture;
}

}  // namespace ReportPictures

// --- Tool image -------------------------------------------------------------------------------

ToolImage::ToolImage(QWidget* parent, QPixmap rest, QPixmap pressed, ButtonUd* frame, ScreenMetrics screen)
    : QLabel(parent), rest_(std::move(rest)), pressed_(std::move(pressed)), frame_(frame), screen_(screen)
{
    setMouseTracking(true);
    setPixmap(rest_);
}

void ToolImage::ShowPicture(bool pressed)
{
    showsPressed_ = pressed;
    setPixmap(pressed ? pressed_ : rest_);
}

void ToolImage::Rest()
{
    if (frame_)
        frame_->hide();
    ShowPicture(false);
}

void ToolImage::mousePressEvent(QMouseEvent*)
{
    ShowPicture(true);
}

void ToolImage::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // The band is tested in twips so that it does not depend on the screen's pixel density.
    const int x = screen_.ToTwips(at.x()), y = screen_.ToTwips(at.y());
    const bool inside = x >= FrameBandLow && x <= FrameBandHigh && y >= FrameBandLow && y <= FrameBandHigh;
    if (!inside) {
        // Leaving the band also drops a held pressed picture.
        Rest();
    } else if (frame_ && (frame_->x() != this->x() || x != lastX_)) {
        frame_->move(this->x(), frame_->y());
        frame_->show();
        frame_->raise();
    }
    lastX_ = x;
}

void ToolImage::mouseReleaseEvent(QMouseEvent*)
{
    emit Activated();
    Rest();
}

// --- Page images ------------------------------------------------------------------------------

PageImage::PageImage(QWidget* parent, int k, int sizePixels)
    : QLabel(parent), k_(k), rest_(ReportPictures::Page(k, sizePixels, false)),
      lit_look_(ReportPictures::Page(k, sizePixels, true))
{
    setMouseTracking(true);
    setPixmap(rest_);
}

void PageImage::SetLit(bool lit)
{
    lit_ = lit;
    setPixmap(lit ? lit_look_ : rest_);
}

void PageImage::Rest()
{
    SetLit(false);
}

void PageImage::mouseMoveEvent(QMouseEvent*)
{
    // Lighting this image puts its partner to rest, so at most one of the pair is lit through
    // hovering.
    SetLit(true);
    if (partner_)
        partner_->Rest();
}

void PageImage::mousePressEvent(QMouseEvent*)
{
    // The image is unlit before Paged is emitted.
    SetLit(false);
    emit Paged(k_);
}
