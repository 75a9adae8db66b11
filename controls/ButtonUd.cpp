/*
 * A hover frame control whose picture is also its shape: the widget is shaped from the picture's
 * non-black pixels. Each show takes whatever the canvas then holds as the new picture and shape.
 * Mouse and key events go out as signals with the codes KeyCodes derives, and Click is raised only
 * on a left release over the shape.
 */
#include "controls/ButtonUd.h"

#include "controls/KeyCodes.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {
const QRgb Black = qRgb(0, 0, 0);
}  // namespace

ButtonUd::ButtonUd(QWidget* parent) : PointerControl(parent, Black)
{
    setMouseTracking(true);
    Canvas().SetBackgroundPicture(FramePicture());
    ShapeFrom(Canvas().BackgroundPicture(), Black);
}

QImage ButtonUd::FramePicture()
{
    QImage picture(32, 33, QImage::Format_RGB32);
    picture.fill(Black);
    // The top row and left column are grey from 0 to 31, while the white right column and bottom
    // row start at 1, so the top-right and bottom-left corners stay grey. Row 32 is never set,
    // stays black and lies outside the shape.
    for (int i = 0; i < 32; ++i) {
        picture.setPixel(i, 0, qRgb(196, 196, 195));
        picture.setPixel(0, i, qRgb(196, 196, 195));
    }
    for (int i = 1; i <= 31; ++i) {
        picture.setPixel(31, i, qRgb(255, 255, 255));
        picture.setPixel(i, 31, qRgb(255, 255, 255));
    }
    // The lit half of the checkerboard runs from light grey at the top left to white.
    for (int y = 1; y <= 30; ++y)
        for (int x = 1; x <= 30; ++x)
            if ((x + y) % 2 == 0) {
                // Only cells with x + y even are lit; the others stay black and drop out of the
                // shape, which lets the image below show through. x + y runs from 2 to 60, so the
                // level runs from 208 to 255; at x + y = 30 it is 208 + 1316 / 58 = 230.
                const int level = 208 + (47 * (x + y - 2)) / 58;
                picture.setPixel(x, y, qRgb(level, level, level));
            }
    return picture;
}

void ButtonUd::SetEnabled(bool enabled)
{
    setEnabled(enabled);
    MarkChanged(QStringLiteral("Enabled"));
}

void ButtonUd::ReadProperties(const PropertyBag& bag)
{
    setEnabled(bag.Read(QStringLiteral("Enabled"), true).toBool());
}

void ButtonUd::WriteProperties(PropertyBag& bag) const
{
    bag.Write(QStringLiteral("Enabled"), isEnabled(), true);
}

void ButtonUd::resizeEvent(QResizeEvent*)
{
    Canvas().Resize(size());
}

void ButtonUd::showEvent(QShowEvent*)
{
    Canvas().SetBackgroundPicture(Canvas().Image().copy());
    ShapeFrom(Canvas().BackgroundPicture(), Black);
}

void ButtonUd::mousePressEvent(QMouseEvent* event)
{
    KeyCodes::MouseArgs a = KeyCodes::MouseArgsOf(*event);
    emit MouseDown(a.button, a.shift, a.x, a.y);
}

void ButtonUd::mouseMoveEvent(QMouseEvent* event)
{
    KeyCodes::MouseArgs a = KeyCodes::MouseArgsOf(*event);
    emit MouseMove(a.button, a.shift, a.x, a.y);
}

void ButtonUd::mouseReleaseEvent(QMouseEvent* event)
{
    KeyCodes::MouseArgs a = KeyCodes::MouseArgsOf(*event);
    emit MouseUp(a.button, a.shift, a.x, a.y);
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton && rect().contains(point) && mask().contains(point))
        emit Click();
}

void ButtonUd::keyPressEvent(QKeyEvent* event)
{
    KeyCodes::KeyArgs k = KeyCodes::KeyArgsOf(*event);
    emit KeyDown(k.keyCode, k.shift);
    if (int16_t keyAscii = KeyCodes::CharacterKeyOf(*event)) {
        emit KeyPress(keyAscii);
    }
}

void ButtonUd::keyReleaseEvent(QKeyEvent* event)
{
    KeyCodes::KeyArgs k = KeyCodes::KeyArgsOf(*event);
    emit KeyUp(k.keyCode, k.shift);
}
