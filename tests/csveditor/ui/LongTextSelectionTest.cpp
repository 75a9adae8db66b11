// An editor shows a long text a part at a time, but a selection is the user's: Ctrl+A, Shift
// with Ctrl+Home or End, a triple click and a drag to the edge select as far into the text as
// the user took them, and what is typed over the selection replaces exactly that part of the
// whole text, in the cell, the column title and the row title alike.
#include "SheetFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <functional>
#include <memory>

namespace long_text_selection_test {

namespace {

// Letters only (no number or date), every stretch of it found at one place only: four-letter
// counters one after another.
QString LongText(qsizetype length) {
    QString text;
    text.reserve(length + 4);
    for (int i = 0; text.size() < length; ++i)
        for (int digit = 0, n = i; digit < 4; ++digit, n /= 26) text += QChar(u'a' + n % 26);
    text.truncate(length);
    return text;
}

enum class Field { Cell, ColumnTitle, RowTitle };

struct EditorCase {
    const char* name;
    Field field;
};
const EditorCase Editors[] = {{"cell", Field::Cell}, {"column title", Field::ColumnTitle}, {"row title", Field::RowTitle}};

class LongTextSelectionTest : public SheetFixture {
protected:
    QString path;

    // The column title (1, 0), the row title (0, 1) and the cell (1, 1) hold `text`.
    void LoadWith(const QString& text) {
        Make();
        const QByteArray bytes = text.toLatin1();
        path = WriteFile(QStringLiteral("long.csv"), Lines("h0," + bytes + ",c2", bytes + "," + bytes + ",z"));
        ASSERT_TRUE(sheet->LoadFile(path));
    }
    static QByteArray Lines(const QByteArray& first, const QByteArray& second) {
        return first + "\r\n" + second + "\r\nr2,y,z\r\n";
    }
    // The file as saved when `field` holds `now` and the others still `text`.
    static QByteArray Expected(Field field, const QString& text, const QString& now) {
        const QByteArray was = text.toLatin1(), is = now.toLatin1();
        return Lines("h0," + (field == Field::ColumnTitle ? is : was) + ",c2",
                     (field == Field::RowTitle ? is : was) + "," + (field == Field::Cell ? is : was) + ",z");
    }
    // Loads the file and opens the editor of `field`.
    QLineEdit* LoadAndOpen(const QString& text, Field field) {
        LoadWith(text);
        return Open(field);
    }
    QLineEdit* Open(Field field) {
        const GridView& v = sheet->View();
        switch (field) {
        case Field::Cell:
            OpenCell(1, 1);
            return Editor();
        case Field::ColumnTitle:
            Press(QPoint(v.CellWidth + 10, 5));
            return sheet->ColTextEdit();
        case Field::RowTitle:
            Press(QPoint(v.CellWidth / 2, v.RowHeight + 5));
            return sheet->RowTextEdit();
        }
        return nullptr;
    }
    QByteArray Saved() {
        dialog.answers = {QStringLiteral("long.csv")};
        sheet->SaveFile();
        return ReadFile(path);
    }
    // Where the caret stands in the whole text, found from the part the editor shows.
    static qsizetype CaretInWhole(const QLineEdit* editor, const QString& whole) {
        const qsizetype shownFrom = whole.indexOf(editor->text());
        return shownFrom < 0 ? -1 : shownFrom + editor->cursorPosition();
    }
    // Brings the caret into the part before the one the editor first shows, as Left at the
    // edge of that part does.
    static void CaretBackIntoTheText(QLineEdit* editor) {
        editor->setCursorPosition(0);
        QTest::keyClick(editor, Qt::Key_Left);
    }
    // Picks `label` from the editor's own menu, as the right button shows it.
    static void Pick(QLineEdit* editor, const QString& label) {
        const std::unique_ptr<QMenu> menu(static_cast<SlicedLineEdit*>(editor)->CreateEditMenu());
        for (QAction* action : menu->actions()) {
            if (action->text().section(u'\t', 0, 0) != label) continue;
            ASSERT_TRUE(action->isEnabled()) << label.toStdString();
            action->trigger();
            return;
        }
        FAIL() << "no " << label.toStdString() << " in the menu";
    }
    static void Commit(QLineEdit* editor, const QString& preedit, const QString& commit) {
        QInputMethodEvent event(preedit, {});
        event.setCommitString(commit);
        QApplication::sendEvent(editor, &event);
    }
    static void Mouse(QLineEdit* editor, QEvent::Type type, int x, Qt::MouseButtons buttons) {
        const QPointF at(x, editor->height() / 2);
        QMouseEvent event(type, at, editor->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(editor, &event);
    }
};

TEST_F(LongTextSelectionTest, CtrlAThenTypingKeepsOnlyWhatIsTyped) {
    for (const qsizetype length : {9000, 100000}) {
        const QString text = LongText(length);
        for (const EditorCase& e : Editors) {
            SCOPED_TRACE(std::string(e.name) + " " + std::to_string(length));
            QLineEdit* editor = LoadAndOpen(text, e.field);
            ASSERT_TRUE(editor->isVisible());
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(editor, QStringLiteral("Amount"));
            EXPECT_EQ(sheet->EditorText(editor), "Amount");
            EXPECT_EQ(Saved(), Expected(e.field, text, QStringLiteral("Amount")));
        }
    }
}

TEST_F(LongTextSelectionTest, ShiftCtrlHomeOrEndFromTheMiddleReplacesExactlyThatSide) {
    for (const qsizetype length : {9000, 100000}) {
        const QString text = LongText(length);
        for (const EditorCase& e : Editors) {
            for (const Qt::Key key : {Qt::Key_End, Qt::Key_Home}) {
                SCOPED_TRACE(std::string(e.name) + " " + std::to_string(length) + (key == Qt::Key_End ? " End" : " Home"));
                QLineEdit* editor = LoadAndOpen(text, e.field);
                CaretBackIntoTheText(editor);
                const qsizetype caret = CaretInWhole(editor, text);
                ASSERT_GT(caret, 0);
                ASSERT_LT(caret, length);
                QTest::keyClick(editor, key, Qt::ShiftModifier | Qt::ControlModifier);
                ASSERT_TRUE(editor->isVisible()) << "the key left the editor";
                QTest::keyClicks(editor, QStringLiteral("xy"));
                const QString now = key == Qt::Key_End ? text.left(caret) + "xy" : "xy" + text.mid(caret);
                EXPECT_EQ(sheet->EditorText(editor), now);
                EXPECT_EQ(Saved(), Expected(e.field, text, now));
            }
        }
    }
}

TEST_F(LongTextSelectionTest, ATripleClickSelectsTheWholeText) {
    const QString text = LongText(100000);
    for (const EditorCase& e : Editors) {
        SCOPED_TRACE(e.name);
        QLineEdit* editor = LoadAndOpen(text, e.field);
        Mouse(editor, QEvent::MouseButtonPress, 5, Qt::LeftButton);
        Mouse(editor, QEvent::MouseButtonRelease, 5, Qt::NoButton);
        Mouse(editor, QEvent::MouseButtonDblClick, 5, Qt::LeftButton);
        Mouse(editor, QEvent::MouseButtonRelease, 5, Qt::NoButton);
        Mouse(editor, QEvent::MouseButtonPress, 5, Qt::LeftButton);
        Mouse(editor, QEvent::MouseButtonRelease, 5, Qt::NoButton);
        QTest::keyClicks(editor, QStringLiteral("Opening"));
        EXPECT_EQ(sheet->EditorText(editor), "Opening");
        EXPECT_EQ(Saved(), Expected(e.field, text, QStringLiteral("Opening")));
    }
}

// A drag past the editor's left edge goes on into the text before the part first shown, up
// to the start of the text.
TEST_F(LongTextSelectionTest, ADragToTheEdgeReachesTheStartOfTheText) {
    const QString text = LongText(30000);
    for (const EditorCase& e : Editors) {
        SCOPED_TRACE(e.name);
        QLineEdit* editor = LoadAndOpen(text, e.field);
        // The box scrolls its text as it paints, and the user presses on what it shows.
        editor->grab();
        Mouse(editor, QEvent::MouseButtonPress, 5, Qt::LeftButton);
        const qsizetype from = CaretInWhole(editor, text);
        ASSERT_GT(from, 20000);
        // Each move past the edge takes the selection a stretch further, as the box scrolls.
        for (int move = 0; move < 5000 && CaretInWhole(editor, text) > 0; ++move) {
            Mouse(editor, QEvent::MouseMove, -1000, Qt::LeftButton);
            editor->grab();
        }
        Mouse(editor, QEvent::MouseButtonRelease, -1000, Qt::NoButton);
        ASSERT_EQ(CaretInWhole(editor, text), 0);
        QTest::keyClick(editor, Qt::Key_X);
        const QString now = "x" + text.mid(from);
        EXPECT_EQ(sheet->EditorText(editor), now);
        EXPECT_EQ(Saved(), Expected(e.field, text, now));
    }
}

// Copy and cut take the whole selection, not the part of it the editor shows.
TEST_F(LongTextSelectionTest, CutTakesTheWholeSelection) {
    const QString text = LongText(20000);
    QLineEdit* editor = LoadAndOpen(text, Field::Cell);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), text);
    EXPECT_EQ(sheet->EditorText(editor), "");
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(sheet->EditorText(editor), text);
}

// Undo takes back a replacement of the whole text at once, however long the text, and redo
// makes it again: the box shows a part of the text and is refilled as it moves, so its own
// history would give back an empty field.
TEST_F(LongTextSelectionTest, UndoBringsBackTheWholeTextAndRedoTheReplacement) {
    struct Steps {
        const char* name;
        std::function<void(QLineEdit*)> undo, redo;
    };
    const Steps steps[] = {
        {"Ctrl+Z, Ctrl+Y", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier); },
         [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_Y, Qt::ControlModifier); }},
        {"Ctrl+Z, Ctrl+Shift+Z", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier); },
         [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }},
        {"menu", [](QLineEdit* e) { Pick(e, QStringLiteral("&Undo")); }, [](QLineEdit* e) { Pick(e, QStringLiteral("&Redo")); }},
    };
    for (const qsizetype length : {40, 9000, 100000}) {
        const QString text = LongText(length);
        for (const EditorCase& e : Editors) {
            for (const Steps& step : steps) {
                SCOPED_TRACE(std::string(e.name) + " " + std::to_string(length) + " " + step.name);
                QLineEdit* editor = LoadAndOpen(text, e.field);
                QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(editor, QStringLiteral("Xy"));
                ASSERT_EQ(Saved(), Expected(e.field, text, QStringLiteral("Xy")));
                step.undo(editor);
                EXPECT_EQ(sheet->EditorText(editor), text);
                EXPECT_EQ(Saved(), Expected(e.field, text, text));
                // Nothing before the replacement to take back.
                QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
                EXPECT_EQ(Saved(), Expected(e.field, text, text));
                step.redo(editor);
                EXPECT_EQ(sheet->EditorText(editor), "Xy");
                EXPECT_EQ(Saved(), Expected(e.field, text, QStringLiteral("Xy")));
            }
        }
    }
}

