/*
 * Draws the running-balance window's tool pictures as square, transparent pixmaps scaled to their
 * size in pixels. Each function opens a Canvas, draws outlines and fills at fractions of the size,
 * and returns Done's pixmap. The pressed face of the mail, copy and export pictures passes every
 * colour through Tone, turning it grey and slightly darker. The reverse picture instead switches
 * its ink to red when pressed.
 */
#include "accounting/ledgers/windows/RunningBalancePictures.h"

#include <QPainter>
#include <QPolygonF>

namespace {
// Takes the colour's grey level and darkens it by 115%; white, for example, becomes a grey of
// about 222.
QColor Tone(const QColor& colour, bool grey)
{
    if (!grey)
        return colour;
    const int g = qGray(colour.rgb());
    return QColor(g, g, g).darker(115);
}

// The picture is declared before the painter, so it exists when the constructor begins painting on
// it. Done ends the painter before the pixmap is handed out.
struct Canvas {
    explicit Canvas(int size) : picture(size, size), s(size)
    {
        picture.fill(Qt::transparent);
        painter.begin(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
    }
    QPixmap Done()
    {
        painter.end();
        return picture;
    }
    QPixmap picture;
    QPainter painter;
    double s;
};
}  // namespace

namespace RunningBalancePictures {

QPixmap Mail(int size, bool pressed)
{
    Canvas c(size);
    const double s = c.s;
    // The pen is a twentieth of the size but at least one pixel; for example, 32 pixels gives 1.6.
    c.painter.setPen(QPen(Tone(QColor(40, 60, 90), pressed), std::max(1.0, s / 20)));
    c.painter.setBrush(Tone(QColor(250, 235, 160), pressed));
    c.painter.drawRect(QRectF(s * 0.12, s * 0.25, s * 0.76, s * 0.5));
    // The envelope flap runs from the two top corners to a point 55% down the middle.
    c.painter.drawPolyline(QPolygonF{QPointF(s * 0.12, s * 0.25), QPointF(s * 0.5, s * 0.55), QPointF(s * 0.88, s * 0.25)});
    return c.Done();
}

QPixmap Copy(int size, bool pressed)
{
    Canvas c(size);
    const double s = c.s;
    c.painter.setPen(QPen(Tone(QColor(40, 60, 90), pressed), std::max(1.0, s / 20)));
    c.painter.setBrush(Tone(QColor(210, 225, 245), pressed));
    c.painter.drawRect(QRectF(s * 0.15, s * 0.12, s * 0.45, s * 0.55));
    c.painter.setBrush(Tone(Qt::white, pressed));
    c.painter.drawRect(QRectF(s * 0.4, s * 0.33, s * 0.45, s * 0.55));
    // Three text lines on the front sheet, which lies over the back one.
    for (double y : {0.48, 0.6, 0.72})
        c.painter.drawLine(QPointF(s * 0.48, s * y), QPointF(s * 0.77, s * y));
    return c.Done();
}

QPixmap Export(int size, bool pressed)
{
    Canvas c(size);
    const double s = c.s;
    c.painter.setPen(QPen(Tone(QColor(40, 60, 90), pressed), std::max(1.0, s / 20)));
    c.painter.setBrush(Tone(QColor(120, 190, 120), pressed));
    c.painter.drawRect(QRectF(s * 0.15, s * 0.15, s * 0.5, s * 0.7));
    c.painter.setBrush(Tone(QColor(30, 120, 40), pressed));
    // A seven-point arrow: the shaft from 0.5 to 0.7 of the width, with the head reaching to 0.92.
    c.painter.drawPolygon(QPolygonF{QPointF(s * 0.5, s * 0.4), QPointF(s * 0.7, s * 0.4), QPointF(s * 0.7, s * 0.28),
                                    QPointF(s * 0.92, s * 0.5), QPointF(s * 0.7, s * 0.72), QPointF(s * 0.7, s * 0.6),
                                    QPointF(s * 0.5, s * 0.6)});
    return c.Done();
}

QPixmap Reverse(int size, bool pressed)
{
    Canvas c(size);
    const double s = c.s;
    const QColor ink = pressed ? QColor(200, 60, 40) : QColor(40, 60, 90);
    // The pen is heavier than the other pictures' pens, a twelfth of the size: 32 pixels gives
    // about 2.7.
    c.painter.setPen(QPen(ink, std::max(1.0, s / 12)));
    c.painter.drawLine(QPointF(s * 0.35, s * 0.2), QPointF(s * 0.35, s * 0.8));
    c.painter.drawLine(QPointF(s * 0.65, s * 0.2), QPointF(s * 0.65, s * 0.8));
    c.painter.setBrush(ink);
    // The up-arrow head tops the left shaft; the next polygon puts the down-arrow head under the
    // right shaft.
    c.painter.drawPolygon(QPolygonF{QPointF(s * 0.35, s * 0.12), QPointF(s * 0.22, s * 0.32), QPointF(s * 0.48, s * 0.32)});
    c.painter.drawPolygon(QPolygonF{QPointF(s * 0.65, s * 0.88), QPointF(s * 0.52, s * 0.68), QPointF(s * 0.78, s * 0.68)});
    return c.Done();
}

}  // namespace RunningBalancePictures
