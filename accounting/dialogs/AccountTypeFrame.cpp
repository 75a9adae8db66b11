/*
 * Draws one clickable account-type tile and switches it between a plain and a chosen look.
 * ShowPlain and ShowChosen only set the fill, border and bold flag and call update, so paintEvent
 * is the one place those values are read. A left-button release inside the tile emits Clicked.
 */
#include "accounting/dialogs/AccountTypeFrame.h"

#include "common/Colour.h"

#include <QMouseEvent>
#include <QPainter>

AccountTypeFrame::AccountTypeFrame(const QString& caption, const QColor& textColour, QWidget* parent)
    : QWidget(parent), caption_(caption), text_(textColour)
{
    setCursor(Qt::PointingHandCursor);
    // The constructor calls ShowPlain so that fill_ and border_ hold real colours before the first
    // paint.
    ShowPlain();
}

void AccountTypeFrame::ShowPlain()
{
    fill_ = Qt::white;
    border_ = ColourFromBgr(0xA0A0A0);
    bold_ = false;
    update();
}

void AccountTypeFrame::ShowChosen()
{
    fill_ = ColourFromBgr(0xC0E0FF);
    border_ = ColourFromBgr(0x80FF);
    bold_ = true;
    update();
}

void AccountTypeFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(border_, 1.5));
    painter.setBrush(fill_);
    // The box is inset by one pixel on each side so that the 1.5-wide pen is not clipped at the
    // widget's edge.
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.drawRoundedRect(box, 6, 6);
    QFont f = font();
    f.setBold(bold_);
    painter.setFont(f);
    painter.setPen(text_);
    painter.drawText(box, Qt::AlignCenter, caption_);
}

void AccountTypeFrame::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that is dragged off the tile and released outside it does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
}
