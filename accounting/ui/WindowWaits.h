#pragma once
// The journal window waits while a window of its own is made (a ledger, a listing, a
// statement): disabled through the one guard, with the waiting pointer over it alone, and both
// given back however the making ends, a throw included.
#include "controls/DisabledWhile.h"

#include <QWidget>

class WindowWaits {
public:
    explicit WindowWaits(QWidget& window);
    ~WindowWaits();
    WindowWaits(const WindowWaits&) = delete;
    WindowWaits& operator=(const WindowWaits&) = delete;

private:
    QWidget& window_;
    DisabledWhile disabled_;
};
