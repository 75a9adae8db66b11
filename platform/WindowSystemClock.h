#pragma once
// The window system's clock: the one that stamps its input events (QInputEvent::timestamp), in
// milliseconds. It tells when a key was typed, however late the program reads it: a busy or
// swapped-out program reads keys long after they were typed, and the time of reading says
// nothing of the order in which the user saw a window and typed.
//
// Under X it is the server's time, asked of the server itself. Where the clock of the events is
// not known (the toolkit's offscreen screen, and systems whose clock is not read here), there is
// none, and callers judge by the time they read an event instead.
//
// The stamps are 32-bit under X and wrap every 49 days: compare them with MsBetween.
#include <QtGlobal>

#include <functional>
#include <optional>

namespace WindowSystemClock {

// The window system's time now, if its clock is known.
std::optional<ulong> Now();

// Milliseconds from `earlier` to `later` on the window system's clock, negative when `later`
// comes first; across one wrap of the 32-bit stamps.
qint64 MsBetween(ulong earlier, ulong later);

// Stands in for the window system's clock while it lives: a test decides the time at which a box
// is drawn, and stamps its keys against it. The last one made stands.
class StandIn {
public:
    explicit StandIn(std::function<std::optional<ulong>()> now);
    ~StandIn();
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

private:
    std::function<std::optional<ulong>()> previous_;
};

}  // namespace WindowSystemClock
