/*
 * Shows a figure too wide for its box by its start and a cut mark, where the control would
 * otherwise lose its ends unseen. FittedFigure does the cutting for both controls. FigureBox
 * leaves drawing to QLineEdit unless it is unfocused, in normal echo mode and its text is too
 * wide; then it paints the frame and the fitted text itself, on the line that TextLine works out.
 * FigureLabel does the same against its contents less its margin, and offers the whole text as a
 * tool tip while it is cut.
 */
#include "controls/FigureBox.h"

#include "controls/DrawingSurface.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

namespace {
// The text box keeps its text this far inside its contents, across and down.
constexpr int HorizontalMargin = 2;
constexpr int VerticalMargin = 1;
}  // namespace

QString FittedFigure(const QString& figure, const QFontMetrics& metrics, int room)
{
    // Text that fits is returned untouched; otherwise the mark's own width is taken from the room
    // first, so the kept start and the mark fit together.
    if (metrics.horizontalAdvance(figure) <= room)
        return figure;
    const int startRoom = room - metrics.horizontalAdvance(FigureCutMark);
    return CutToWidth(figure, startRoom, [&metrics](const QString& start) { return metrics.horizontalAdvance(start); }) +
           FigureCutMark;
}

FigureBox::FigureBox(QWidget* parent) : QLineEdit(parent) {}

QRect FigureBox::Contents() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    // The style's contents rectangle less any text margins set on the box, which is the area the
    // line edit itself draws its text in.
    return style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
}

QRect FigureBox::TextLine() const
{
    const QRect contents = Contents();
    const QFontMetrics metrics = fontMetrics();
    // Centred by default: contents 20 high with a font 15 high put the top 3 below the contents'
    // top, the +1 giving the odd pixel to the space above.
    int top = contents.y() + (contents.height() - metrics.height() + 1) / 2;
    if (alignment() & Qt::AlignTop)
        top = contents.y() + VerticalMargin;
    else if (alignment() & Qt::AlignBottom)
        top = contents.bottom() + 1 - metrics.height() - VerticalMargin;
    return {contents.x() + HorizontalMargin, top, contents.width() - 2 * HorizontalMargin, metrics.height()};
}

bool FigureBox::DrawsItsOwnText() const
{
    // With focus the line edit's own drawing stays, so the full text is edited and scrolled as
    // usual; a password or hidden echo is never cut.
    return !hasFocus() && echoMode() == Normal && fontMetrics().horizontalAdvance(text()) > TextLine().width();
}

QString FigureBox::ShownText() const
{
    return DrawsItsOwnText() ? FittedFigure(text(), fontMetrics(), TextLine().width()) : text();
}

void FigureBox::paintEvent(QPaintEvent* event)
{
    if (!DrawsItsOwnText()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    // Clipped as the text box clips its own text: a font taller than the box loses its top and
    // foot, never draws over the frame.
    painter.setClipRect(Contents());
    const QRect line = TextLine();
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    // AlignTop, because TextLine has already placed the line vertically; only the horizontal part
    // of the box's alignment is kept.
    painter.drawText(line, static_cast<int>((alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop), ShownText());
}

FigureLabel::FigureLabel(QWidget* parent) : QLabel(parent) {}

bool FigureLabel::Cut() const
{
    const QRect room = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    return fontMetrics().horizontalAdvance(text()) > room.width();
}

QString FigureLabel::ShownText() const
{
    const QRect room = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    return Cut() ? FittedFigure(text(), fontMetrics(), room.width()) : text();
}

// Empty while the text fits, which event turns into hiding any tip already shown.
QString FigureLabel::ToolTipText() const { return Cut() ? text() : QString(); }

bool FigureLabel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const QString tip = ToolTipText();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
        // The event is taken in both cases, so QLabel's own tool tip is not shown as well.
        return true;
    }
    return QLabel::event(event);
}

// A centred figure too wide for the label would lose both its ends with no mark; cut, it is
// drawn from its start, whatever the label's own alignment.
void FigureLabel::paintEvent(QPaintEvent* event)
{
    if (!Cut()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect room = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.drawText(room, static_cast<int>(Qt::AlignLeft | (alignment() & Qt::AlignVertical_Mask)), ShownText());
}
