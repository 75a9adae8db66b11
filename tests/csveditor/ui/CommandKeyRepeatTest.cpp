// A command key held a moment too long repeats, as the window system repeats it (mostly
// unmarked): the commands that act once (insert and delete a row, print, save, open) act on the
// first press alone, whichever editor has the keys, while the keys that move or type keep
// repeating.
#include "SheetFixture.h"

#include "tests/support/HeldKey.h"
#include "tests/support/ProgressWatch.h"

#include <QApplication>
#include <functional>

namespace command_key_repeat_test {

namespace {

enum class Field { Cell, ColumnTitle, RowTitle };

class CommandKeyRepeatTest : public SheetFixture {
protected:
    QString path;

    void LoadTable() {
        Make();
        QByteArray bytes = "Name,Amount\r\n";
        for (int row = 1; row <= 12; ++row) bytes += "row" + QByteArray::number(row) + "," + QByteArray::number(row) + "\r\n";
        path = WriteFile(QStringLiteral("table.csv"), bytes);
        ASSERT_TRUE(sheet->LoadFile(path));
    }
    QLineEdit* Open(Field field) {
        const GridView& v = sheet->View();
        switch (field) {
        case Field::Cell:
            OpenCell(1, 3);
            return Editor();
        case Field::ColumnTitle:
            Press(QPoint(v.CellWidth + 10, 5));
            return sheet->ColTextEdit();
        case Field::RowTitle:
            Press(QPoint(v.CellWidth / 2, 3 * v.RowHeight + 5));
            return sheet->RowTextEdit();
        }
        return nullptr;
    }
    // The key goes down in the editor that has the focus, repeats `repeats` times as the
    // window system repeats a held key, and comes up; then whatever it queued has run.
    static void Hold(QWidget* editor, Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats) {
        editor->activateWindow();
        editor->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor->window()));
        ASSERT_EQ(QApplication::focusWidget(), editor);
        HeldKey::Hold(key, modifiers, repeats);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
};

struct CommandCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int expected;  // how often the command acts on one press held through three repeats
    std::function<int()> count;
};

TEST_F(CommandKeyRepeatTest, ACommandActsOnceWhileItsKeyRepeats) {
    // Where the last row stands, which a row inserted or deleted above it moves.
    const auto rows = [this] {
        for (int row = 1; row <= Model().LastRow(); ++row)
            if (Model().TextForm(0, row) == QLatin1String("row12")) return row;
        return -1;
    };
    const auto prints = [this] { return recorder->EndedDocuments(); };
    const auto dialogs = [this] { return static_cast<int>(dialog.captions.size()); };
    const auto currentRow = [this] { return Model().CurRow(); };
    const auto typed = [this] { return static_cast<int>(Editor()->text().size()); };
    const CommandCase cases[] = {
        {"Insert", Qt::Key_Insert, Qt::NoModifier, 1, rows},
        {"Ctrl+I", Qt::Key_I, Qt::ControlModifier, 1, rows},
        {"Ctrl+D", Qt::Key_D, Qt::ControlModifier, -1, rows},
        {"Ctrl+P", Qt::Key_P, Qt::ControlModifier, 1, prints},
        {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, 1, dialogs},
        {"Ctrl+O", Qt::Key_O, Qt::ControlModifier, 1, dialogs},
        // Moving keys repeat as ever.
        {"Down", Qt::Key_Down, Qt::NoModifier, 4, currentRow},
        {"a figure", Qt::Key_7, Qt::NoModifier, 4, typed},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        LoadTable();
        QLineEdit* editor = Open(Field::Cell);
        ASSERT_TRUE(editor->isVisible());
        dialog.captions.clear();
        const int before = c.count();
        Hold(editor, c.key, c.modifiers, 3);
        EXPECT_EQ(c.count() - before, c.expected);
    }
}

// Ctrl+S and Ctrl+O reach the file commands from every editor, once per press.
TEST_F(CommandKeyRepeatTest, EveryEditorSavesAndOpensOnce) {
    const std::pair<const char*, Field> editors[] = {
        {"cell", Field::Cell}, {"column title", Field::ColumnTitle}, {"row title", Field::RowTitle}};
    for (const auto& [name, field] : editors) {
        for (const Qt::Key key : {Qt::Key_S, Qt::Key_O}) {
            SCOPED_TRACE(std::string(name) + (key == Qt::Key_S ? " Ctrl+S" : " Ctrl+O"));
            LoadTable();
            QLineEdit* editor = Open(field);
            ASSERT_TRUE(editor->isVisible());
            dialog.captions.clear();
            Hold(editor, key, Qt::ControlModifier, 2);
            EXPECT_EQ(dialog.captions.size(), 1);
        }
    }
}

// Saved from the column title, the file holds what was typed there.
TEST_F(CommandKeyRepeatTest, CtrlSInTheColumnTitleSavesItsTitle) {
    LoadTable();
    QLineEdit* editor = Open(Field::ColumnTitle);
    QTest::keyClicks(editor, QStringLiteral("Sum"));
    dialog.answers = {QStringLiteral("table.csv")};
    Hold(editor, Qt::Key_S, Qt::ControlModifier, 0);
    EXPECT_TRUE(ReadFile(path).startsWith("Name,AmountSum\r\n")) << ReadFile(path).left(40).toStdString();
}

}  // namespace

}  // namespace command_key_repeat_test
