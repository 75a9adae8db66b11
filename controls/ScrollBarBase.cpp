/*
 * Stores the scroll bars' shared properties. Each setter keeps its field and reports the change
 * under the property's stored name. The back colour and the maximum also notify the bar, through
 * ResizeRoutine and ValueMaxChanged. ReadProperties and WriteProperties use the same names and
 * defaults as the header's field initialisers. Resizing rebuilds the canvas at the widget's size
 * and then lets the bar lay itself out again.
 */
#include "controls/ScrollBarBase.h"

#include "controls/ControlColour.h"

ScrollBarBase::ScrollBarBase(QWidget* parent) : DrawnControl(parent, qRgb(255, 255, 255))
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The palette starts from the initial back colour, 0xFFFFFF.
    TakeShades();
}

void ScrollBarBase::SetBackColor(uint32_t colour)
{
    backColor_ = colour;
    // The canvas takes the resolved colour before ResizeRoutine runs, so the redraw already uses
    // it.
    Canvas().SetBackColour(ControlColour::Resolve(colour));
    MarkChanged(QStringLiteral("BackColor"));
    ResizeRoutine();
}

void ScrollBarBase::SetValueMax(int32_t value)
{
    valueMax_ = value;
    // The field is stored first, so the hook sees the new maximum; the default hook does nothing.
    ValueMaxChanged();
    MarkChanged(QStringLiteral("ValueMax"));
}

void ScrollBarBase::SetEnabled(bool enabled)
{
    setEnabled(enabled);
    MarkChanged(QStringLiteral("Enabled"));
}

void ScrollBarBase::SetValueMin(int32_t value)
{
    valueMin_ = value;
    MarkChanged(QStringLiteral("ValueMin"));
}

void ScrollBarBase::SetValueLargeChange(int32_t value)
{
    largeChange_ = value;
    MarkChanged(QStringLiteral("ValueLargeChange"));
}

void ScrollBarBase::SetValueSmallChange(int32_t value)
{
    smallChange_ = value;
    MarkChanged(QStringLiteral("ValueSmallChange"));
}

void ScrollBarBase::Refresh()
{
    ResizeRoutine();
    // The layout is redone before the repaint, so the repaint shows the current thumb place and
    // size.
    DrawnControl::Refresh();
}

void ScrollBarBase::ReadProperties(const PropertyBag& bag)
{
    backColor_ = bag.Read(QStringLiteral("BackColor"), 0xFFFFFFu).toUInt();
    Canvas().SetBackColour(ControlColour::Resolve(backColor_));
    valueMax_ = bag.Read(QStringLiteral("ValueMax"), 100).toInt();
    m_Value = bag.Read(QStringLiteral("Value"), 0).toInt();  // as stored: no limits, no event
    setEnabled(bag.Read(QStringLiteral("Enabled"), true).toBool());
    // At this point valueMin_ and both change sizes still hold their earlier values, because they
    // are read after it.
    ReadMoreProperties(bag);
    valueMin_ = bag.Read(QStringLiteral("ValueMin"), 0).toInt();
    largeChange_ = bag.Read(QStringLiteral("ValueLargeChange"), 5).toInt();
    smallChange_ = bag.Read(QStringLiteral("ValueSmallChange"), 1).toInt();
}

void ScrollBarBase::WriteProperties(PropertyBag& bag) const
{
    // Each name and default here matches ReadProperties, so a written property reads back as it
    // was.
    bag.Write(QStringLiteral("BackColor"), backColor_, 0xFFFFFFu);
    bag.Write(QStringLiteral("ValueMax"), valueMax_, 100);
    bag.Write(QStringLiteral("Value"), m_Value, 0);
    bag.Write(QStringLiteral("Enabled"), isEnabled(), true);
    bag.Write(QStringLiteral("ValueMin"), valueMin_, 0);
    bag.Write(QStringLiteral("ValueLargeChange"), largeChange_, 5);
    bag.Write(QStringLiteral("ValueSmallChange"), smallChange_, 1);
}

void ScrollBarBase::resizeEvent(QResizeEvent*)
{
    // The canvas takes the new size before the bar lays itself out on it.
    Canvas().Resize(size());
    ResizeRoutine();
}