// Steps inside a long text go back one by one, each to the text as it was, and come again.
TEST_F(LongTextSelectionTest, UndoStepsBackThroughEditsInsideALongText) {
    const QString text = LongText(100000);
    QLineEdit* editor = LoadAndOpen(text, Field::Cell);
    CaretBackIntoTheText(editor);
    const qsizetype caret = CaretInWhole(editor, text);
    // The text is at its limit: two characters go before two come.
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, QStringLiteral("ab"));
    const QString steps[] = {text, text.left(caret - 1) + text.mid(caret), text.left(caret - 2) + text.mid(caret),
                             text.left(caret - 2) + "ab" + text.mid(caret)};
    ASSERT_TRUE(sheet->EditorText(editor) == steps[3]);
    for (int step = 2; step >= 0; --step) {
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(sheet->EditorText(editor) == steps[step]) << "undone to step " << step;
    }
    EXPECT_TRUE(Saved() == Expected(Field::Cell, text, text));
    for (int step = 1; step <= 3; ++step) {
        QTest::keyClick(editor, Qt::Key_Y, Qt::ControlModifier);
        EXPECT_TRUE(sheet->EditorText(editor) == steps[step]) << "redone to step " << step;
    }
    EXPECT_TRUE(Saved() == Expected(Field::Cell, text, steps[3]));
}

