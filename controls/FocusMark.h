#pragma once
// The desktop's focus mark, drawn by the style over a control that draws itself, so that the
// user sees where the keys go.
#include <QPixmap>
#include <QSize>

class QPainter;
class QRect;
class QWidget;

namespace FocusMark {

// Draws the mark over `area` of `widget`. Styles that show the mark only once the keyboard has
// moved the focus are told it has: these controls take the focus from the page keys of another
// control and from clicks alike, and the keys typed next go to them either way.
void Draw(QPainter& painter, const QWidget& widget, const QRect& area);

// The mark of one size, drawn by the style once and then laid over the control at each of its
// paintings: a control that repaints itself at every step of the keys does not draw the style's
// shaded frame anew for each.
class Picture {
public:
    // Lays the mark over `area` of `widget`, drawing it first where its size or the widget's
    // colours changed.
    void Paint(QPainter& painter, const QWidget& widget, const QRect& area);

private:
    QPixmap picture_;
    qint64 palette_ = 0;
};

}  // namespace FocusMark
