// The journal window's waits while a window is made or a project is read or written: given
// back however the work ends, and never given back early by a wait opened inside another.
#include "accounting/ui/ProjectCommandsOpenHost.h"
#include "accounting/ui/WindowWaits.h"
#include "controls/DisabledWhile.h"

#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

TEST(WindowWaits, TheJournalWindowComesBackEnabledAfterAThrowAndStaysDisabledInsideAnOuterWait)
{
    struct Kind {
        const char* name;
        std::function<void(QWidget&, const std::function<void()>&)> waitWhile;
    };
    const Kind kinds[] = {
        {"a window made", [](QWidget& w, const std::function<void()>& work) { WindowWaits waits(w); work(); }},
        {"a project read or written", [](QWidget& w, const std::function<void()>& work) { BusyWindow busy(&w); work(); }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        QWidget window;
        EXPECT_THROW(kind.waitWhile(window, [&] {
            EXPECT_FALSE(window.isEnabled());
            throw std::runtime_error("the window could not be made");
        }), std::runtime_error);
        EXPECT_TRUE(window.isEnabled());
        EXPECT_NE(window.cursor().shape(), Qt::WaitCursor);
        {
            const DisabledWhile outer(window);
            kind.waitWhile(window, [] {});
            EXPECT_FALSE(window.isEnabled()) << "the outer work still runs";
        }
        EXPECT_TRUE(window.isEnabled());
    }
}
