// The journal edits, copies and deletes only what its page shows. The window makes rows for the
// whole screen, but a window smaller than the screen clips the page: a box below the page's
// visible part takes no focus, a row there holds no selection, and the commands that act on the
// selected entry act on one the user sees framed. Keys after a delete or a page key reach a box
// the user sees, or are told.
#include "ClippedJournalFixture.h"
#include "accounting/files/ProjectOpenHost.h"
#include "accounting/ui/JournalNavigation.h"
#include "tests/support/KeyRollover.h"
#include "tests/support/WindowSystemInput.h"
#include <QFile>
#include <QSet>
#include <optional>

namespace {

struct RowBox {
    int row = -1;
    int column = -1;  // entry ID, account number, account name, amount, note
};

QWidget* BoxAt(const TAcount& w, int row, int column)
{
    switch (column) {
    case 0: return w.JournalID(row);
    case 1: return w.DebitFolio(row);
    case 2: return w.DebitAccName(row);
    case 3: return w.DebitAmountText(row);
    default: return w.AccNote(row);
    }
}

std::optional<RowBox> RowBoxOf(const TAcount& w, const QWidget* widget)
{
    for (int r = 0; r < w.RowCount(); ++r)
        for (int c = 0; c < 5; ++c) {
            const QWidget* box = BoxAt(w, r, c);
            if (widget && (widget == box || box->isAncestorOf(widget))) return RowBox{r, c};
        }
    return std::nullopt;
}

// Inside the window and clear of the buttons standing on the page's foot: what the user sees.
bool InsideVisibleArea(const TAcount& w, const QWidget* box)
{
    if (!box->isVisible()) return false;
    const QRect rect(box->mapTo(&w, QPoint(0, 0)), box->size());
    return w.rect().contains(rect) && !rect.intersects(w.Command1()->geometry()) &&
           !rect.intersects(w.UserOps()->geometry());
}

void Tab()
{
    KeyRollover::Down(Qt::Key_Tab);
    KeyRollover::Up(Qt::Key_Tab);
}

}  // namespace

class ShownRows : public ClippedJournalTest {
protected:
    // The entries the page shows a line of.
    static QSet<QString> ShownEntries(const TAcount& w, const Project& p)
    {
        QSet<QString> ids;
        for (int r = 0; r < w.ShownRowCount(); ++r)
            ids.insert(p.JournalLines[static_cast<size_t>(w.ShownTop() + r)].EntryId.TrimmedText());
        return ids;
    }

    static void Save(TAcount& w)
    {
        w.SaveFile(0);
        BackToJournal(w);
    }

    // The IDs of the saved file's entries, in order, one per entry.
    QStringList SavedEntryIds() const
    {
        const Project saved = Saved();
        QStringList ids;
        for (int i = 0; i <= saved.LastLine; ++i)
            if (i == 0 || !saved.JournalLines[static_cast<size_t>(i - 1)].Notes.isEmpty())
                ids << saved.JournalLines[static_cast<size_t>(i)].EntryId.TrimmedText();
        return ids;
    }

    // The focus is in a box the page shows, of the entry the page selects.
    void ExpectFocusInSelectedEntry(const TAcount& w) const
    {
        QWidget* focus = QApplication::focusWidget();
        const std::optional<RowBox> at = RowBoxOf(w, focus);
        ASSERT_TRUE(at) << (focus ? focus->metaObject()->className() : "no focus");
        EXPECT_LT(at->row, w.ShownRowCount());
        EXPECT_TRUE(InsideVisibleArea(w, BoxAt(w, at->row, at->column)));
        const int line = w.ShownTop() + at->row;
        EXPECT_GE(line, project.EntryFirstLine);
        EXPECT_LE(line, project.EntryLastLine);
    }
};

