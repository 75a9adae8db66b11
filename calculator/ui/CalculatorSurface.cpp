/*
 * Paints the calculator window's client area: a light grey ground filled from the palette, and on
 * it two grey-edged rounded frames at rectangles given on construction, the total's in grey and
 * the memory keys' in pale orange.
 */
#include "calculator/ui/CalculatorSurface.h"

#include <QPainter>

namespace {

void RoundedFrame(QPainter& painter, const QRect& rect, const QColor& fill) {
    painter.setPen(QColor(128, 128, 128));
    painter.setBrush(fill);
    // Shrinking the rectangle by one pixel on the right and bottom keeps the outline inside the
    // given area.
    painter.drawRoundedRect(rect.adjusted(0, 0, -1, -1), 8, 8);
}

}  // namespace

CalculatorSurface::CalculatorSurface(QRect dzx, QRect memBorder, QWidget* parent)
    : QWidget(parent), dzx_(dzx), memBorder_(memBorder) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(240, 240, 240));
    setPalette(palette);
    setAutoFillBackground(true);
}

void CalculatorSurface::SetDzxWidth(int width) {
    // A width below 1 becomes 1, and update() schedules the repaint with the new frame.
    dzx_.setWidth(std::max(width, 1));
    update();
}

void CalculatorSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    RoundedFrame(painter, dzx_, QColor(224, 224, 224));
    RoundedFrame(painter, memBorder_, QColor(255, 224, 192));
}
