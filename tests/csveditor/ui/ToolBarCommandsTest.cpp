// The main window's tool bar as the user drives it: a command marks the table changed only when
// what a save writes changes, and after any command the current cell takes the keys, typing and
// Ctrl+S alike.
#include "SheetFixture.h"

#include "controls/QelVerticalScroll.h"
#include "csveditor/ui/SpreadButton.h"
#include "csveditor/ui/mySpread.h"

#include <QApplication>
#include <QScrollBar>
#include <algorithm>
#include <functional>

namespace tool_bar_commands_test {

namespace {

struct Command {
    const char* what;
    int col, row;  // the cell clicked first
    const char* tool;
};

class ToolBarCommandsTest : public SheetFixture {
protected:
    // The window on a file, by default one of three rows sorted by name and by note, the
    // amounts descending.
    mySpread& Opened(const QByteArray& file = File) {
        window.reset();
        prompt.Clear();
        SheetServices services{settings, prompt, global};
        services.printers = &printers;
        services.fileDialog = &dialog;
        window = std::make_unique<mySpread>(std::move(services), QString());
        window->show();
        path = WriteFile(QStringLiteral("books.csv"), file);
        EXPECT_TRUE(Grid().LoadFile(path));
        return *window;
    }
    cSheet& Grid() { return *window->cSheet1(); }
    // A click on the cell where the view shows it.
    void ClickCell(int col, int row) {
        const GridView& v = Grid().View();
        const QPoint at((col - v.FirstCol) * v.CellWidth + v.CellWidth / 2, (row - v.FirstRow) * v.RowHeight + v.RowHeight / 2);
        QTest::mouseClick(&Grid(), Qt::LeftButton, Qt::NoModifier, at);
    }
    void ClickTool(const char* name) {
        SpreadButton* button = window->Tool(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }
    // The command on a newly opened file, with the caption as it then stands.
    mySpread& Run(const Command& command) {
        mySpread& w = Opened();
        ClickCell(command.col, command.row);
        ClickTool(command.tool);
        caption = w.windowTitle();
        return w;
    }
    bool CaptionMarked() const { return caption.startsWith(QStringLiteral("Varnok V1.0 : *")); }
    // "zz" typed and Ctrl+S pressed where the focus is, as under the user's hands; the fields
    // of the file saved, line by line.
    FileFields TypeAndSave() {
        QWidget* focused = window->focusWidget();
        EXPECT_NE(focused, nullptr);
        if (!focused) return {};
        QTest::keyClicks(focused, QStringLiteral("zz"));
        dialog.answers = {QStringLiteral("after.csv")};
        QTest::keyClick(window->focusWidget(), Qt::Key_S, Qt::ControlModifier);
        const QString saved = QDir(dir.path()).filePath(QStringLiteral("after.csv"));
        const FileFields lines = FieldsOf(ReadFile(saved));
        QFile::remove(saved);
        return lines;
    }

    static constexpr const char* File = "Name,Amount,Note\r\nPower,30,a\r\nRent,20,b\r\nWater,10,c\r\n";
    std::unique_ptr<mySpread> window;
    QString path;
    QString caption;
};


// Nothing a save writes changes: no mark in the caption, no question at the close.
TEST_F(ToolBarCommandsTest, ACommandThatChangesNoByteOfTheFileLeavesTheTableUnchanged) {
    const Command commands[] = {
        {"Delete Column on the empty column right of the file's", 3, 1, "DeleteCol"},
        {"Insert Column right of the last column", 2, 1, "DeleteColumn"},
        {"Insert Row below the last row", 1, 3, "InsertRow"},
        {"Delete Row below the last row", 1, 4, "DeleteRow"},
        {"Sort A-Z a column in order", 2, 1, "SortColumnAZ"},
        {"Sort Z-A a column in descending order", 1, 1, "SortColumnZA"},
        {"Sort A-Z the empty column", 3, 1, "SortColumnAZ"},
        {"Show/Hide Totals", 1, 1, "uSx"},
        {"Show/Hide Titles", 1, 1, "LockTitles"},
        {"Cell Width", 1, 1, "CellWth"},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.what);
        mySpread& w = Run(c);
        EXPECT_FALSE(CaptionMarked()) << caption.toStdString();
        EXPECT_FALSE(Grid().Changes().Check());
        EXPECT_TRUE(w.close());
        EXPECT_TRUE(prompt.MessageTexts().isEmpty()) << prompt.MessageTexts().join(" | ").toStdString();
        EXPECT_EQ(ReadFile(path), QByteArray(File));
    }
}

// A command that changes the file marks the table and asks at the close.
TEST_F(ToolBarCommandsTest, ACommandThatChangesTheFileMarksTheTableAndAsksAtTheClose) {
    const Command commands[] = {
        {"Delete Column on a column of the file", 1, 1, "DeleteCol"},
        {"Sort Z-A a column in order", 2, 1, "SortColumnZA"},
        {"Insert Row between rows", 1, 2, "InsertRow"},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.what);
        mySpread& w = Run(c);
        EXPECT_TRUE(CaptionMarked()) << caption.toStdString();
        prompt.QueueAnswer(MessageAnswer::Cancel);
        EXPECT_FALSE(w.close());
        EXPECT_EQ(prompt.MessageTexts(), QStringList{QStringLiteral("Save changes to books.csv?")});
        prompt.QueueAnswer(MessageAnswer::No);
        EXPECT_TRUE(w.close());
        EXPECT_EQ(ReadFile(path), QByteArray(File));
    }
}

// After each command the keys reach the current cell: a figure typed lands in it and Ctrl+S
// saves, as after Ctrl+I or Ctrl+D in the cell editor.
TEST_F(ToolBarCommandsTest, AfterEveryCommandTheCurrentCellTakesTypingAndCtrlS) {
    struct Case {
        const char* tool;
        const char* saved;
    };
    // Each starts in Rent's amount, 20 typed on to 205, then types 9 after the command.
    const Case cases[] = {
        {"InsertRow", "Name,Amount,Note\r\nPower,30,a\r\nRent,205,b\r\n,9,\r\nWater,10,c\r\n"},
        {"DeleteColumn", "Name,Amount,,Note\r\nPower,30,,a\r\nRent,205,9,b\r\nWater,10,,c\r\n"},
        {"DeleteRow", "Name,Amount,Note\r\nPower,30,a\r\nWater,109,c\r\n"},
        {"DeleteCol", "Name,Note\r\nPower,a\r\nRent,b9\r\nWater,c\r\n"},
        {"SortColumnAZ", "Name,Amount,Note\r\nWater,10,c\r\nPower,309,a\r\nRent,205,b\r\n"},
        {"SortColumnZA", "Name,Amount,Note\r\nRent,205,b\r\nPower,309,a\r\nWater,10,c\r\n"},
        {"uSx", "Name,Amount,Note\r\nPower,30,a\r\nRent,2059,b\r\nWater,10,c\r\n"},
        {"LockTitles", "Name,Amount,Note\r\nPower,30,a\r\nRent,2059,b\r\nWater,10,c\r\n"},
        {"CellWth", "Name,Amount,Note\r\nPower,30,a\r\nRent,2059,b\r\nWater,10,c\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        mySpread& w = Opened();
        ClickCell(1, 2);
        QTest::keyClicks(Grid().EditGrid(), QStringLiteral("5"));
        ClickTool(c.tool);
        // Whatever holds the focus gets the keys, as under the user's hands.
        QWidget* focused = w.focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClicks(focused, QStringLiteral("9"));
        dialog.answers = {QStringLiteral("after.csv")};
        QTest::keyClick(w.focusWidget(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(ReadFile(QDir(dir.path()).filePath(QStringLiteral("after.csv"))), QByteArray(c.saved));
        QFile::remove(QDir(dir.path()).filePath(QStringLiteral("after.csv")));
    }
}

namespace {
// Sixty rows of twelve fields, each named by its row and column ("r03c02"), so that a sort by
// a column leaves the rows in order and Z-A reverses them.
QByteArray LongWideFile() {
    QByteArray file;
    for (int r = 0; r <= 60; ++r) {
        for (int c = 0; c < 12; ++c) {
            if (c > 0) file += ',';
            file += QStringLiteral("r%1c%2").arg(r, 2, 10, QChar(u'0')).arg(c, 2, 10, QChar(u'0')).toLatin1();
        }
        file += "\r\n";
    }
    return file;
}
}  // namespace

// With the current cell scrolled out of view by the bars' arrows, down or right, a command
// still leaves the keys with it: the view comes back to it, "zz" lands in it and Ctrl+S saves.
TEST_F(ToolBarCommandsTest, AfterACommandTheCurrentCellScrolledOffTakesTypingAndCtrlS) {
    struct Case {
        const char* tool;
        int line, field;  // where the current cell is in the file after the command
        const char* typed;  // what it then holds
    };
    // Each starts in row 3, column 2.
    const Case cases[] = {
        {"InsertRow", 4, 2, "zz"},
        {"DeleteColumn", 3, 3, "zz"},
        {"DeleteRow", 3, 2, "r04c02zz"},
        {"DeleteCol", 3, 2, "r03c03zz"},
        {"SortColumnAZ", 3, 2, "r03c02zz"},
        {"SortColumnZA", 3, 2, "r58c02zz"},
        {"uSx", 3, 2, "r03c02zz"},
        {"LockTitles", 3, 2, "r03c02zz"},
        {"CellWth", 3, 2, "r03c02zz"},
    };
    struct Direction {
        const char* what;
        std::function<void(cSheet&)> scroll;
    };
    const Direction directions[] = {
        {"down", [](cSheet& g) {
             QWidget* bar = g.VScrollTable();
             for (int i = 0; i < 8; ++i)
                 QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() / 2, bar->height() - 8));
         }},
        {"right", [](cSheet& g) {
             QWidget* bar = g.HScrollTable();
             for (int i = 0; i < 4; ++i)
                 QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() - 8, bar->height() / 2));
         }},
    };
    for (const Direction& direction : directions) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.tool) + " scrolled " + direction.what);
            Opened(LongWideFile());
            ClickCell(2, 3);
            direction.scroll(Grid());
            ASSERT_TRUE(Grid().View().FirstRow >= 3 || Grid().View().FirstCol >= 2);  // the cell is off
            ClickTool(c.tool);
            const auto lines = TypeAndSave();
            EXPECT_EQ(FieldAt(lines, c.line, c.field), QByteArray(c.typed));
            const auto typedIn = [](const QList<QByteArray>& line) {
                return std::count_if(line.begin(), line.end(), [](const QByteArray& f) { return f.contains("zz"); });
            };
            qsizetype typedFields = 0;
            for (const auto& line : lines) typedFields += typedIn(line);
            EXPECT_EQ(typedFields, 1);  // and nowhere else
        }
    }
}