// Tab from the first box of the page walks every box the page shows, each inside the window's
// visible area, and goes on to the New Entry button after the last; a letter typed into each box
// changes no entry but the ones shown.
TEST_F(ShownRows, TabWalksOnlyTheBoxesThePageShows)
{
    auto w = Open(FirstLine(3));
    ASSERT_TRUE(w);
    const int top = w->ShownTop();
    const int shown = w->ShownRowCount();
    ASSERT_GT(shown, 4);
    int boxesShown = 0;
    for (int r = 0; r < shown; ++r)
        for (int c = 0; c < 5; ++c) boxesShown += BoxAt(*w, r, c)->isVisible() ? 1 : 0;
    const std::vector<JournalLine> before(project.JournalLines.begin(), project.JournalLines.begin() + project.LastLine + 1);

    Focus(w->JournalID(0));
    int walked = 0;
    for (std::optional<RowBox> at = RowBoxOf(*w, QApplication::focusWidget()); at; at = RowBoxOf(*w, QApplication::focusWidget())) {
        SCOPED_TRACE(testing::Message() << "row " << at->row << ", box " << at->column);
        ASSERT_LT(++walked, 200);
        EXPECT_LT(at->row, shown);
        EXPECT_TRUE(InsideVisibleArea(*w, BoxAt(*w, at->row, at->column)));
        if (at->column != 2) KeyRollover::Type(at->column == 1 || at->column == 3 ? QStringLiteral("7") : QStringLiteral("q"));
        Tab();
    }
    EXPECT_EQ(walked, boxesShown);
    EXPECT_TRUE(w->Command1()->hasFocus());
    EXPECT_EQ(w->ShownTop(), top);

    Save(*w);
    const Project saved = Saved();
    ASSERT_EQ(saved.LastLine, project.LastLine);
    int changed = 0;
    for (int i = 0; i <= saved.LastLine; ++i) {
        const JournalLine& was = before[static_cast<size_t>(i)];
        const JournalLine& now = saved.JournalLines[static_cast<size_t>(i)];
        if (now.EntryId == was.EntryId && now.AccountFolio == was.AccountFolio && now.Amount == was.Amount &&
            now.Notes == was.Notes)
            continue;
        ++changed;
        // A line of an entry the page shows: the page shows a line of the same entry.
        project.NSelEntry(i);
        EXPECT_TRUE(project.EntryLastLine >= top && project.EntryFirstLine < top + shown) << "line " << i;
    }
    EXPECT_GT(changed, 0);
}

// The steps of the report: entry 3's note, Tab nine times, "X9". Whatever box the keys reach is
// one the page shows, and the entry they change is shown.
TEST_F(ShownRows, KeysTypedAfterTabsChangeOnlyAShownEntry)
{
    auto w = Open(0);
    ASSERT_TRUE(w);
    const QSet<QString> shown = ShownEntries(*w, project);
    QTest::mouseClick(NoteOf(*w, 3), Qt::LeftButton);
    for (int k = 0; k < 9; ++k) {
        Tab();
        if (const std::optional<RowBox> at = RowBoxOf(*w, QApplication::focusWidget())) {
            SCOPED_TRACE(testing::Message() << "tab " << k + 1);
            EXPECT_LT(at->row, w->ShownRowCount());
            EXPECT_TRUE(InsideVisibleArea(*w, BoxAt(*w, at->row, at->column)));
        }
    }
    KeyRollover::Type(QStringLiteral("x9"));
    Save(*w);
    const QStringList ids = SavedEntryIds();
    ASSERT_EQ(ids.size(), Entries);
    for (int k = 1; k <= Entries; ++k) {
        const QString id = QStringLiteral("E%1").arg(k);
        if (ids[k - 1] != id) EXPECT_TRUE(shown.contains(id)) << id.toStdString() << " became " << ids[k - 1].toStdString();
    }
}

