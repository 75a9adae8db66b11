// Every key a box of the journal window leaves out is told by the refusal sound, with the reason
// where the box does not show it, and the line keeps what the box shows; keys that move or
// command are no refusals.
#include "EntriesWindowFixture.h"
#include "accounting/model/RowValueParsing.h"
#include "platform/Prompt.h"
#include "tests/support/HeldKey.h"

#include <QClipboard>
#include <QGuiApplication>
#include <functional>

namespace {

// Every case runs on the same window and journal, one after another: only the scroll position and
// the prompt are reset between cases, so each case starts from the journal the earlier cases left.
// For "_" in a note, the line keeps a trailing "_" (for example "ab_") that the box does not show.
TEST_F(EntriesWindowTest, EveryKeyABoxLeavesOutIsToldAndTheLineKeepsWhatTheBoxShows)
{
    FillJournal(3);
    auto w = StartWindow();
    ASSERT_TRUE(w);
    w->ScrollAcc()->SetValue(0);
    // Selecting everything first makes the pasted text replace the whole box rather than join what
    // is there. Ctrl+V then goes through the box's own key handling, so the refusal rules apply to
    // the paste too.
    const auto paste = [](QLineEdit* box, const QString& clip) {
        Focus(box);
        box->selectAll();
        QGuiApplication::clipboard()->setText(clip);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    };
    // Fifteen figures is one more than the 14 that the amount cases expect the box to keep.
    const QString fifteen = QStringLiteral("123456789012345");
    const struct Case {
        const char* name;
        std::function<QLineEdit*()> box;
        std::function<void(QLineEdit*)> keys;
        QString shown;
        int sounds;
        QStringList messages;
        std::function<bool()> lineHolds;  // the journal holds what the box shows
    } cases[] = {
        {"a letter in an amount", [&] { return w->DebitAmountText(0); },
         [](QLineEdit* box) { Type(box, QStringLiteral("12a3")); }, QStringLiteral("123"), 1, {},
         [&] { return Line(0).Amount == Currency::FromWhole(123); }},
        {"a letter in an account number", [&] { return w->DebitFolio(0); },
         [](QLineEdit* box) { Type(box, QStringLiteral("10x00")); }, QStringLiteral("1000"), 1, {},
         [&] { return Line(0).AccountFolio == Currency::FromWhole(1000); }},
        {"a letter typed with AltGr in an account number", [&] { return w->DebitFolio(0); },
         [](QLineEdit* box) {
             Type(box, QStringLiteral("10"));
             // Control with Alt carrying the text "x" is how an AltGr letter arrives. The case
             // expects it refused like a plain letter, with one sound, and not taken as a command.
             QKeyEvent altGr(QEvent::KeyPress, Qt::Key_X, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("x"));
             QApplication::sendEvent(box, &altGr);
             QTest::keyClicks(box, QStringLiteral("00"));
         },
         QStringLiteral("1000"), 1, {}, [&] { return Line(0).AccountFolio == Currency::FromWhole(1000); }},
        {"\"_\" in a note", [&] { return w->AccNote(1); }, [](QLineEdit* box) { Type(box, QStringLiteral("a_b")); },
         QStringLiteral("ab"), 1, {NoteSeparatorRefusedNotice}, [&] { return Line(1).Notes == QStringLiteral("ab_"); }},
        {"\"_\" pasted into a note", [&] { return w->AccNote(1); },
         [&](QLineEdit* box) { paste(box, QStringLiteral("x_y")); }, QStringLiteral("xy"), 1,
         {NoteSeparatorRefusedNotice}, [&] { return Line(1).Notes == QStringLiteral("xy_"); }},
        {"a figure past a full amount", [&] { return w->DebitAmountText(0); },
         [&](QLineEdit* box) { Type(box, fifteen); }, fifteen.left(14), 1, {},
         [&] { return Line(0).Amount == Currency::FromWhole(12345678901234); }},
        {"an amount pasted past the box's limit", [&] { return w->DebitAmountText(0); },
         [&](QLineEdit* box) { paste(box, fifteen); }, fifteen.left(14), 1, {PasteCutShortNotice(14)},
         [&] { return Line(0).Amount == Currency::FromWhole(12345678901234); }},
        {"letters past a full entry ID", [&] { return w->JournalID(0); },
         [](QLineEdit* box) { Type(box, QStringLiteral("abcdefghijklmnop")); }, QStringLiteral("ABCDEFGHIJKLMN"), 2, {},
         [&] { return Line(0).EntryId.TrimmedText() == QStringLiteral("ABCDEFGHIJKLMN"); }},
        {"a letter past a full ID search", [&] { return w->Text1(1); },
         [](QLineEdit* box) { Type(box, QStringLiteral("ABCDEFGHIJKLMNO")); }, QStringLiteral("ABCDEFGHIJKLMN"), 1, {},
         [] { return true; }},
        {"a letter in the date box", [&] { return w->Datetext()->DateX(); },
         [&](QLineEdit* box) {
             // Focusing another box first makes the date box take the focus afresh before its text
             // is set.
             Focus(w->JournalID(0));
             Focus(box);
             box->setText(QStringLiteral("3/15/2024"));
             // "x" and "~" are each refused, which accounts for the case's two sounds.
             QTest::keyClicks(box, QStringLiteral("x~"));
             // The focus leaves the date box before the checks run, and the line is then expected
             // to hold 2024-03-15.
             Focus(w->DebitAmountText(0));
         },
         QStringLiteral("3/15/2024"), 2, {}, [&] { return Line(0).EntryDate == Day(2024, 3, 15); }},
        // A held key is one press: its repeats, unmarked as the window system sends most of them,
        // rang one sound each.
        {"a letter held in an amount, then typed again", [&] { return w->DebitAmountText(0); },
         [](QLineEdit* box) {
             Focus(box);
             Type(box, QStringLiteral("12"));
             // The hold and its repeats ring one sound. The "x" typed on the next line rings the
             // second. "3" is accepted, which gives "123".
             HeldKey::Hold(Qt::Key_X, Qt::NoModifier, 16);
             QTest::keyClicks(box, QStringLiteral("x3"));
         },
         QStringLiteral("123"), 2, {}, [&] { return Line(0).Amount == Currency::FromWhole(123); }},
        {"a figure held past a full amount", [&] { return w->DebitAmountText(0); },
         [&](QLineEdit* box) {
             Focus(box);
             // Ten figures leave room for four more in a box that keeps 14.
             Type(box, fifteen.left(10));
             // Four of the held "5"s fill the box to 12345678905555. The repeats past that ring
             // only one sound between them.
             HeldKey::Hold(Qt::Key_5, Qt::NoModifier, 12);
         },
         fifteen.left(10) + QStringLiteral("5555"), 1, {},
         [&] { return Line(0).Amount == Currency::FromWhole(12345678905555); }},
        {"keys that move or command", [&] { return w->DebitAmountText(0); },
         [](QLineEdit* box) {
             // This case expects no sound at all and the box still showing "12" after every move
             // and command key.
             Type(box, QStringLiteral("12"));
             // End is left out: in a row box it pages the journal.
             for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_F2})
                 QTest::keyClick(box, key);
             // Ctrl+A and Ctrl+C are commands, not refused letters, so they must ring nothing.
             QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
         },
         QStringLiteral("12"), 0, {}, [&] { return Line(0).Amount == Currency::FromWhole(12); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Putting the page back at the top makes row 0 and row 1 name the same journal lines in
        // every case.
        w->ScrollAcc()->SetValue(0);
        QLineEdit* box = c.box();
        // Clearing the prompt makes the sound count and messages belong to this case alone.
        prompt.Clear();
        c.keys(box);
        EXPECT_EQ(box->text(), c.shown);
        EXPECT_EQ(prompt.Sounds(), c.sounds);
        EXPECT_EQ(prompt.MessageTexts(), c.messages);
        EXPECT_TRUE(c.lineHolds());
    }
}

// A name no account's name begins with is left out, key by key, with the sound: the list shows
// the names there are, and the line keeps its account.
TEST_F(EntriesWindowTest, AKeyNoAccountNameGoesOnWithSoundsAndLeavesTheAccount)
{
    FillJournal(3);
    auto w = StartWindow();
    ASSERT_TRUE(w);
    w->ScrollAcc()->SetValue(0);
    QComboBox* account = w->DebitAccName(0);
    Focus(account);
    // With the caret moved to the end and nothing selected, the typed keys extend the name instead
    // of replacing it.
    account->lineEdit()->end(false);
    const QString before = account->currentText();
    prompt.Clear();
    // Each "~" matches no account name, so each rings once, giving two sounds. The shown name and
    // the line's account number 1000 stay as they were.
    QTest::keyClicks(account, QStringLiteral("~~"));
    EXPECT_EQ(prompt.Sounds(), 2);
    EXPECT_EQ(account->currentText(), before);
    EXPECT_EQ(Line(0).AccountFolio, Currency::FromWhole(1000));
}

}  // namespace
