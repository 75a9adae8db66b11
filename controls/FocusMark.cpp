#include "controls/FocusMark.h"

#include <QPainter>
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
}

}  // namespace FocusMark