// Scroll-bar arrows down 8, entry 7's note clicked, arrows up 8: the page selects an entry it
// shows, framed, and Copy and Delete take that one; entry 7 stays.
TEST_F(ShownRows, CopyAndDeleteAfterScrollingActOnAShownEntry)
{
    auto w = Open(0);
    ASSERT_TRUE(w);
    QelVerticalScroll* bar = w->ScrollAcc();
    const QPoint downArrow(bar->width() / 2, bar->height() - 5);
    const QPoint upArrow(bar->width() / 2, 5);
    for (int k = 0; k < 8; ++k) QTest::mouseClick(bar, Qt::LeftButton, {}, downArrow);
    ASSERT_EQ(bar->Value(), 8);
    QTest::mouseClick(NoteOf(*w, 7), Qt::LeftButton);
    ASSERT_EQ(project.EntryFirstLine, FirstLine(7));
    for (int k = 0; k < 8; ++k) QTest::mouseClick(bar, Qt::LeftButton, {}, upArrow);
    ASSERT_EQ(bar->Value(), 0);

    const QSet<QString> shown = ShownEntries(*w, project);
    EXPECT_FALSE(shown.contains(QStringLiteral("E7")));
    const QString selected = project.JournalLines[static_cast<size_t>(project.EntryFirstLine)].EntryId.TrimmedText();
    EXPECT_TRUE(shown.contains(selected)) << selected.toStdString();
    EXPECT_TRUE(w->CurrentPage().selection.has_value());
    EXPECT_EQ(w->Text1(1)->text(), selected);

    // The entry's text names it by its note.
    ClickTool(*w, 2);
    const QString selectedNote = QStringLiteral("note %1_").arg(selected.mid(1));
    EXPECT_TRUE(clipboard.text.contains(selectedNote)) << clipboard.text.toStdString();
    EXPECT_FALSE(clipboard.text.contains(QStringLiteral("note 7_")));
    ClickTool(*w, 4);
    Save(*w);
    const QStringList ids = SavedEntryIds();
    ASSERT_EQ(ids.size(), Entries - 1);
    EXPECT_FALSE(ids.contains(selected));
    EXPECT_TRUE(ids.contains(QStringLiteral("E7")));
}

// After Ctrl+D, or the tool bar's Delete with or without a box in focus, the page selects an
// entry it shows, the ID# box shows that entry's ID, and the focus is in one of its boxes:
// letters typed next land there, and Ctrl+S saves.
TEST_F(ShownRows, AfterDeleteTheFocusAndTheIdBoxAreInTheSelectedEntry)
{
    enum class Way { CtrlD, ToolWithBox, ToolFromScrollBar };
    const struct {
        const char* how;
        Way way;
    } cases[] = {{"Ctrl+D in a note", Way::CtrlD}, {"tool bar, note in focus", Way::ToolWithBox},
                 {"tool bar, scroll bar in focus", Way::ToolFromScrollBar}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        auto w = Open(FirstLine(4));
        ASSERT_TRUE(w);
        QLineEdit* note = NoteOf(*w, 5);
        QTest::mouseClick(note, Qt::LeftButton);
        ASSERT_EQ(project.EntryFirstLine, FirstLine(5));
        if (c.way == Way::ToolFromScrollBar) Focus(w->ScrollAcc());
        if (c.way == Way::CtrlD)
            KeyRollover::CtrlLetGoFirst(Qt::Key_D);
        else
            ClickTool(*w, 4);
        WindowSystemInput::Deliver();

        ASSERT_EQ(project.LastLine, LastLine(Entries) - LineCount(5));
        // Entry 6 moved into entry 5's place and is selected.
        const QString selected = project.JournalLines[static_cast<size_t>(project.EntryFirstLine)].EntryId.TrimmedText();
        EXPECT_EQ(selected, QStringLiteral("E6"));
        EXPECT_TRUE(w->CurrentPage().selection.has_value());
        EXPECT_EQ(w->Text1(1)->text(), selected);
        ExpectFocusInSelectedEntry(*w);
        const std::optional<RowBox> at = RowBoxOf(*w, QApplication::focusWidget());
        ASSERT_TRUE(at);
        KeyRollover::Type(QStringLiteral("abc"));
        const int line = w->ShownTop() + at->row;
        KeyRollover::CtrlLetGoFirst(Qt::Key_S);
        ASSERT_TRUE(QFile::exists(project.ProjectPath));
        const Project saved = Saved();
        const JournalLine& typed = saved.JournalLines[static_cast<size_t>(line)];
        if (at->column == 0) EXPECT_TRUE(typed.EntryId.TrimmedText().endsWith(QStringLiteral("ABC")));
        else EXPECT_TRUE(typed.Notes.startsWith(QStringLiteral("note 6abc"))) << typed.Notes.toStdString();
        EXPECT_FALSE(SavedEntryIds().contains(QStringLiteral("E5")));
        QFile::remove(project.ProjectPath);
    }
}

