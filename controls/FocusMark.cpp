/*
 * Draw asks the style for its focus frame and then lays a two-pixel frame in the selection colour
 * over it. Picture keeps that drawing in a pixmap, redrawn only when the area's size or the
 * palette's cache key changes.
 */
#include "controls/FocusMark.h"

#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace FocusMark {

void Draw(QPainter& painter, const QWidget& widget, const QRect& area)
{
    QStyleOptionFocusRect option;
    option.initFrom(&widget);
    option.rect = area;
    option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    option.backgroundColor = widget.palette().color(widget.backgroundRole());
    widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &widget);
    // Some styles' mark is a faint tint, lost on a patterned track; a frame in the selection
    // colour shows on any.
    painter.save();
    painter.setPen(QPen(widget.palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    // Moved in one pixel on each side: a pen two pixels wide straddles the rectangle's edge, so
    // the frame then lies within area.
    painter.drawRect(QRectF(area).adjusted(1, 1, -1, -1));
    painter.restore();
}

void Picture::Paint(QPainter& painter, const QWidget& widget, const QRect& area)
{
    // The palette's cache key differs once its colours change, and that change redraws the mark.
    const qint64 palette = widget.palette().cacheKey();
    if (picture_.size() != area.size() || palette_ != palette) {
        picture_ = QPixmap(area.size());
        picture_.fill(Qt::transparent);
        QPainter mark(&picture_);
        Draw(mark, widget, QRect(QPoint(0, 0), area.size()));
        palette_ = palette;
    }
    painter.drawPixmap(area.topLeft(), picture_);
}

}  // namespace FocusMark
