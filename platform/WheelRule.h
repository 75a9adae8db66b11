#pragma once
// The rule of the mouse wheel for every window of the suite. A wheel turn chooses nothing the
// user did not choose:
// - a box that chooses a value by the wheel (combo box, spin box, date box, slider) takes the
//   wheel only while it holds the keyboard focus; without the focus the turn goes on to the
//   nearest scrolled page that holds the box, and is dropped when there is none;
// - a scrolled page a window has marked takes every turn over it, over its boxes too, focused or
//   not: its boxes are rows of a document, and the wheel moves the document under them, as
//   its scroll bar would;
// - a sheet a window has marked (a list drawn among the window's tools) takes every turn over
//   it but those a focused box or a scroll area on it takes.
// The application object asks it for every event (GuardedApplication), so a new window or box
// is under the rule without a filter of its own.
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace WheelRule {

// Marks `page` once: the wheel over it and over anything on it goes to `scrollBar`.
void MarkScrolledPage(QWidget& page, QWidget& scrollBar);

// Marks `sheet` once, a list or sheet drawn on the widget itself among the window's tools: the
// wheel over it and over anything on it but a box or a scroll area goes to `scrollBar`; its
// boxes keep the rule of boxes, so that a turn over one without the focus goes to the bar.
void MarkScrolledSheet(QWidget& sheet, QWidget& scrollBar);

// Marks a box of our own that chooses a value, as the toolkit's combo and spin boxes do; the
// box may be made of other widgets, a scroll bar among them.
void MarkValueBox(QWidget& box);

// Delivers a wheel event elsewhere, or drops it, as the rule says. True when the event has been
// dealt with and must not reach `receiver`.
bool Redirects(QObject* receiver, QEvent* event);

}  // namespace WheelRule
