/*
 * An off-screen RGB32 image with a back colour and an optional background picture, which Clear
 * lays down in that order. The pixel and box primitives clip to the image. Text goes through
 * QPainter, measured with metrics for the image's device. ShapeOf turns a picture into the region
 * of every pixel not in the mask colour.
 */
#include "controls/Surface.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace {
QFontMetrics Metrics(const QFont& font, const QImage& image)
{
    // A null image is no usable paint device, so the default font metrics are used instead.
    return image.isNull() ? QFontMetrics(font) : QFontMetrics(font, &image);
}
}  // namespace

Surface::Surface(QRgb backColour) : image_(0, 0, QImage::Format_RGB32), backColour_(backColour) {}

void Surface::Resize(QSize size)
{
    // Negative sizes become 0, which gives a null image; Clear and the painting calls then skip
    // it.
    image_ = QImage(size.expandedTo(QSize(0, 0)), QImage::Format_RGB32);
    Clear();
}

void Surface::RemoveBackgroundPicture()
{
    background_ = QImage();
    Clear();
}

void Surface::Clear()
{
    if (image_.isNull())
        return;
    image_.fill(backColour_);
    if (!background_.isNull())
        PaintPicture(background_, 0, 0);
}

void Surface::Pixel(int x, int y, QRgb colour)
{
    if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height())
        image_.setPixel(x, y, colour);
}

QRgb Surface::PixelAt(int x, int y) const
{
    if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height())
        return image_.pixel(x, y);
    // A point outside the image reads as the back colour.
    return backColour_;
}

void Surface::Line(int x1, int y1, int x2, int y2, QRgb colour)
{
    // Bresenham's line algorithm: it plots from the start point up to but not including the end
    // point. For example, Line(0,5,3,5) plots x 0, 1 and 2, and a zero-length line plots nothing.
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    int x = x1;
    int y = y1;
    while (x != x2 || y != y2) {
        Pixel(x, y, colour);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

void Surface::Box(int x1, int y1, int x2, int y2, QRgb colour)
{
    // Both corners are included, and Pixel clips each point.
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    for (int x = left; x <= right; ++x) {
        Pixel(x, top, colour);
        Pixel(x, bottom, colour);
    }
    for (int y = top; y <= bottom; ++y) {
        Pixel(left, y, colour);
        Pixel(right, y, colour);
    }
}

void Surface::FilledBox(int x1, int y1, int x2, int y2, QRgb colour)
{
    // The edges are clamped to the image, so setPixel is never called out of bounds; both ends are
    // filled.
    const int left = std::max(std::min(x1, x2), 0), right = std::min(std::max(x1, x2), image_.width() - 1);
    const int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), image_.height() - 1);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            image_.setPixel(x, y, colour);
}

void Surface::PaintPicture(const QImage& picture, int x, int y)
{
    if (picture.isNull() || image_.isNull())
        return;
    QPainter painter(&image_);
    painter.drawImage(QPoint(x, y), picture);
}

void Surface::PaintPicture(const QImage& picture, int x, int y, int width, int height)
{
    if (picture.isNull() || image_.isNull() || width == 0 || height == 0)
        return;
    // A negative size mirrors the picture and extends it back from the given point. For example, x
    // 10 with width -4 draws over x 7..10.
    QImage scaled = picture.scaled(std::abs(width), std::abs(height), Qt::IgnoreAspectRatio,
                                   Qt::FastTransformation);
    int top = y;
    if (height < 0) {
        scaled = scaled.mirrored(false, true);
        top = y + height + 1;
    }
    const int left = width < 0 ? x + width + 1 : x;
    if (width < 0)
        scaled = scaled.mirrored(true, false);
    PaintPicture(scaled, left, top);
}

void Surface::Print(const QString& text, int x, int y, const QFont& font, QRgb colour)
{
    if (image_.isNull() || text.isEmpty())
        return;
    QPainter painter(&image_);
    painter.setFont(font);
    painter.setPen(QColor(colour));
    // y is the top of the text; drawText takes the baseline, so the ascent is added.
    painter.drawText(QPoint(x, y + Metrics(font, image_).ascent()), text);
}

int Surface::TextWidth(const QString& text, const QFont& font) const
{
    return Metrics(font, image_).horizontalAdvance(text);
}

int Surface::TextHeight(const QFont& font) const
{
    return Metrics(font, image_).height();
}

QRegion Surface::ShapeOf(const QImage& picture, QRgb maskColour)
{
    if (picture.isNull())
        return QRegion();
    // The picture is converted so each scan line reads as 32-bit pixels. The alpha bits are forced
    // on, so the comparison ignores them.
    const QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb masked = maskColour | 0xFF000000u;
    QRegion region;
    for (int y = 0; y < opaque.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(opaque.constScanLine(y));
        int x = 0;
        while (x < opaque.width()) {
            // Each row is split into runs of pixels not in the mask colour, and each run adds a
            // rectangle one pixel high.
            while (x < opaque.width() && (row[x] | 0xFF000000u) == masked)
                ++x;
            const int start = x;
            while (x < opaque.width() && (row[x] | 0xFF000000u) != masked)
                ++x;
            if (x > start)
                region += QRect(start, y, x - start, 1);
        }
    }
    return region;
}
