/*
 * A widget that paints its Surface's kept image over the back colour, reshapes itself from a mask
 * picture and brings the surface to its own size on demand.
 */
#include "controls/DrawnControl.h"

#include <QPainter>

DrawnControl::DrawnControl(QWidget* parent, QRgb backColour) : QWidget(parent), surface_(backColour)
{
    // paintEvent fills every pixel itself, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawnControl::Refresh()
{
    update();
}

void DrawnControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(surface_.BackColour()));
    painter.drawImage(QPoint(0, 0), surface_.Image());
}

void DrawnControl::ShapeFrom(const QImage& picture, QRgb maskColour)
{
    if (picture.isNull())
        clearMask();
    else
        setMask(Surface::ShapeOf(picture, maskColour));
}

bool DrawnControl::SyncCanvasSize()
{
    if (surface_.Image().size() == size())
        return false;
    surface_.Resize(size());
    return true;
}