// Keys, undo and redo inside an edited long text leave the field and its editor holding one
// text between them, as typed: a second copy would be made of the whole text at every change.
TEST_F(LongTextSelectionTest, EditsInsideALongTextKeepOneCopyOfIt) {
    const QString text = LongText(100000);
    for (const EditorCase& e : Editors) {
        SCOPED_TRACE(e.name);
        const auto editor = static_cast<SlicedLineEdit*>(LoadAndOpen(text, e.field));
        const int col = e.field == Field::RowTitle ? 0 : 1, row = e.field == Field::ColumnTitle ? 0 : 1;
        CaretBackIntoTheText(editor);
        const qsizetype caret = CaretInWhole(editor, text);
        const auto stepTo = [&](const std::function<void()>& step, const QString& now) {
            step();
            const QString held = Model().TextForm(col, row);
            EXPECT_TRUE(held == now);
            EXPECT_TRUE(held.isSharedWith(editor->Whole()));
        };
        const QString edited = text.left(caret - 2) + "ab" + text.mid(caret);
        stepTo([&] { QTest::keyClick(editor, Qt::Key_Backspace); }, text.left(caret - 1) + text.mid(caret));
        stepTo([&] { QTest::keyClick(editor, Qt::Key_Backspace); }, text.left(caret - 2) + text.mid(caret));
        stepTo([&] { QTest::keyClicks(editor, QStringLiteral("ab")); }, edited);
        stepTo([&] { QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier); }, text.left(caret - 2) + text.mid(caret));
        stepTo([&] { QTest::keyClick(editor, Qt::Key_Y, Qt::ControlModifier); }, edited);
        EXPECT_TRUE(Saved() == Expected(e.field, text, edited));
    }
}

