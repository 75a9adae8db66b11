// The wheel over the journal moves the journal and chooses nothing: a turn over the page, over
// any of its boxes (focused or not) or over its scroll bar moves the page as clicks on the
// scroll bar's arrow do, as many clicks a notch as the desktop's wheel setting says, and the
// page then selects and shows what it would after those clicks. No account box takes the turn.
#include "ClippedJournalFixture.h"

#include <vector>

namespace journal_wheel_test {

namespace {

constexpr int Notch = 120;

enum class Over { Page, AccountBox, FocusedAccountBox, NoteBox, ScrollBar };

// What the user sees of the page and its selection.
struct PageState {
    int top = 0;
    int shownRows = 0;
    int entryFirst = -1;
    int entryLast = -1;
    int selectedLine = -1;
    int currentRow = -1;
    QString idBox;
    bool framed = false;

    bool operator==(const PageState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PageState& s)
{
    return out << "top " << s.top << ", " << s.shownRows << " rows, entry " << s.entryFirst << ".." << s.entryLast
               << ", line " << s.selectedLine << ", row " << s.currentRow << ", ID box \"" << s.idBox.toStdString()
               << "\"" << (s.framed ? ", framed" : "");
}

}  // namespace

class JournalWheel : public ClippedJournalTest {
protected:
    // The window with its page from `top` and the note of `entry` clicked; of the last entry the
    // page shows whole when `entry` is 0.
    std::unique_ptr<TAcount> OpenSelecting(int top, int entry)
    {
        auto w = Open(top);
        if (!w) return nullptr;
        if (entry == 0)
            for (int k = 1; k <= Entries && LastLine(k) < top + w->ShownRowCount(); ++k) entry = k;
        QTest::mouseClick(NoteOf(*w, entry), Qt::LeftButton);
        EXPECT_EQ(project.EntryFirstLine, FirstLine(entry));
        return w;
    }

    // The account box of a row the page shows.
    static QComboBox* ShownAccountBox(const TAcount& w, int row)
    {
        QComboBox* box = w.DebitAccName(row);
        EXPECT_TRUE(box->isVisible()) << "row " << row;
        return box;
    }

    // Where the pointer is for `over`; the box concerned gets the focus when it should have it.
    static QWidget* PointerTarget(TAcount& w, Over over)
    {
        switch (over) {
        case Over::Page: return w.JournalID(0)->parentWidget();
        case Over::AccountBox: return ShownAccountBox(w, 4);
        case Over::FocusedAccountBox: {
            QComboBox* box = ShownAccountBox(w, 4);
            Focus(box);
            return box;
        }
        case Over::NoteBox:
            for (int r = 1; r < w.ShownRowCount(); ++r)
                if (w.AccNote(r)->isVisible()) return w.AccNote(r);
            return nullptr;
        case Over::ScrollBar: return w.ScrollAcc();
        }
        return nullptr;
    }

    static QPoint PointOn(const TAcount& w, QWidget* target, Over over)
    {
        if (over != Over::Page) return target->rect().center();
        // Left of the first row's ID box, clear of every box.
        const QPoint id = w.JournalID(0)->geometry().topLeft();
        return QPoint(id.x() / 2, id.y() + w.JournalID(0)->height() / 2);
    }

    PageState State(const TAcount& w) const
    {
        return PageState{w.ShownTop(),          w.ShownRowCount(),       project.EntryFirstLine,
                         project.EntryLastLine, project.SelectedLine,     w.CurrentRow(),
                         w.Text1(1)->text(),    w.CurrentPage().selection.has_value()};
    }

    const std::vector<JournalLine> Lines() const
    {
        return {project.JournalLines.begin(), project.JournalLines.begin() + project.LastLine + 1};
    }

