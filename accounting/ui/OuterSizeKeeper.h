#pragma once
// The journal window's size is stored and restored as its outer size, frame included. The
// window manager's frame is known only some time after the window is shown, so the restored
// size is applied once more when the frame arrives; otherwise every start would add one title
// bar to the window.
#include <QMargins>
#include <QObject>
#include <QSize>
#include <functional>

class QWidget;

// The frame the window manager puts around a top-level window, in pixels.
using FrameMarginsOf = std::function<QMargins(const QWidget&)>;

namespace OuterSize {
// The window's own frame as the platform reports it so far (none before it is shown).
QMargins PlatformFrame(const QWidget& window);
QSize InnerFor(QSize outer, QMargins frame);
QSize Of(const QWidget& window, const FrameMarginsOf& frame);
}  // namespace OuterSize

class OuterSizeKeeper : public QObject {
public:
    // Sizes the window so that its outer size is `outer`, and again whenever its frame changes
    // until the window manager's frame has been taken into account.
    OuterSizeKeeper(QWidget& window, QSize outer, FrameMarginsOf frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply();

    QWidget& window_;
    QSize outer_;
    FrameMarginsOf frame_;
    QMargins applied_;
    bool done_ = false;
};
