#include "platform/WindowSystemClock.h"

#include <QGuiApplication>
#include <utility>

#ifdef SUITE_X11_CLOCK
#include <cstdlib>
#include <xcb/xcb.h>
#endif

namespace WindowSystemClock {

namespace {

#ifdef SUITE_X11_CLOCK
// The X server tells its time only in the events it sends: a property changed on a window of
// ours comes back as a notice stamped with the server's time. The toolkit reads its own
// connection's events on a thread of its own, so the question goes through a connection of
// ours, kept with its hidden window for the program's life.
class ServerTime {
public:
    ServerTime()
    {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_))
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        if (!screen)
            return;
        window_ = xcb_generate_id(connection_);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        usable_ = true;
    }
    ~ServerTime() { xcb_disconnect(connection_); }
    ServerTime(const ServerTime&) = delete;
    ServerTime& operator=(const ServerTime&) = delete;

    std::optional<ulong> Now()
    {
        if (!usable_ || xcb_connection_has_error(connection_))
            return std::nullopt;
        // Appending nothing changes nothing, yet is noticed.
        xcb_change_property(connection_, XCB_PROP_MODE_APPEND, window_, XCB_ATOM_CUT_BUFFER0, XCB_ATOM_INTEGER, 32,
                            0, nullptr);
        xcb_flush(connection_);
        while (xcb_generic_event_t* event = xcb_wait_for_event(connection_)) {
            const bool noticed = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
            const xcb_timestamp_t time = noticed ? reinterpret_cast<xcb_property_notify_event_t*>(event)->time : 0;
            std::free(event);
            if (noticed)
                return time;
        }
        return std::nullopt;
    }

private:
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t window_ = 0;
    bool usable_ = false;
};

std::optional<ulong> ServerNow()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return std::nullopt;
    static ServerTime server;
    return server.Now();
}
#else
std::optional<ulong> ServerNow() { return std::nullopt; }
#endif

std::function<std::optional<ulong>()>& StoodIn()
{
    static std::function<std::optional<ulong>()> now;
    return now;
}

}  // namespace

std::optional<ulong> Now()
{
    if (const auto& standIn = StoodIn())
        return standIn();
    return ServerNow();
}

qint64 MsBetween(ulong earlier, ulong later)
{
    return static_cast<qint32>(static_cast<quint32>(later) - static_cast<quint32>(earlier));
}

StandIn::StandIn(std::function<std::optional<ulong>()> now) : previous_(std::exchange(StoodIn(), std::move(now))) {}

StandIn::~StandIn() { StoodIn() = std::move(previous_); }

}  // namespace WindowSystemClock
