#include "controls/DisabledWhile.h"
#include "controls/FocusKeeper.h"
#include "platform/MousePointer.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

struct BusyWindow : ::testing::Test {
    QWidget window;
    QLineEdit* first = new QLineEdit(&window);
    QLineEdit* second = new QLineEdit(&window);
    bool busy = false;

    void SetUp() override
    {
        second->move(0, 40);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        second->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), second);
    }

    DisabledWhile::Also Everything() { return {.keepFocusIn = &window, .busyFlag = &busy, .hourglass = true}; }
};

// A build that throws gives everything back as one that ends: the window enabled, the focus in
// the box that had it, the pointer, and the flag clear so that the next build runs.
TEST_F(BusyWindow, TheWindowComesBackWhicheverWayTheWorkEnds)
{
    for (const bool throws : {false, true}) {
        SCOPED_TRACE(throws ? "throws" : "returns");
        try {
            const DisabledWhile guard(window, Everything());
            ASSERT_TRUE(guard);
            EXPECT_FALSE(window.isEnabled());
            EXPECT_TRUE(busy);
            EXPECT_EQ(MousePointer::Current(), PointerShape::Hourglass);
            if (throws)
                throw std::runtime_error("build failed");
        } catch (const std::runtime_error&) {
        }
        EXPECT_TRUE(window.isEnabled());
        EXPECT_TRUE(second->isEnabled());
        EXPECT_FALSE(busy);
        EXPECT_EQ(MousePointer::Current(), PointerShape::Default);
        EXPECT_EQ(QApplication::focusWidget(), second);
    }
}

// A second piece of work started while one runs (a key, a focus change the first caused) is
// refused and changes nothing: the first still holds the window.
TEST_F(BusyWindow, WorkStartedWhileTheWindowIsBusyIsRefused)
{
    const DisabledWhile outer(window, Everything());
    {
        const DisabledWhile inner(window, Everything());
        EXPECT_FALSE(inner);
    }
    EXPECT_TRUE(busy);
    EXPECT_FALSE(window.isEnabled());
    EXPECT_EQ(MousePointer::Current(), PointerShape::Hourglass);
}

// Scopes inside one another on the same widget: only the outermost enables it again.
TEST_F(BusyWindow, OnlyTheOutermostScopeEnablesTheWidget)
{
    {
        const DisabledWhile outer(window);
        {
            const DisabledWhile inner(window);
        }
        EXPECT_FALSE(window.isEnabled());
    }
    EXPECT_TRUE(window.isEnabled());
}

// A box disabled for the work it started (a date box's click) loses the focus to its
// neighbour meanwhile, and has it back after.
TEST_F(BusyWindow, ABoxDisabledForItsWorkHasTheFocusBackAfter)
{
    {
        const DisabledWhile guard(*second, {.keepFocusIn = &window});
        EXPECT_NE(QApplication::focusWidget(), second);
    }
    EXPECT_EQ(QApplication::focusWidget(), second);
}

}  // namespace

namespace {

// A window's own keeper of the box being typed in, counting what it is asked to do.
struct CountingKeeper : FocusKeeper {
    explicit CountingKeeper(QWidget& window) { KeepFocusOf(window); }
    ~CountingKeeper() = default;
    void Keep() override { ++keeps; }
    void GiveBackSoon() override { ++givesBack; }
    int keeps = 0;
    int givesBack = 0;
};

}  // namespace

// A window that keeps its typing box itself has one way of getting the focus back: the guard
// hands the work to its keeper, once at the start and once at the end, and moves no focus of
// its own; without the keeper it gives the box back itself again.
TEST_F(BusyWindow, AWindowWithItsOwnFocusKeeperIsHandedTheFocus)
{
    {
        CountingKeeper keeper(window);
        {
            const DisabledWhile guard(window, Everything());
            EXPECT_EQ(keeper.keeps, 1);
            EXPECT_EQ(keeper.givesBack, 0);
        }
        EXPECT_EQ(keeper.keeps, 1);
        EXPECT_EQ(keeper.givesBack, 1);
        EXPECT_NE(QApplication::focusWidget(), second);  // the keeper's to give back, not the guard's
        EXPECT_TRUE(window.isEnabled());
    }
    EXPECT_EQ(FocusKeeper::Of(&window), nullptr);
    second->setFocus();
    {
        const DisabledWhile guard(window, Everything());
    }
    EXPECT_EQ(QApplication::focusWidget(), second);
}
