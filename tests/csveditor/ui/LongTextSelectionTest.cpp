// An editor shows a long text a part at a time, but a selection is the user's: Ctrl+A, Shift
// with Ctrl+Home or End, a triple click and a drag to the edge select as far into the text as
// the user took them, and what is typed over the selection replaces exactly that part of the
// whole text, in the cell, the column title and the row title alike.
#include "SheetFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>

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

}  // namespace
