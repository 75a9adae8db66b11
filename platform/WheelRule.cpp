#include "platform/WheelRule.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QScrollBar>
#include <QVariant>
#include <QWheelEvent>

namespace {

constexpr const char* ScrollBarOfPage = "wheelRuleScrollBar";
constexpr const char* BoxesKeepTheirRule = "wheelRuleSheet";
constexpr const char* ChoosesValue = "wheelRuleValueBox";

// From `widget` up to its window, itself included.
template <typename Test>
QWidget* NearestWithin(QWidget* widget, Test test)
{
    for (QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (test(w))
            return w;
    return nullptr;
}

QWidget* ScrollBarOf(const QWidget* page)
{
    return page->property(ScrollBarOfPage).value<QPointer<QWidget>>().data();
}

bool IsValueBox(const QWidget* w)
{
    if (w->property(ChoosesValue).toBool())
        return true;
    // A scroll bar moves a view and chooses nothing; the other sliders choose a value.
    if (qobject_cast<const QScrollBar*>(w))
        return false;
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractSlider*>(w);
}

// A widget strictly between `widget` (itself included) and `page` that scrolls by the wheel
// itself: a scroll area, such as a note editor shown over a sheet.
bool ScrollsItself(QWidget* widget, const QWidget* page)
{
    for (QWidget* w = widget; w && w != page; w = w->parentWidget())
        if (qobject_cast<QAbstractScrollArea*>(w))
            return true;
    return false;
}

bool HoldsFocus(const QWidget* box)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == box || box->isAncestorOf(focus));
}

// The page that scrolls what lies under `widget`, strictly above it: a marked page's scroll bar
// or one of the toolkit's scroll areas.
QWidget* ScrolledPageAbove(QWidget* widget)
{
    if (widget->isWindow())
        return nullptr;
    QWidget* page = NearestWithin(widget->parentWidget(), [](QWidget* w) {
        return ScrollBarOf(w) || qobject_cast<QAbstractScrollArea*>(w);
    });
    if (!page)
        return nullptr;
    if (QWidget* bar = ScrollBarOf(page))
        return bar;
    // A scroll area scrolls by the turns its viewport takes.
    return static_cast<QAbstractScrollArea*>(page)->viewport();
}

void SendOn(QWidget* target, QWheelEvent& wheel)
{
    QWheelEvent moved(target->mapFromGlobal(wheel.globalPosition()), wheel.globalPosition(), wheel.pixelDelta(),
                      wheel.angleDelta(), wheel.buttons(), wheel.modifiers(), wheel.phase(), wheel.inverted(),
                      wheel.source(), wheel.pointingDevice());
    moved.setTimestamp(wheel.timestamp());
    QCoreApplication::sendEvent(target, &moved);
    wheel.setAccepted(moved.isAccepted());
}

}  // namespace

namespace WheelRule {

void MarkScrolledPage(QWidget& page, QWidget& scrollBar)
{
    page.setProperty(ScrollBarOfPage, QVariant::fromValue(QPointer<QWidget>(&scrollBar)));
}

void MarkScrolledSheet(QWidget& sheet, QWidget& scrollBar)
{
    MarkScrolledPage(sheet, scrollBar);
    sheet.setProperty(BoxesKeepTheirRule, true);
}

void MarkValueBox(QWidget& box)
{
    box.setProperty(ChoosesValue, true);
}

bool Redirects(QObject* receiver, QEvent* event)
{
    if (!event || event->type() != QEvent::Wheel || !receiver || !receiver->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(receiver);
    // While a pop-up list is open the toolkit drops the wheel over every other window.
    if (const QWidget* popup = QApplication::activePopupWidget(); popup && widget->window() != popup)
        return false;
    auto& wheel = static_cast<QWheelEvent&>(*event);
    QWidget* page = NearestWithin(widget, ScrollBarOf);
    QWidget* bar = page ? ScrollBarOf(page) : nullptr;
    if (bar && (widget == bar || bar->isAncestorOf(widget)))
        return false;
    const bool sheet = page && page->property(BoxesKeepTheirRule).toBool();
    if (page && !sheet) {
        SendOn(bar, wheel);
        return true;
    }
    if (QWidget* box = NearestWithin(widget, IsValueBox)) {
        if (HoldsFocus(box))
            return false;
        if (QWidget* above = ScrolledPageAbove(box))
            SendOn(above, wheel);
        return true;
    }
    if (!sheet || ScrollsItself(widget, page))
        return false;
    SendOn(bar, wheel);
    return true;
}

}  // namespace WheelRule