// A page key pressed in a row box moves the page on its first press. The focus is then on the
// scroll bar, which hands the letters typed there to the box the page key left, its line brought
// back into view; the key pressed again moves the page again.
TEST_F(ShownRows, PageKeysActOnTheirFirstPressAndLettersAfterThemGoToTheirBox)
{
    using namespace JournalNavigation;
    const struct {
        const char* name;
        Qt::Key key;
        int code;
    } keys[] = {{"Page Down", Qt::Key_PageDown, KeyPageDown}, {"Page Up", Qt::Key_PageUp, KeyPageUp},
                {"Down", Qt::Key_Down, KeyDown},             {"Up", Qt::Key_Up, KeyUp},
                {"End", Qt::Key_End, KeyEnd}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        auto w = Open(FirstLine(20));
        ASSERT_TRUE(w);
        const ShownRowsFrom shown = [&w](int top) { return w->ShownRowsFrom(top); };
        QTest::mouseClick(NoteOf(*w, 21), Qt::LeftButton);
        const int value = w->ScrollAcc()->Value();
        KeyRollover::Down(k.key);
        KeyRollover::Up(k.key);
        const int once = std::clamp(*ScrollKeyTarget(k.code, value, shown, project.LastLine), 0, project.LastLine);
        EXPECT_EQ(w->ScrollAcc()->Value(), once);
        EXPECT_EQ(w->ShownTop(), once);

        const int sounds = prompt.Sounds();
        const QString note = project.JournalLines[static_cast<size_t>(LastLine(21))].Notes;
        KeyRollover::Type(QStringLiteral("abc"));
        const std::optional<RowBox> at = RowBoxOf(*w, QApplication::focusWidget());
        ASSERT_TRUE(at) << "the letters typed after the page key reached no box";
        EXPECT_LT(at->row, w->ShownRowCount());
        EXPECT_EQ(NoteOf(*w, 21), QApplication::focusWidget());
        EXPECT_EQ(prompt.Sounds(), sounds);
        // At the caret the click left.
        const QString typed = project.JournalLines[static_cast<size_t>(LastLine(21))].Notes;
        EXPECT_TRUE(typed.contains(QStringLiteral("abc"), Qt::CaseInsensitive)) << typed.toStdString();
        EXPECT_EQ(QString(typed).remove(QStringLiteral("abc"), Qt::CaseInsensitive).toUpper(), note.toUpper());
        const int shownTop = w->ShownTop();
        KeyRollover::Down(k.key);
        KeyRollover::Up(k.key);
        EXPECT_EQ(w->ScrollAcc()->Value(), std::clamp(*ScrollKeyTarget(k.code, shownTop, shown, project.LastLine), 0, project.LastLine));
        QFile::remove(project.ProjectPath);
    }
}

