/*
 * Small painted widgets for the journal window. PaintedStrip fills its back colour, draws its
 * picture unscaled at the top-left corner, and then draws its lines over the picture.
 * JournalPageSurface draws an etched frame whose insets are worked out in twips from its own size,
 * and then an optional selection box converted from twips to pixels. ImageButton turns mouse
 * events on a stretched picture into signals. Each setter stores its value and calls update(), so
 * the drawing happens in the next paintEvent.
 */
#include "accounting/ui/JournalWidgets.h"
#include <QMouseEvent>
#include <QPainter>

namespace {
// A box that covers all four of its edges, as the window's drawing does.
void Box(QPainter& p, int x1, int y1, int x2, int y2, const QColor& colour)
{
    p.setPen(colour);
    p.setBrush(Qt::NoBrush);
    // Taking the min and abs accepts the corners in either order. With Qt's one-pixel pen, an
    // outline of width |x2-x1| reaches both x1 and x2; for example, 0 and 10 put edges on pixels 0
    // and 10.
    p.drawRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
}
}  // namespace

PaintedStrip::PaintedStrip(QWidget* parent, QColor back) : QWidget(parent), back_(back)
{
    // Move events arrive even when no mouse button is held.
    setMouseTracking(true);
}

void PaintedStrip::SetPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void PaintedStrip::SetLines(std::vector<Line> lines)
{
    lines_ = std::move(lines);
    update();
}

void PaintedStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), back_);
    if (!picture_.isNull()) p.drawPixmap(0, 0, picture_);
    // The lines are drawn after the picture, so they lie over it. A horizontal line from (0,5) to
    // (10,5) covers x 0 to 9; any other line loses its last pixel in y instead.
    for (const Line& l : lines_) {
        p.setPen(l.colour);
        // The end point is left out.
        if (l.from.y() == l.to.y()) p.drawLine(l.from, QPoint(l.to.x() - 1, l.to.y()));
        else p.drawLine(l.from, QPoint(l.to.x(), l.to.y() - 1));
    }
}

JournalPageSurface::JournalPageSurface(QWidget* parent, const ScreenMetrics& screen)
    : QWidget(parent), screen_(screen)
{
    setMouseTracking(true);
}

void JournalPageSurface::SetSelection(std::optional<SelectionFrame> frame)
{
    selection_ = frame;
    update();
}

void JournalPageSurface::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), JournalColours::Face);
    // The widget's pixel size becomes twips so the frame insets can be given in twips; px maps
    // each edge back to pixels.
    const int tpp = screen_.TwipsPerPixel();
    const int sw = width() * tpp;
    const int sh = height() * tpp;
    auto px = [this](int twips) { return screen_.ToPixels(twips); };
    // The highlight box is drawn first and the shadow box second, so the shadow wins wherever the
    // two boxes overlap. The shadow box is shifted 10 twips up and left of the highlight box.
    Box(p, px(10), px(10), px(sw - 10), px(sh - 870), JournalColours::Highlight3D);
    Box(p, 0, 0, px(sw - 20), px(sh - 880), JournalColours::ButtonShadow);
    if (selection_) {
        const SelectionFrame& f = *selection_;
        // A failed check swaps the grey fill and black border for pink and red.
        const QColor fill = f.failedCheck ? JournalPageColours::SelectionPink : JournalPageColours::SelectionGrey;
        const QColor border = f.failedCheck ? JournalPageColours::Red : JournalPageColours::Black;
        const QRect r(QPoint(px(f.left), px(f.top)), QPoint(px(f.right), px(f.bottom)));
        // The fill comes first so the border stays visible on its edges.
        p.fillRect(r, fill);
        Box(p, r.left(), r.top(), r.right(), r.bottom(), border);
    }
}

ImageButton::ImageButton(QWidget* parent, const QPixmap& picture) : QLabel(parent)
{
    setPixmap(picture);
    // The picture is stretched to the label's size.
    setScaledContents(true);
    setMouseTracking(true);
}

void ImageButton::mousePressEvent(QMouseEvent*)
{
    emit Pressed();
}

void ImageButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Released is emitted on every release. Clicked follows only when the release falls inside the
    // label, so a press dragged off and released outside gives no Clicked.
    emit Released(event->position().toPoint());
    if (rect().contains(event->position().toPoint())) emit Clicked();
}

void ImageButton::mouseMoveEvent(QMouseEvent* event)
{
    emit Hovered(event->position().toPoint());
    QLabel::mouseMoveEvent(event);
}

void SetWidgetColours(QWidget* w, const QColor& text, const std::optional<QColor>& back)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Text, text);
    // The background is touched only when a back colour is given. autoFillBackground makes the
    // Window colour actually get painted.
    if (back) {
        p.setColor(QPalette::Base, *back);
        p.setColor(QPalette::Window, *back);
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}
