/*
 * Each drawing call maps units to pixels through ToPixels and paints into image_ with a painter of
 * its own. Print, Line and FilledBox also move the current position. Measurements return to units
 * by multiplying by unitsPerPixel_.
 */
#include "controls/ImageSurface.h"
#include "controls/ArialFont.h"

#include "common/RuntimeError.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace {
constexpr int ScreenDotsPerMetre = 3780;  // 96 dots per inch
}

// A scale of zero or less falls back to 1, so ToPixels never divides by zero or flips sign.
ImageSurface::ImageSurface(QSize pixels, double unitsPerPixel, QColor back)
    : unitsPerPixel_(unitsPerPixel > 0 ? unitsPerPixel : 1), back_(back)
{
    Resize(pixels);
}

void ImageSurface::Resize(QSize pixels)
{
    // Never smaller than 1 by 1, so even an empty size leaves an image that the font metrics can
    // measure against.
    image_ = QImage(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    // Fonts measure as on a screen of 96 dots per inch, the screens the layouts are made for.
    image_.setDotsPerMeterX(ScreenDotsPerMetre);
    image_.setDotsPerMeterY(ScreenDotsPerMetre);
    Cls();
}

void ImageSurface::Cls()
{
    image_.fill(back_);
    x_ = y_ = 0;
}

void ImageSurface::SetFontSize(double points)
{
    if (!std::isfinite(points) || points <= 0 || points > 16000)
        throw RuntimeError(RuntimeErrorNumber::InvalidPropertyValue, QStringLiteral("font size"));
    font_.setPointSizeF(ScaledPoints(points));
}

double ImageSurface::TextWidth(const QString& text) const
{
    return QFontMetricsF(font_, &image_).horizontalAdvance(text) * unitsPerPixel_;
}

double ImageSurface::TextHeight() const
{
    return QFontMetricsF(font_, &image_).height() * unitsPerPixel_;
}

void ImageSurface::Print(const QString& text, bool lineEnd)
{
    if (!text.isEmpty()) {
        QPainter painter(&image_);
        painter.setFont(font_);
        painter.setPen(fore_);
        const QPointF at = ToPixels(x_, y_);
        // drawText puts the baseline at y, so the ascent is added to bring the text's top to the
        // current position.
        painter.drawText(QPointF(at.x(), at.y() + QFontMetricsF(font_, &image_).ascent()), text);
    }
    // Empty text draws nothing, yet still ends the line; without lineEnd it leaves x where it was.
    if (lineEnd) {
        x_ = 0;
        y_ += TextHeight();
    } else {
        x_ += TextWidth(text);
    }
}

void ImageSurface::Line(double x1, double y1, double x2, double y2, const QColor& colour)
{
    QPainter painter(&image_);
    painter.setPen(QPen(colour, 0));
    painter.drawLine(ToPixels(x1, y1), ToPixels(x2, y2));
    x_ = x2;
    y_ = y2;
}

void ImageSurface::FilledBox(double x1, double y1, double x2, double y2, const QColor& colour)
{
    QPainter painter(&image_);
    // Normalized so the corners may come in either order.
    const QRectF box = QRectF(ToPixels(x1, y1), ToPixels(x2, y2)).normalized();
    // Widened by one pixel so that both corners are filled: (0,0) to (2,2) fills 3 by 3 pixels.
    painter.fillRect(box.adjusted(0, 0, 1, 1), colour);
    x_ = x2;
    y_ = y2;
}

void ImageSurface::PaintPicture(const QImage& picture, const QRectF& area)
{
    QPainter painter(&image_);
    painter.drawImage(QRectF(ToPixels(area.left(), area.top()), ToPixels(area.right(), area.bottom())), picture);
}