// Ctrl+S saves from wherever the focus is: the vertical bar after Page Down, or the grid
// itself after a click on its totals.
TEST_F(ToolBarCommandsTest, CtrlSSavesFromTheScrollBarAndTheGrid) {
    struct Case {
        const char* what;
        std::function<void(cSheet&)> focus;
        QWidget* (*expected)(cSheet&);
    };
    const Case cases[] = {
        {"the vertical bar", [](cSheet& g) { QTest::keyClick(g.EditGrid(), Qt::Key_PageDown); },
         [](cSheet& g) -> QWidget* { return g.VScrollTable(); }},
        {"the grid", [](cSheet& g) {
             const QRect totals = g.View().BTotal();
             QTest::mouseClick(&g, Qt::LeftButton, Qt::NoModifier, totals.center());
         },
         [](cSheet& g) -> QWidget* { return &g; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mySpread& w = Opened(LongWideFile());
        ClickCell(2, 3);
        QTest::keyClicks(Grid().EditGrid(), QStringLiteral("y"));
        c.focus(Grid());
        ASSERT_EQ(w.focusWidget(), c.expected(Grid()));
        dialog.answers = {QStringLiteral("after.csv")};
        QTest::keyClick(w.focusWidget(), Qt::Key_S, Qt::ControlModifier);
        const QList<QByteArray> saved = ReadFile(QDir(dir.path()).filePath(QStringLiteral("after.csv"))).split('\n');
        ASSERT_GT(saved.size(), 3);
        EXPECT_TRUE(saved[3].startsWith("r03c00,r03c01,r03c02y,")) << saved[3].toStdString();
        QFile::remove(QDir(dir.path()).filePath(QStringLiteral("after.csv")));
    }
}

}  // namespace

}  // namespace tool_bar_commands_test
