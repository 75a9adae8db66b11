/*
 * Draws the open and save tools' pictures at any size, anew on each call. Frame paints a rounded
 * face with a top-to-bottom gradient, whose shades differ between the raised and pressed looks.
 * Picture lays a 52-unit design grid over that face, scaled to the size and shifted when pressed,
 * and then runs the given drawing in it.
 */
#include "csveditor/ui/ToolPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace {
QImage Frame(int size, bool pressed) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // Transparent, so the corners outside the rounded face show what is behind.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient face(0, 0, 0, size);
    face.setColorAt(0, pressed ? QColor(0xC8, 0xC8, 0xC8) : QColor(0xFA, 0xFA, 0xFA));
    face.setColorAt(1, pressed ? QColor(0xE8, 0xE8, 0xE8) : QColor(0xD6, 0xD6, 0xD6));
    p.setBrush(face);
    p.setPen(QColor(0x90, 0x90, 0x90));
    // Inset by a pixel on each side, so the outline stays inside the image.
    p.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), 6, 6);
    return image;
}

// A picture on the tool's face, drawn in a 52 x 52 design grid that the pressed look shifts.
QImage Picture(int size, bool pressed, const std::function<void(QPainter&)>& draw) {
    QImage image = Frame(size, pressed);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double shift = pressed ? 1.5 : 0;
    // The shift comes before the scale, so it is 1.5 pixels at any size; at size 26 the scale is
    // 0.5 and the shift still 1.5.
    p.translate(shift, shift);
    p.scale(size / 52.0, size / 52.0);
    draw(p);
    return image;
}
}  // namespace

namespace ToolPictures {

QImage OpenPicture(int size, bool pressed) {
    return Picture(size, pressed, [](QPainter& p) {
    p.setPen(QPen(QColor(0x9A, 0x6A, 0x10), 1.5));
    p.setBrush(QColor(0xF0, 0xC0, 0x40));
    p.drawRect(QRectF(9, 14, 30, 24));
    p.drawRect(QRectF(9, 11, 12, 4));
    QPainterPath flap;
    flap.moveTo(13, 22);
    flap.lineTo(45, 22);
    flap.lineTo(39, 38);
    flap.lineTo(9, 38);
    flap.closeSubpath();
    // A lighter flap is drawn over the folder's body and tab as its open front.
    p.setBrush(QColor(0xFF, 0xD8, 0x60));
    p.drawPath(flap);
    });
}

QImage SavePicture(int size, bool pressed) {
    return Picture(size, pressed, [](QPainter& p) {
    p.setPen(QPen(QColor(0x10, 0x30, 0x70), 1.5));
    p.setBrush(QColor(0x30, 0x60, 0xB0));
    // A dark blue body, a white panel along its top and a grey panel along its bottom.
    p.drawRoundedRect(QRectF(11, 10, 30, 32), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(16, 10, 20, 11));
    p.setBrush(QColor(0xD0, 0xD0, 0xD0));
    p.drawRect(QRectF(16, 29, 20, 13));
    });
}

}  // namespace ToolPictures