// Every way of putting something in place of a selection of all of a long text leaves exactly
// what was put in, in every editor.
TEST_F(LongTextSelectionTest, EveryWayOfReplacingTheWholeTextLeavesOnlyTheNewText) {
    const auto selectAllKeys = [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier); };
    const auto type = [](QLineEdit* e) { QTest::keyClicks(e, QStringLiteral("Amount")); };
    struct Way {
        const char* name;
        std::function<void(QLineEdit*)> replace;
    };
    const Way ways[] = {
        {"Ctrl+A, typing", [&](QLineEdit* e) { selectAllKeys(e); type(e); }},
        {"Ctrl+A, input method commit", [&](QLineEdit* e) { selectAllKeys(e); Commit(e, {}, QStringLiteral("Amount")); }},
        {"Ctrl+A, input method composing then commit",
         [&](QLineEdit* e) {
             selectAllKeys(e);
             Commit(e, QStringLiteral("Am"), {});
             Commit(e, {}, QStringLiteral("Amount"));
         }},
        {"Ctrl+A, menu Delete, typing", [&](QLineEdit* e) { selectAllKeys(e); Pick(e, QStringLiteral("Delete")); type(e); }},
        {"Ctrl+A, menu Paste", [&](QLineEdit* e) { selectAllKeys(e); Pick(e, QStringLiteral("&Paste")); }},
        {"Ctrl+A, Ctrl+V", [&](QLineEdit* e) { selectAllKeys(e); QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier); }},
        {"menu Select All, typing", [&](QLineEdit* e) { Pick(e, QStringLiteral("Select All")); type(e); }},
        {"menu Select All, menu Cut, typing",
         [&](QLineEdit* e) {
             Pick(e, QStringLiteral("Select All"));
             Pick(e, QStringLiteral("Cu&t"));
             type(e);
         }},
        {"selectAll(), typing", [&](QLineEdit* e) { e->selectAll(); type(e); }},
    };
    const QString text = LongText(20000);
    for (const EditorCase& e : Editors) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(e.name) + ", " + way.name);
            QLineEdit* editor = LoadAndOpen(text, e.field);
            QApplication::clipboard()->setText(QStringLiteral("Amount"));
            way.replace(editor);
            EXPECT_EQ(sheet->EditorText(editor), "Amount");
            EXPECT_EQ(Saved(), Expected(e.field, text, QStringLiteral("Amount")));
        }
    }
}

