// Typing at speed in the journal rows: a shortcut or a navigation key acts once, as it goes
// down, on the entry selected then; the key typed next, pressed before the last one comes up,
// goes wherever the first one left the focus (from the scroll bar, back into the box the page
// key left); and Ctrl let go before its letter still counts
// (every shortcut case here lets Ctrl go first).
#include "EntriesWindowFixture.h"
#include "accounting/files/ProjectMatchesFile.h"
#include "controls/LoadSave.h"
#include "tests/controls/opensave/ModalDriver.h"
#include "tests/support/KeyRollover.h"
#include <QFile>

namespace keys_on_press_test {

namespace {

enum class Box { Id, Name, Folio, Amount, Note };
enum class Order { CtrlFirst, NextRolled };

struct KeyCase {
    const char* how;
    Box box;
    Qt::Key key;
    bool ctrl;
    Order order;
    bool saved;
    bool deleted;  // the entry the box belongs to
    bool opened;   // the open dialog was shown
    bool toScrollBar;
    int value = 0;  // the page's first line after the keys
};

QWidget* BoxOf(TAcount& w, Box box)
{
    switch (box) {
    case Box::Id: return w.JournalID(0);
    case Box::Name: return w.DebitAccName(0);
    case Box::Folio: return w.DebitFolio(0);
    case Box::Amount: return w.DebitAmountText(0);
    case Box::Note: return w.AccNote(1);
    }
    return nullptr;
}

void Press(const KeyCase& c)
{
    using namespace KeyRollover;
    const Qt::KeyboardModifiers mods = c.ctrl ? Qt::ControlModifier : Qt::NoModifier;
    if (c.ctrl) Down(Qt::Key_Control, Qt::ControlModifier);
    Down(c.key, mods);
    if (c.ctrl) Up(Qt::Key_Control);
    if (c.order == Order::NextRolled) Down(Qt::Key_A);
    Up(c.key);
    if (c.order == Order::NextRolled) Up(Qt::Key_A);
}

}  // namespace

TEST_F(EntriesWindowTest, KeysActWhenTheyGoDownOnTheEntrySelectedThen)
{
    const KeyCase cases[] = {
        {"Ctrl+S in a note, Ctrl let go first", Box::Note, Qt::Key_S, true, Order::CtrlFirst, true, false, false, false},
        {"Ctrl+S in an ID, next key rolled", Box::Id, Qt::Key_S, true, Order::NextRolled, true, false, false, false},
        {"Ctrl+D in an ID, Ctrl let go first", Box::Id, Qt::Key_D, true, Order::CtrlFirst, false, true, false, false},
        {"Ctrl+D in a note, next key rolled", Box::Note, Qt::Key_D, true, Order::NextRolled, false, true, false, false},
        {"Ctrl+O in a name, Ctrl let go first", Box::Name, Qt::Key_O, true, Order::CtrlFirst, false, false, true, false},
        {"Ctrl+S in a number box", Box::Folio, Qt::Key_S, true, Order::CtrlFirst, true, false, false, false},
        {"Ctrl+D in an amount, next key rolled", Box::Amount, Qt::Key_D, true, Order::NextRolled, false, true, false, false},
        {"Down in an amount, next key rolled", Box::Amount, Qt::Key_Down, false, Order::NextRolled, false, false, false, true, 1},
        {"Up in an ID, next key rolled", Box::Id, Qt::Key_Up, false, Order::NextRolled, false, false, false, true},
        {"Page Down in a note, next key rolled", Box::Note, Qt::Key_PageDown, false, Order::NextRolled, false, false, false, true, 3},
        {"Page Up in a number, next key rolled", Box::Folio, Qt::Key_PageUp, false, Order::NextRolled, false, false, false, true},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.how);
        FillJournal(3);
        const QString path = dir.filePath("books.cvn");
        // Leaving a project its file holds asks nothing; where no way out is taken, a marker in
        // the file's place shows whether the keys saved.
        const QByteArray oldBytes = c.opened ? ProjectBytes(project) : QByteArray("not yet saved");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(oldBytes);
        file.close();
        project.ProjectPath = path;
        auto w = StartWindow();
        ASSERT_TRUE(w);
        w->ScrollAcc()->SetValue(0);
        QWidget* box = BoxOf(*w, c.box);
        Focus(box);
        auto* edit = qobject_cast<QLineEdit*>(box);
        const QString textBefore = edit ? edit->text() : QString();
        auto openDialog = WhenModal<LoadSave>([](LoadSave& d) { d.Command1_Click(2); });

        Press(c);

        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll() != oldBytes, c.saved);
        file.close();
        EXPECT_EQ(project.LastLine, c.deleted ? 3 : 5);
        // After a delete the focus is in the entry that took the deleted one's place, which the
        // key typed next may reach.
        const bool takesLetters = c.box == Box::Id || c.box == Box::Note;
        if (c.deleted)
            EXPECT_TRUE(Line(0).EntryId.TrimmedText().startsWith(QStringLiteral("E1")));
        else
            EXPECT_EQ(Line(0).EntryId.TrimmedText(), c.toScrollBar && c.box == Box::Id ? "E0A" : "E0");
        EXPECT_EQ(openDialog->Runs(), c.opened ? 1 : 0);
        // A page key moves the page as it hands the focus to the scroll bar; the key typed
        // next goes back to the box the keys went down in, its line brought back into view.
        if (c.toScrollBar) {
            auto* typedIn = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_TRUE(typedIn) << "the key typed after the page key reached no box";
            EXPECT_EQ(typedIn->text().toUpper(), takesLetters ? (textBefore + u'a').toUpper() : textBefore.toUpper());
            EXPECT_LE(w->ScrollAcc()->Value(), c.value);
        } else {
            EXPECT_EQ(w->ScrollAcc()->Value(), c.value);
        }
        // The key typed next reached no entry but the one the keys went down on (the entry
        // shown in that row once it is deleted among them), and a box that takes no letters
        // kept its text.
        const int first = c.deleted ? 1 : 0;
        for (int k = first; k < 3; ++k) {
            const int line = 2 * (k - first);
            const QString id = QStringLiteral("E%1").arg(k);
            EXPECT_TRUE(Line(line).EntryId.TrimmedText().startsWith(id)) << Line(line).EntryId.TrimmedText().toStdString();
            if (k == first) continue;
            EXPECT_EQ(Line(line).EntryId.TrimmedText(), id);
            EXPECT_EQ(Line(line + 1).Notes, QStringLiteral("note %1_").arg(k));
        }
        // (A box whose entry was deleted shows the next entry's.)
        if (edit && !c.deleted && !takesLetters) EXPECT_EQ(edit->text(), textBefore);
    }
}

// Ctrl+D goes down on one entry; the page is scrolled and the note box of the entry now in
// that row clicked before the keys come up. Only the first entry is deleted.
TEST_F(EntriesWindowTest, CtrlDeleteLetGoOnAnotherEntryDeletesOnlyTheEntryItWentDownOn)
{
    FillJournal(4);
    auto w = StartWindow();
    ASSERT_TRUE(w);
    w->ScrollAcc()->SetValue(0);
    Focus(w->AccNote(1));
    KeyRollover::Down(Qt::Key_Control, Qt::ControlModifier);
    KeyRollover::Down(Qt::Key_D, Qt::ControlModifier);
    w->ScrollAcc()->SetValue(2);
    WindowSystemInput::QueueClick(w->AccNote(1));
    QApplication::processEvents();
    ASSERT_TRUE(w->AccNote(1)->hasFocus());
    KeyRollover::Up(Qt::Key_D, Qt::ControlModifier);
    KeyRollover::Up(Qt::Key_Control);
    EXPECT_TRUE(prompt.Messages().isEmpty());
    ASSERT_EQ(project.LastLine, 5);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Line(2 * k).EntryId.TrimmedText(), QStringLiteral("E%1").arg(k + 1));
}

}  // namespace keys_on_press_test