// Ctrl+D on the scroll bar after a page key deletes the entry the page frames. A figure typed
// next goes to the note the page key left, moved up with the lines after a deleted entry; where
// its own entry was deleted, to the entry selected in its place, as after a delete from a box.
TEST_F(ShownRows, AFigureAfterADeleteOnTheBarGoesToItsLineOrToTheEntrySelectedInItsPlace)
{
    const struct {
        const char* name;
        Qt::Key key;
        int presses;
    } pageKeys[] = {{"Down", Qt::Key_Down, 1}, {"Page Up", Qt::Key_PageUp, 1}, {"Page Down 3 times", Qt::Key_PageDown, 3}};
    bool ownDeletedSeen = false, otherDeletedSeen = false;
    for (const auto& pageKey : pageKeys) {
        SCOPED_TRACE(pageKey.name);
        auto w = Open(FirstLine(20));
        ASSERT_TRUE(w);
        QTest::mouseClick(NoteOf(*w, 21), Qt::LeftButton);
        for (int k = 0; k < pageKey.presses; ++k) {
            KeyRollover::Down(pageKey.key);
            KeyRollover::Up(pageKey.key);
        }
        ASSERT_TRUE(w->ScrollAcc()->hasFocus());
        const int first = project.EntryFirstLine;
        const int last = project.EntryLastLine;
        std::vector<JournalLine> expected(project.JournalLines.begin(), project.JournalLines.begin() + project.LastLine + 1);
        expected.erase(expected.begin() + first, expected.begin() + last + 1);
        const bool ownDeleted = first == FirstLine(21);
        (ownDeleted ? ownDeletedSeen : otherDeletedSeen) = true;
        KeyRollover::Down(Qt::Key_D, Qt::ControlModifier);
        KeyRollover::Up(Qt::Key_D, Qt::ControlModifier);
        QApplication::processEvents();
        const int sounds = prompt.Sounds();
        KeyRollover::Type(QStringLiteral("7"));
        EXPECT_EQ(prompt.Sounds(), sounds);
        ASSERT_EQ(project.LastLine + 1, static_cast<int>(expected.size()));
        // The one line the figure may change.
        const int typedLine = ownDeleted ? -1 : LastLine(21) - (first < FirstLine(21) ? last - first + 1 : 0);
        int changed = 0;
        for (size_t i = 0; i < expected.size(); ++i) {
            if (project.JournalLines[i] == expected[i]) continue;
            ++changed;
            const int line = static_cast<int>(i);
            if (ownDeleted)
                EXPECT_TRUE(line >= project.EntryFirstLine && line <= project.EntryLastLine) << "line " << line;
            else
                EXPECT_EQ(line, typedLine);
        }
        // An entry's ID is written into each of its lines.
        EXPECT_GE(changed, 1) << "the figure landed nowhere";
        if (!ownDeleted) {
            EXPECT_EQ(changed, 1);
            EXPECT_EQ(project.JournalLines[static_cast<size_t>(typedLine)].Notes.size(),
                      expected[static_cast<size_t>(typedLine)].Notes.size() + 1);
        }
    }
    EXPECT_TRUE(ownDeletedSeen && otherDeletedSeen) << "the table no longer tries both deletes";
}

// A window made smaller hides the rows it no longer shows; the entry selected on one of them
// gives way to one the page shows, framed.
TEST_F(ShownRows, AWindowMadeSmallerKeepsTheSelectionOnItsPage)
{
    auto w = Open(0);
    ASSERT_TRUE(w);
    const int shownBefore = w->ShownRowCount();
    const int lastShownEntry = [&] {
        int entry = 1;
        while (entry < Entries && LastLine(entry + 1) < shownBefore) ++entry;
        return entry;
    }();
    QTest::mouseClick(NoteOf(*w, lastShownEntry), Qt::LeftButton);
    w->resize(WindowSize.width(), WindowSize.height() - 100);
    QApplication::processEvents();
    ASSERT_LT(w->ShownRowCount(), shownBefore);
    for (int r = w->ShownRowCount(); r < w->RowCount(); ++r)
        for (int c = 0; c < 5; ++c) EXPECT_FALSE(BoxAt(*w, r, c)->isVisible()) << "row " << r << ", box " << c;
    EXPECT_LE(project.EntryFirstLine, w->ShownTop() + w->ShownRowCount() - 1);
    EXPECT_GE(project.SelectedLine, w->ShownTop());
    EXPECT_LT(project.SelectedLine, w->ShownTop() + w->ShownRowCount());
    EXPECT_TRUE(w->CurrentPage().selection.has_value());
}
