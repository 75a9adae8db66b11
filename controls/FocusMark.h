#pragma once
// The desktop's focus mark, drawn by the style over a control that draws itself, so that the
// user sees where the keys go.
class QPainter;
class QRect;
class QWidget;

namespace FocusMark {

// Draws the mark over `area` of `widget`. Styles that show the mark only once the keyboard has
// moved the focus are told it has: these controls take the focus from the page keys of another
// control and from clicks alike, and the keys typed next go to them either way.
void Draw(QPainter& painter, const QWidget& widget, const QRect& area);

}  // namespace FocusMark
