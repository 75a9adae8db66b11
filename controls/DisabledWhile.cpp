#include "controls/DisabledWhile.h"

#include <QHash>
#include <QObject>
#include <QWidget>

namespace {
// How many scopes hold each widget disabled.
QHash<const QWidget*, int>& Depths()
{
    static QHash<const QWidget*, int> depths;
    return depths;
}
}  // namespace

DisabledWhile::DisabledWhile(QWidget& widget) : widget_(&widget), outermost_(Depths().value(&widget) == 0)
{
    ++Depths()[widget_];
    if (outermost_) {
        // A widget gone before the scope ends leaves no count behind to mislead its successor
        // at the same address.
        forget_ = QObject::connect(widget_, &QObject::destroyed, [key = widget_] { Depths().remove(key); });
        widget_->setEnabled(false);
    }
}

DisabledWhile::~DisabledWhile()
{
    auto found = Depths().find(widget_);
    if (found == Depths().end())
        return;  // the widget is gone
    if (--found.value() > 0)
        return;
    Depths().erase(found);
    QObject::disconnect(forget_);
    widget_->setEnabled(true);
}
