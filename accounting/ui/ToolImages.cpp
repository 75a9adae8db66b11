/*
 * Draws the journal window's small pictures in code, at any square size, so no image files are
 * read. Picture makes a transparent square pixmap with antialiasing and passes it to DrawPicture,
 * which chooses the drawing by the picture kind. Each shape is placed in fractions of the side s,
 * so a picture scales with the size asked for. Tone gives most shapes a grey, slightly darker
 * pressed look, while some kinds pick their own colours for it. Page and Arrow are shapes shared
 * by several kinds.
 */
#include "accounting/ui/ToolImages.h"
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

// Unpressed colours pass through unchanged; pressed ones keep only their grey level and are
// darkened by the factor 115, so white becomes grey 255 and then about 222.
QColor Tone(const QColor& c, bool pressed)
{
    if (!pressed) return c;
    const int g = qGray(c.rgb());
    return QColor(g, g, g).darker(115);
}

void Page(QPainter& p, const QRectF& r, const QColor& fill)
{
    QPolygonF sheet;
    const double fold = r.width() * 0.3;
    sheet << r.topLeft() << QPointF(r.right() - fold, r.top()) << QPointF(r.right(), r.top() + fold) << r.bottomRight()
          << r.bottomLeft();
    p.setBrush(fill);
    p.drawPolygon(sheet);
}

// The up triangle has its point at 0.15s and its base at 0.65s; the down one mirrors it, with its
// point at 0.85s and its base at 0.35s.
void Arrow(QPainter& p, double s, bool up, const QColor& c)
{
    QPolygonF tri;
    if (up) tri << QPointF(s * 0.5, s * 0.15) << QPointF(s * 0.85, s * 0.65) << QPointF(s * 0.15, s * 0.65);
    else tri << QPointF(s * 0.5, s * 0.85) << QPointF(s * 0.85, s * 0.35) << QPointF(s * 0.15, s * 0.35);
    p.setBrush(c);
    p.drawPolygon(tri);
}

