// The journal's scroll bar shows when it holds the focus, so that the user sees where the page
// keys and the letters typed next go.
#include "EntriesWindowFixture.h"
#include "tests/support/KeyRollover.h"
#include <QImage>
#include <functional>

namespace scroll_bar_focus_mark_test {

namespace {

void Press(Qt::Key key)
{
    KeyRollover::Down(key);
    KeyRollover::Up(key);
}

QImage Look(QWidget* widget) { return widget->grab().toImage(); }

QLineEdit* FirstNoteShown(const TAcount& w)
{
    for (int r = 0; r < w.ShownRowCount(); ++r)
        if (w.AccNote(r)->isVisible()) return w.AccNote(r);
    return nullptr;
}

}  // namespace

TEST_F(EntriesWindowTest, TheScrollBarShowsTheFocusItHolds)
{
    const struct {
        const char* how;
        std::function<void(TAcount&)> focus;
    } ways[] = {
        {"Page Down in a note",
         [](TAcount& w) {
             QTest::mouseClick(w.AccNote(1), Qt::LeftButton);
             Press(Qt::Key_PageDown);
         }},
        {"Tab from New Entry",
         [](TAcount& w) {
             w.Command1()->setFocus(Qt::TabFocusReason);
             Press(Qt::Key_Tab);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        FillEntriesOfTwoToFourLines(30);
        auto w = StartWindow();
        ASSERT_TRUE(w);
        QelVerticalScroll* bar = w->ScrollAcc();
        bar->SetValue(0);
        way.focus(*w);
        ASSERT_TRUE(bar->hasFocus());
        const QImage focused = Look(bar);

        // The same bar, its thumb where it was, with the focus in a box of the page.
        QLineEdit* note = FirstNoteShown(*w);
        ASSERT_TRUE(note);
        Focus(note);
        ASSERT_FALSE(bar->hasFocus());
        const QImage unfocused = Look(bar);
        EXPECT_TRUE(focused != unfocused) << "the bar looks the same with the focus and without";

        bar->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(Look(bar), focused);
    }
}

}  // namespace scroll_bar_focus_mark_test