// A character typed or pasted into a text at the editor's limit is left out, and the user
// hears of it once for each.
TEST_F(LongTextSelectionTest, ACharacterPastTheLimitIsRefusedWithANotice) {
    for (const qsizetype length : {300, 100000}) {
        SCOPED_TRACE(length);
        const QString text = LongText(length);
        QLineEdit* editor = LoadAndOpen(text, Field::Cell);
        QSignalSpy notices(static_cast<SlicedLineEdit*>(editor), &SlicedLineEdit::Refused);
        QTest::keyClicks(editor, QStringLiteral("abc"));
        EXPECT_EQ(notices.count(), 3);
        QApplication::clipboard()->setText(QStringLiteral("xyz"));
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(notices.count(), 4);
        EXPECT_EQ(sheet->EditorText(editor), text);
        // Room made, a character goes in without a notice.
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClick(editor, Qt::Key_Q);
        EXPECT_EQ(notices.count(), 4);
        EXPECT_EQ(sheet->EditorText(editor), text.chopped(1) + "q");
    }
    QLineEdit* editor = LoadAndOpen(QStringLiteral("short"), Field::Cell);
    QSignalSpy notices(static_cast<SlicedLineEdit*>(editor), &SlicedLineEdit::Refused);
    QTest::keyClicks(editor, QStringLiteral("abc"));
    EXPECT_EQ(notices.count(), 0);
}

// A cell at its typing limit of 255 characters: a paste or a key that meets the limit is told
// with the programs' one refusal notice, once: the sound, and for a paste, left out or cut
// short, the reason in words; what fits goes in without one. Each is checked in the saved file.
TEST_F(LongTextSelectionTest, WhatMeetsACellsTypingLimitIsToldOnce) {
    const QString full(255, u'x');
    struct Case {
        const char* name;
        int deleted;  // characters taken off the end first
        std::function<void(QLineEdit*)> act;
        QString stored;
        int sounds;
        bool told;  // the reason given in words
    };
    const auto ctrlV = [](QLineEdit* editor) { QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier); };
    const Case cases[] = {
        {"Ctrl+V cut short", 2, ctrlV, full.chopped(2) + "PA", 1, true},
        {"the menu's Paste cut short", 2, [](QLineEdit* editor) { static_cast<SlicedLineEdit*>(editor)->PasteOverSelection(); },
         full.chopped(2) + "PA", 1, true},
        {"Ctrl+V with no room", 0, ctrlV, full, 1, true},
        {"Ctrl+V that fits", 5, ctrlV, full.chopped(5) + "PASTE", 0, false},
        {"a letter with no room", 0, [](QLineEdit* editor) { QTest::keyClick(editor, Qt::Key_Q); }, full, 1, false},
        {"a letter with room", 1, [](QLineEdit* editor) { QTest::keyClick(editor, Qt::Key_Q); }, full.chopped(1) + "q",
         0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit* editor = LoadAndOpen(full, Field::Cell);
        prompt.Clear();
        for (int k = 0; k < c.deleted; ++k) QTest::keyClick(editor, Qt::Key_Backspace);
        QApplication::clipboard()->setText(QStringLiteral("PASTE"));
        c.act(editor);
        EXPECT_EQ(prompt.Sounds(), c.sounds);
        EXPECT_EQ(prompt.MessageTexts(), c.told ? QStringList{PasteCutShortNotice(255)} : QStringList());
        EXPECT_EQ(sheet->EditorText(editor), c.stored);
        EXPECT_EQ(Saved(), Expected(Field::Cell, full, c.stored));
    }
}

}  // namespace

}  // namespace long_text_selection_test