void DrawPicture(QPainter& p, ToolPicture picture, double s, bool pressed)
{
    // The ink pen outlines every shape unless a kind sets its own pen; its width is s/24 but never
    // below one pixel, so a 48-pixel picture gets 2-pixel lines.
    const QColor ink = Tone(QColor(40, 60, 90), pressed);
    p.setPen(QPen(ink, std::max(1.0, s / 24)));
    switch (picture) {
    case ToolPicture::NewProject:
        // A page with a yellow spot near its fold.
        Page(p, QRectF(s * 0.2, s * 0.1, s * 0.6, s * 0.8), Tone(Qt::white, pressed));
        p.setBrush(Tone(QColor(255, 200, 0), pressed));
        p.drawEllipse(QPointF(s * 0.72, s * 0.25), s * 0.12, s * 0.12);
        break;
    case ToolPicture::Open:
        p.setBrush(Tone(QColor(240, 200, 90), pressed));
        p.drawRect(QRectF(s * 0.1, s * 0.3, s * 0.8, s * 0.55));
        p.setBrush(Tone(QColor(250, 220, 130), pressed));
        p.drawPolygon(QPolygonF() << QPointF(s * 0.2, s * 0.45) << QPointF(s * 0.95, s * 0.45)
                                  << QPointF(s * 0.85, s * 0.85) << QPointF(s * 0.1, s * 0.85));
        break;
    case ToolPicture::Save:
        p.setBrush(Tone(QColor(60, 100, 180), pressed));
        p.drawRect(QRectF(s * 0.15, s * 0.15, s * 0.7, s * 0.7));
        p.setBrush(Tone(Qt::white, pressed));
        p.drawRect(QRectF(s * 0.3, s * 0.15, s * 0.4, s * 0.25));
        p.drawRect(QRectF(s * 0.25, s * 0.55, s * 0.5, s * 0.3));
        break;
    case ToolPicture::Print:
        p.setBrush(Tone(Qt::white, pressed));
        p.drawRect(QRectF(s * 0.28, s * 0.1, s * 0.44, s * 0.35));
        p.setBrush(Tone(QColor(150, 150, 160), pressed));
        p.drawRoundedRect(QRectF(s * 0.1, s * 0.4, s * 0.8, s * 0.32), s * 0.05, s * 0.05);
        p.setBrush(Tone(Qt::white, pressed));
        p.drawRect(QRectF(s * 0.28, s * 0.62, s * 0.44, s * 0.28));
        break;
    case ToolPicture::Copy:
        Page(p, QRectF(s * 0.12, s * 0.1, s * 0.5, s * 0.62), Tone(Qt::white, pressed));
        Page(p, QRectF(s * 0.38, s * 0.28, s * 0.5, s * 0.62), Tone(Qt::white, pressed));
        break;
    case ToolPicture::Paste:
        p.setBrush(Tone(QColor(190, 140, 80), pressed));
        p.drawRoundedRect(QRectF(s * 0.15, s * 0.15, s * 0.6, s * 0.75), s * 0.05, s * 0.05);
        Page(p, QRectF(s * 0.4, s * 0.35, s * 0.45, s * 0.55), Tone(Qt::white, pressed));
        break;
    case ToolPicture::Delete:
        // Only the red cross is drawn, with a round-capped pen one eighth of the side wide.
        p.setPen(QPen(Tone(QColor(200, 30, 30), pressed), s / 8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(s * 0.25, s * 0.25), QPointF(s * 0.75, s * 0.75));
        p.drawLine(QPointF(s * 0.75, s * 0.25), QPointF(s * 0.25, s * 0.75));
        break;
    case ToolPicture::HelpOff:
    case ToolPicture::HelpOn: {
        const bool on = picture == ToolPicture::HelpOn;
        // The lit help image keeps its yellow when pressed; only the unlit one takes the grey
        // look.
        p.setBrush(on ? QColor(255, 220, 60) : Tone(QColor(80, 130, 220), pressed));
        p.drawEllipse(QRectF(s * 0.1, s * 0.1, s * 0.8, s * 0.8));
        // The question mark is 60% of the side high and centred in the whole square.
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(static_cast<int>(s * 0.6));
        f.setBold(true);
        p.setFont(f);
        p.setPen(on ? QColor(40, 40, 40) : QColor(Qt::white));
        p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case ToolPicture::PageUp:
    case ToolPicture::PageDown:
        // Page images skip Tone: here pressed means hover, a pale yellow face with an orange arrow
        // instead of grey with green.
        p.setBrush(pressed ? QColor(255, 230, 150) : QColor(230, 230, 230));
        p.drawRoundedRect(QRectF(s * 0.05, s * 0.05, s * 0.9, s * 0.9), s * 0.15, s * 0.15);
        Arrow(p, s, picture == ToolPicture::PageUp, pressed ? QColor(200, 90, 0) : QColor(7, 120, 1));
        break;
    case ToolPicture::Calculator:
        p.setBrush(Tone(QColor(70, 70, 80), pressed));
        p.drawRoundedRect(QRectF(s * 0.18, s * 0.05, s * 0.64, s * 0.9), s * 0.06, s * 0.06);
        p.setBrush(Tone(QColor(180, 230, 180), pressed));
        p.drawRect(QRectF(s * 0.26, s * 0.12, s * 0.48, s * 0.18));
        p.setBrush(Tone(QColor(230, 230, 230), pressed));
        // Nine keys in a 3 by 3 grid, each 0.12s square and 0.16s apart across, so the last column
        // ends at 0.71s.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                p.drawRect(QRectF(s * (0.27 + c * 0.16), s * (0.4 + r * 0.17), s * 0.12, s * 0.12));
        break;
    case ToolPicture::MarkOpen:
    case ToolPicture::MarkReconciled:
    case ToolPicture::MarkExcluded:
        // The marks ignore pressed; an open mark is the empty white box alone.
        p.setBrush(Qt::white);
        p.drawRect(QRectF(s * 0.15, s * 0.15, s * 0.7, s * 0.7));
        if (picture == ToolPicture::MarkReconciled) {
            p.setPen(QPen(QColor(0, 150, 0), s / 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF() << QPointF(s * 0.28, s * 0.5) << QPointF(s * 0.45, s * 0.68)
                                       << QPointF(s * 0.75, s * 0.3));
        } else if (picture == ToolPicture::MarkExcluded) {
            p.setPen(QPen(QColor(220, 0, 0), s / 9, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(s * 0.3, s * 0.3), QPointF(s * 0.7, s * 0.7));
            p.drawLine(QPointF(s * 0.7, s * 0.3), QPointF(s * 0.3, s * 0.7));
        }
        break;
    case ToolPicture::CompoundDebit:
    case ToolPicture::CompoundCredit: {
        // Debit is green and credit red, each with a white plus over the disc.
        const QColor c = picture == ToolPicture::CompoundDebit ? QColor(7, 150, 1) : QColor(200, 30, 30);
        p.setBrush(Tone(c, pressed));
        p.drawEllipse(QRectF(s * 0.2, s * 0.2, s * 0.6, s * 0.6));
        p.setPen(QPen(Qt::white, s / 9));
        p.drawLine(QPointF(s * 0.5, s * 0.32), QPointF(s * 0.5, s * 0.68));
        p.drawLine(QPointF(s * 0.32, s * 0.5), QPointF(s * 0.68, s * 0.5));
        break;
    }
    case ToolPicture::SumCompound: {
        p.setBrush(Tone(QColor(255, 240, 200), pressed));
        p.drawRoundedRect(QRectF(s * 0.1, s * 0.1, s * 0.8, s * 0.8), s * 0.1, s * 0.1);
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(static_cast<int>(s * 0.6));
        f.setBold(true);
        p.setFont(f);
        // The letter is drawn in the ink pen, since this kind sets no pen of its own.
        p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, QString(QChar(0x03A3)));
        break;
    }
    case ToolPicture::ExtraNotes:
        Page(p, QRectF(s * 0.2, s * 0.1, s * 0.6, s * 0.8), Tone(QColor(255, 255, 192), pressed));
        // Three ruled lines at 0.4, 0.55 and 0.7 of the side.
        for (int k = 0; k < 3; ++k) p.drawLine(QPointF(s * 0.3, s * (0.4 + k * 0.15)), QPointF(s * 0.7, s * (0.4 + k * 0.15)));
        break;
    }
}

}  // namespace

QPixmap ToolImages::Picture(ToolPicture picture, int sizePixels, bool pressed)
{
    QPixmap pixmap(sizePixels, sizePixels);
    // The transparent fill lets the button show around the drawn shapes.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The pixel size becomes the side s as a double, so fractions of it keep their precision.
    DrawPicture(p, picture, sizePixels, pressed);
    return pixmap;
}
