#pragma once
// A window that keeps the box being typed in itself, and gives it back when the work that took
// the focus is done. A guard that disables such a window for a piece of work hands the focus to
// it instead of keeping a box of its own, so that the window has one way of giving it back.
#include <QWidget>

class FocusKeeper {
public:
    // The keeper of `window`, null when it has none.
    static FocusKeeper* Of(const QWidget* window);

    // Keeps the box that has the focus now, when it is one the keeper gives back.
    virtual void Keep() = 0;
    // Gives the kept box the focus once the work that took it has run.
    virtual void GiveBackSoon() = 0;

protected:
    // Until the keeper or the window goes.
    void KeepFocusOf(QWidget& window);
    ~FocusKeeper();

private:
    const QWidget* window_ = nullptr;
};
