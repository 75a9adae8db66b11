#include "platform/MousePointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

PointerShape current = PointerShape::Default;
bool overridden = false;

Qt::CursorShape CursorFor(PointerShape shape)
{
    return shape == PointerShape::Hourglass ? Qt::WaitCursor : Qt::WhatsThisCursor;
}

}  // namespace

namespace MousePointer {

// The pointer is one setting, not a stack: at most one override of ours is ever in place.
void Set(PointerShape shape)
{
    if (qGuiApp) {
        if (overridden)
            QGuiApplication::restoreOverrideCursor();
        overridden = shape != PointerShape::Default;
        if (overridden)
            QGuiApplication::setOverrideCursor(QCursor(CursorFor(shape)));
    }
    current = shape;
}

PointerShape Current()
{
    return current;
}

}  // namespace MousePointer
