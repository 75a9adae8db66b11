/*
 * Draws the browser's small pictures in code with QPainter. Picture makes a white image of the
 * asked size and scales the painter so the 32 x 20 grid fills it. It then hands the painter to one
 * helper per index, where several indices share a helper in another colour. Index 0 and any index
 * outside 1 to 8 get the grey drive box.
 */
#include "controls/DriveControlIcons.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Every picture is drawn on a 32 x 20 grid and scaled to the size asked for.
constexpr double GridWidth = 32;
constexpr double GridHeight = 20;

// A rounded drive body with a small green lamp at its lower right; the face colour alone tells a
// removable drive (4) from the grey default.
void DriveBox(QPainter& p, const QColor& face)
{
    p.setPen(QColor(64, 64, 64));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(3, 6, 22, 10), 2, 2);
    p.setBrush(QColor(0, 170, 0));
    p.drawRect(QRectF(19, 12, 3, 2));
}

void Folder(QPainter& p)
{
    p.setPen(QColor(150, 110, 0));
    p.setBrush(QColor(255, 214, 90));
    p.drawRect(QRectF(3, 3, 9, 3));
    p.drawRect(QRectF(3, 5, 22, 13));
}

// A sheet with its top right corner cut off and lines at y 7, 10 and 13; only the line colour
// tells a file, a spreadsheet and a project apart.
void Page(QPainter& p, const QColor& band)
{
    p.setPen(QColor(90, 90, 90));
    p.setBrush(Qt::white);
    QPainterPath sheet;
    sheet.moveTo(7, 1);
    sheet.lineTo(18, 1);
    sheet.lineTo(22, 5);
    sheet.lineTo(22, 19);
    sheet.lineTo(7, 19);
    sheet.closeSubpath();
    p.drawPath(sheet);
    p.setPen(band);
    for (int y = 7; y <= 15; y += 3)
        p.drawLine(QPointF(10, y), QPointF(19, y));
}

void Cd(QPainter& p)
{
    p.setPen(QColor(90, 90, 90));
    p.setBrush(QColor(200, 220, 240));
    p.drawEllipse(QPointF(14, 10), 8, 8);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(14, 10), 2, 2);
}

void Floppy(QPainter& p)
{
    p.setPen(QColor(40, 40, 40));
    p.setBrush(QColor(60, 60, 140));
    p.drawRect(QRectF(6, 1, 16, 18));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(10, 1, 8, 6));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 11, 10, 7));
}

void Profile(QPainter& p)
{
    p.setPen(QColor(60, 60, 60));
    p.setBrush(QColor(240, 200, 160));
    p.drawEllipse(QPointF(14, 6), 4, 4);
    p.setBrush(QColor(70, 120, 200));
    p.drawRoundedRect(QRectF(7, 11, 14, 8), 3, 3);
}

}  // namespace

namespace DriveIcons {

QImage Picture(int index, QSize size)
{
    // RGB32 has no alpha, so the white fill is the ground that every picture is drawn on.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A 64 x 40 image gives a scale of 2 both ways; a size of another aspect stretches the
    // picture.
    p.scale(size.width() / GridWidth, size.height() / GridHeight);
    switch (index) {
    case 1: Folder(p); break;
    case 2: Cd(p); break;
    case 3: Floppy(p); break;
    case 4: DriveBox(p, QColor(230, 200, 120)); break;
    case 5: Page(p, QColor(160, 160, 160)); break;
    case 6: Profile(p); break;
    case 7: Page(p, QColor(0, 140, 60)); break;
    case 8: Page(p, QColor(30, 80, 200)); break;
    default: DriveBox(p, QColor(200, 200, 200)); break;
    }
    return image;
}

}  // namespace DriveIcons