    static void ClickArrow(TAcount& w, bool down)
    {
        QelVerticalScroll* bar = w.ScrollAcc();
        const QPoint arrow(bar->width() / 2, down ? bar->height() - 5 : 5);
        QTest::mouseClick(bar, Qt::LeftButton, {}, arrow);
    }
};

// A notch down or up over each part of the journal: the page shows and selects what the same
// number of arrow clicks shows and selects, and no line of the journal changes.
TEST_F(JournalWheel, ANotchMovesThePageAsTheArrowClicksDo)
{
    // The desktop's setting: three arrow clicks a notch.
    ASSERT_EQ(QApplication::wheelScrollLines(), 3);
    const struct {
        const char* name;
        Over over;
        std::vector<int> turns;  // one event each
        int clicks;              // on the arrows, signed: up positive
    } cases[] = {
        {"page, a notch down", Over::Page, {-Notch}, -3},
        {"page, a notch up", Over::Page, {Notch}, 3},
        {"account box, a notch down", Over::AccountBox, {-Notch}, -3},
        {"account box, a notch up", Over::AccountBox, {Notch}, 3},
        {"focused account box, a notch down", Over::FocusedAccountBox, {-Notch}, -3},
        {"focused account box, a notch up", Over::FocusedAccountBox, {Notch}, 3},
        {"note box, a notch down", Over::NoteBox, {-Notch}, -3},
        {"scroll bar, a notch down", Over::ScrollBar, {-Notch}, -3},
        {"scroll bar, a notch up", Over::ScrollBar, {Notch}, 3},
        {"page, two notches down in one turn", Over::Page, {-2 * Notch}, -6},
        {"touchpad, four quarter notches down", Over::Page, {-30, -30, -30, -30}, -3},
        {"touchpad, six sixths of a notch up", Over::Page, {20, 20, 20, 20, 20, 20}, 3},
        // A turn back starts afresh: what the quarter down had gathered does not take away.
        {"touchpad, a quarter down and a half back up", Over::Page, {-30, 30, 30}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool down = c.clicks < 0;
        const int start = FirstLine(20);
        const int entry = down ? 20 : 0;

        auto clicked = OpenSelecting(start, entry);
        ASSERT_TRUE(clicked);
        PointerTarget(*clicked, c.over);
        for (int k = 0; k < std::abs(c.clicks); ++k) ClickArrow(*clicked, down);
        const PageState afterClicks = State(*clicked);
        const std::vector<JournalLine> linesAfterClicks = Lines();
        clicked.reset();

        auto w = OpenSelecting(start, entry);
        ASSERT_TRUE(w);
        QWidget* target = PointerTarget(*w, c.over);
        const QPoint at = PointOn(*w, target, c.over);
        QWidget* hit = WindowSystemInput::WidgetOnTop(target, at);
        ASSERT_TRUE(hit == target || target->isAncestorOf(hit)) << hit->metaObject()->className();
        for (int turn : c.turns) {
            WindowSystemInput::QueueWheel(target, turn, at);
            WindowSystemInput::Deliver();
        }
        EXPECT_EQ(w->ScrollAcc()->Value(), start - c.clicks);
        EXPECT_EQ(State(*w), afterClicks);
        EXPECT_EQ(Lines(), linesAfterClicks);
        // The selection is an entry the page shows, framed.
        EXPECT_LE(project.EntryFirstLine, w->ShownTop() + w->ShownRowCount() - 1);
        EXPECT_GE(project.EntryLastLine, w->ShownTop());
        EXPECT_TRUE(w->CurrentPage().selection.has_value());
    }
}

// The steps of the report: entry 1's note clicked, the pointer on entry 3's debit account box,
// two notches down, Save. No account changes in the file, with the box focused or not, and the
// journal has moved by the arrow's step.
TEST_F(JournalWheel, TheAccountBoxesKeepTheirAccountsInTheSavedFile)
{
    const int clicksPerNotch = QApplication::wheelScrollLines();
    for (const bool focused : {false, true}) {
        SCOPED_TRACE(focused ? "the box focused" : "the box not focused");
        auto w = OpenSelecting(0, 1);
        ASSERT_TRUE(w);
        const std::vector<JournalLine> before = Lines();
        const int entry3Debit = FirstLine(3);
        QComboBox* box = ShownAccountBox(*w, entry3Debit - w->ShownTop());
        const QString shownAccount = box->currentText();
        if (focused) Focus(box);
        QWidget* hit = WindowSystemInput::WidgetOnTop(box);
        ASSERT_TRUE(hit == box || box->isAncestorOf(hit)) << hit->metaObject()->className();
        for (int notch = 0; notch < 2; ++notch) {
            WindowSystemInput::QueueWheel(box, -Notch);
            WindowSystemInput::Deliver();
        }
        EXPECT_EQ(w->ShownTop(), 2 * clicksPerNotch);
        if (!focused) EXPECT_EQ(box->currentText(), shownAccount);
        w->SaveFile(0);
        BackToJournal(*w);
        const Project saved = Saved();
        ASSERT_EQ(saved.LastLine, static_cast<int>(before.size()) - 1);
        EXPECT_EQ(saved.JournalLines[static_cast<size_t>(entry3Debit)].AccountFolio, Currency::FromWhole(1000));
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(saved.JournalLines[i].AccountFolio, before[i].AccountFolio) << "line " << i;
        QFile::remove(project.ProjectPath);
    }
}

}  // namespace journal_wheel_test
