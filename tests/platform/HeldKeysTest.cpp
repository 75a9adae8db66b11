/*
 * Tests HeldKeys::Repeats, which judges whether a key event is an auto-repeat. For each case,
 * LastRepeats sends the case's events through the application to one of two widgets and keeps
 * Repeats' verdict on the last one. The cases show a press counting as a repeat when it is marked,
 * or when it has the same stamp as the release of the same key just before it, even if another
 * widget received that release.
 */
#include "platform/HeldKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct KeyEvent {
    QEvent::Type type;
    int key;
    // A stamp of 0 marks an event the program makes itself and never matches. The 430 release
    // against the 431 press shows that a one-tick gap already counts as a new press.
    quint64 stamp;
    // Passed to QKeyEvent as its autorepeat flag.
    bool marked = false;
    int box = 0;  // of two: the focus can move on while a key is held
};

// Whether the last event, delivered after the others through the application, is a repeat.
bool LastRepeats(const std::vector<KeyEvent>& events)
{
    // Two widgets, so a case can send the release and the press to different ones; box indexes
    // this array, so it must be 0 or 1.
    QWidget boxes[2];
    bool repeats = false;
    for (const KeyEvent& e : events) {
        QKeyEvent event(e.type, e.key, Qt::NoModifier, QString(), e.marked);
        event.setTimestamp(e.stamp);
        // Each event is delivered before Repeats is asked, so the verdict on a press can rest on
        // the release delivered before it.
        QApplication::sendEvent(&boxes[e.box], &event);
        repeats = HeldKeys::Repeats(event);
    }
    return repeats;
}

constexpr auto Press = QEvent::KeyPress;
constexpr auto Release = QEvent::KeyRelease;

TEST(HeldKeysTest, APressRepeatsWhenMarkedOrStampedLikeTheReleaseOfItsKeyJustBefore)
{
    const struct {
        const char* name;
        std::vector<KeyEvent> events;
        bool repeats;
    } cases[] = {
        {"a first press", {{Press, Qt::Key_D, 100}}, false},
        {"a press marked as a repeat", {{Press, Qt::Key_D, 100}, {Release, Qt::Key_D, 130, true}, {Press, Qt::Key_D, 130, true}}, true},
        {"an unmarked press stamped like the release before it",
         {{Press, Qt::Key_D, 200}, {Release, Qt::Key_D, 230}, {Press, Qt::Key_D, 230}}, true},
        {"the repeat reaching another box than the release",
         {{Press, Qt::Key_D, 300}, {Release, Qt::Key_D, 330, false, 0}, {Press, Qt::Key_D, 330, false, 1}}, true},
        {"the key pressed again later", {{Press, Qt::Key_D, 400}, {Release, Qt::Key_D, 430}, {Press, Qt::Key_D, 431}}, false},
        {"another key's release stamped alike",
         {{Press, Qt::Key_S, 500}, {Release, Qt::Key_S, 530}, {Press, Qt::Key_D, 530}}, false},
        {"events the program makes, unstamped", {{Press, Qt::Key_D, 0}, {Release, Qt::Key_D, 0}, {Press, Qt::Key_D, 0}}, false},
        {"a release marked as a repeat's", {{Press, Qt::Key_D, 600}, {Release, Qt::Key_D, 630, true}}, true},
        // Only the press after it could tell.
        {"an unmarked release", {{Press, Qt::Key_D, 700}, {Release, Qt::Key_D, 730}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LastRepeats(c.events), c.repeats);
    }
}

}  // namespace
