/*
 * Paints the statement windows' toolbar pictures. Index 0 reuses the report print picture, 1 draws
 * mail, 2 draws copy, and any other index draws export. Every shape is placed in fractions of the
 * side s, so a picture scales with its pixel size. The pressed variant turns each colour into a
 * darker grey through Tone.
 */
#include "accounting/statements/windows/StatementPictures.h"

#include "accounting/ledgers/windows/ReportToolBar.h"
#include <QPainter>
#include <QPolygonF>

namespace {
QColor Tone(const QColor& colour, bool pressed)
{
    if (!pressed)
        return colour;
    // qGray gives the colour's grey level, and darker(115) divides its brightness by 1.15, so a
    // grey of 200 becomes about 174.
    const int g = qGray(colour.rgb());
    return QColor(g, g, g).darker(115);
}

void Mail(QPainter& p, double s, bool pressed)
{
    p.setBrush(Tone(QColor(250, 245, 225), pressed));
    p.drawRect(QRectF(s * 0.12, s * 0.26, s * 0.76, s * 0.5));
    QPolygonF flap;
    // The flap runs from both top corners down to the envelope's middle.
    flap << QPointF(s * 0.12, s * 0.26) << QPointF(s * 0.5, s * 0.55) << QPointF(s * 0.88, s * 0.26);
    p.drawPolyline(flap);
}

void Copy(QPainter& p, double s, bool pressed)
{
    p.setBrush(Tone(QColor(220, 230, 245), pressed));
    p.drawRect(QRectF(s * 0.14, s * 0.12, s * 0.46, s * 0.56));
    p.setBrush(Tone(Qt::white, pressed));
    // The front sheet is drawn second, so it covers part of the back sheet.
    p.drawRect(QRectF(s * 0.4, s * 0.32, s * 0.46, s * 0.56));
    for (double y : {0.46, 0.58, 0.7})
        p.drawLine(QPointF(s * 0.48, s * y), QPointF(s * 0.78, s * y));
}

void Export(QPainter& p, double s, bool pressed)
{
    p.setBrush(Tone(QColor(120, 170, 110), pressed));
    p.drawRect(QRectF(s * 0.16, s * 0.5, s * 0.68, s * 0.36));
    p.setBrush(Tone(QColor(240, 180, 60), pressed));
    QPolygonF arrow;
    arrow << QPointF(s * 0.42, s * 0.12) << QPointF(s * 0.58, s * 0.12) << QPointF(s * 0.58, s * 0.36)
          << QPointF(s * 0.72, s * 0.36) << QPointF(s * 0.5, s * 0.6) << QPointF(s * 0.28, s * 0.36)
          << QPointF(s * 0.42, s * 0.36);
    p.drawPolygon(arrow);
}
}  // namespace

namespace StatementPictures {

QPixmap Tool(int i, int sizePixels, bool pressed)
{
    if (i == 0)
        return ReportPictures::Print(sizePixels, pressed);
    QPixmap picture(sizePixels, sizePixels);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = sizePixels;
    // The pen is s/24 wide but never under one pixel: a 24-pixel picture gets 1, a 48-pixel
    // picture gets 2.
    p.setPen(QPen(Tone(QColor(40, 60, 90), pressed), std::max(1.0, s / 24)));
    if (i == 1)
        Mail(p, s, pressed);
    else if (i == 2)
        Copy(p, s, pressed);
    else
        Export(p, s, pressed);
    return picture;
}

}  // namespace StatementPictures
