#pragma once
// A window disabled for a piece of work (a rebuild, a computation) takes the keyboard focus
// from whatever box had it, also from the box the user has just clicked into to leave another.
// Kept across the work, the focus goes back to that box when the work is done, so that what the
// user types next reaches it.
#include <QPointer>
#include <QWidget>

class FocusKeeper {
public:
    explicit FocusKeeper(QWidget& window);
    ~FocusKeeper();
    FocusKeeper(const FocusKeeper&) = delete;
    FocusKeeper& operator=(const FocusKeeper&) = delete;

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focused_;
};
