/*
 * Sets the wait cursor on the window, keeps the window disabled while this object lives, then
 * clears the cursor.
 */
#include "accounting/ui/WindowWaits.h"

namespace {
QWidget& WithWaitCursor(QWidget& window)
{
    window.setCursor(Qt::WaitCursor);
    return window;
}
}  // namespace

// Members start in declaration order, so the cursor is set before disabled_ disables the window.
WindowWaits::WindowWaits(QWidget& window) : window_(WithWaitCursor(window)), disabled_(window) {}

WindowWaits::~WindowWaits() { window_.unsetCursor(); }
