#include "controls/HoldingSize.h"
#include "controls/CalanderForm.h"
#include "controls/ScrollBarBase.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLayout>
#include <QResizeEvent>
#include <QWidget>
#include <vector>

namespace HoldingSize {
namespace {

// A list box, spin box, date box and the like show their own line or buttons as children; the
// control is the whole, whose parts it places itself.
bool DrawsItsParts(const QWidget& widget)
{
    return qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget) ||
           qobject_cast<const CalanderForm*>(&widget);
}

bool InsideComposite(const QWidget& widget, const QWidget& window)
{
    for (const QWidget* holder = widget.parentWidget(); holder && holder != &window; holder = holder->parentWidget())
        if (DrawsItsParts(*holder)) return true;
    return false;
}

bool IsControl(const QWidget& widget, const QWidget& window)
{
    if (widget.isWindow() || !widget.isVisibleTo(&window) || InsideComposite(widget, window)) return false;
    if (DrawsItsParts(widget)) return true;
    for (const QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && child->isVisibleTo(&window)) return false;
    return true;
}

// A scroll bar shorter than its arrows and thumb draws them over each other: it is cut too.
bool TooShortToDraw(const QWidget& widget)
{
    if (!qobject_cast<const ScrollBarBase*>(&widget) && !qobject_cast<const QAbstractSlider*>(&widget)) return false;
    const QSize least = widget.minimumSizeHint();
    return widget.width() < least.width() || widget.height() < least.height();
}

bool WhollyInside(const QWidget& widget, const QWidget& window)
{
    const QRect place(widget.mapTo(&window, QPoint(0, 0)), widget.size());
    for (const QWidget* holder = widget.parentWidget(); holder; holder = holder->parentWidget()) {
        if (!QRect(holder->mapTo(&window, QPoint(0, 0)), holder->size()).contains(place)) return false;
        if (holder == &window) break;
    }
    return true;
}

// A hidden window's children learn of a new size only when the window shows; its resize rule is
// run here as showing would run it, every widget whose size changed told so, holders first.
void LayOutAt(QWidget& window, QSize size)
{
    window.resize(size);
    // Told even when the size is the one it had: the children may stand where a search left them.
    window.setAttribute(Qt::WA_PendingResizeEvent, true);
    for (int pass = 0; pass < 8; ++pass) {
        bool told = false;
        std::vector<QWidget*> widgets{&window};
        for (QWidget* child : window.findChildren<QWidget*>())
            if (!child->isWindow()) widgets.push_back(child);
        for (QWidget* widget : widgets) {
            if (!widget->testAttribute(Qt::WA_PendingResizeEvent)) continue;
            widget->setAttribute(Qt::WA_PendingResizeEvent, false);
            QResizeEvent event(widget->size(), QSize());
            QCoreApplication::sendEvent(widget, &event);
            told = true;
        }
        if (!told) break;
    }
}

void ActivateLayouts(QWidget& window)
{
    if (window.layout()) window.layout()->activate();
    for (QWidget* child : window.findChildren<QWidget*>())
        if (!child->isWindow() && child->layout()) child->layout()->activate();
}

// Laid out afresh from the present size each time: a resize rule that leaves a child as it stood
// below some size would otherwise show whatever an earlier, larger try left there.
bool HoldsAt(QWidget& window, QSize present, QSize size)
{
    LayOutAt(window, present);
    LayOutAt(window, size);
    return ControlsCut(window).empty();
}

// The smallest value in [1, largest] for which holds(value) is true, holds(largest) being true.
template <typename Holds>
int SmallestHolding(int largest, Holds holds)
{
    int low = 1, high = largest;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (holds(middle))
            high = middle;
        else
            low = middle + 1;
    }
    return high;
}

}  // namespace

std::vector<const QWidget*> ControlsCut(const QWidget& window)
{
    std::vector<const QWidget*> cut;
    for (const QWidget* widget : window.findChildren<QWidget*>())
        if (IsControl(*widget, window) && (!WhollyInside(*widget, window) || TooShortToDraw(*widget)))
            cut.push_back(widget);
    return cut;
}

QSize Smallest(QWidget& window)
{
    const QSize present = window.size();
    // Each size below is the window's own: no minimum of earlier searches bounds it.
    const QSize minimum = window.minimumSize();
    window.setMinimumSize(0, 0);
    ActivateLayouts(window);
    QSize smallest = present;
    if (HoldsAt(window, present, present)) {
        const int width = SmallestHolding(present.width(),
                                          [&](int w) { return HoldsAt(window, present, QSize(w, present.height())); });
        const int height =
            SmallestHolding(present.height(), [&](int h) { return HoldsAt(window, present, QSize(width, h)); });
        smallest = QSize(width, height);
    }
    window.setMinimumSize(minimum);
    LayOutAt(window, present);
    return smallest;
}

void KeepControlsInside(QWidget& window)
{
    window.setMinimumSize(Smallest(window).expandedTo(window.minimumSize()));
}

}  // namespace HoldingSize
