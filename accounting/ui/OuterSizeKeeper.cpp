#include "accounting/ui/OuterSizeKeeper.h"

#include <QEvent>
#include <QWidget>

namespace OuterSize {

QMargins PlatformFrame(const QWidget& window)
{
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

QSize InnerFor(QSize outer, QMargins frame)
{
    return outer.shrunkBy(frame).expandedTo(QSize(1, 1));
}

QSize Of(const QWidget& window, const FrameMarginsOf& frame)
{
    return window.size().grownBy(frame ? frame(window) : PlatformFrame(window));
}

}  // namespace OuterSize

OuterSizeKeeper::OuterSizeKeeper(QWidget& window, QSize outer, FrameMarginsOf frame)
    : QObject(&window), window_(window), outer_(outer), frame_(std::move(frame))
{
    if (!frame_) frame_ = OuterSize::PlatformFrame;
    applied_ = frame_(window_);
    window_.resize(OuterSize::InnerFor(outer_, applied_));
    window_.installEventFilter(this);
}

bool OuterSizeKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && !done_) {
        const QEvent::Type type = event->type();
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) Apply();
    }
    return QObject::eventFilter(watched, event);
}

void OuterSizeKeeper::Apply()
{
    // A maximised or full-screen window has the size the window manager gives it.
    if (window_.windowState() != Qt::WindowNoState) return;
    const QMargins frame = frame_(window_);
    if (frame == applied_) return;
    applied_ = frame;
    // Once a real frame has been met its size is known; later size changes are the user's.
    if (!frame.isNull()) done_ = true;
    window_.resize(OuterSize::InnerFor(outer_, frame));
}
