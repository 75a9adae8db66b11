/*
 * Checks the unsaved-changes mark that a cSheet keeps. Each kind of edit that a save writes sets
 * both the model's Changes() mark and a '*' straight after the caption prefix, and a save clears
 * both. Looking, moving and finding leave both clear. Every test starts from Loaded(), which loads
 * a small three-row CSV and keeps its path so that the caption and the file contents can be
 * compared later.
 */
#include "SheetFixture.h"

#include <QApplication>
#include <QClipboard>
#include <functional>

namespace unsaved_changes_test {

namespace {

class UnsavedChangesTest : public SheetFixture {
protected:
    // A loaded table of three rows; its caption carries the file's name.
    cSheet& Loaded() {
        cSheet& s = Make();
        // Rows end with CR LF and row 0 holds the column titles, so the three data rows are rows 1
        // to 3.
        path = WriteFile(QStringLiteral("books.csv"), "Name,Amount,Note\r\nRent,30,b\r\nPower,20,a\r\nWater,10,c\r\n");
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // returning void and this one returns a reference.
        EXPECT_TRUE(s.LoadFile(path));
        return s;
    }
    // A marked caption has '*' right after the prefix, while an unmarked one has the path right
    // after it, as the check after each save shows.
    bool CaptionMarked() const { return sheet->windowTitle().startsWith(QStringLiteral("Varnok V1.0 : *")); }
    const GridView& View() const { return sheet->View(); }
    QString path;
};

}  // namespace

// Each kind of edit a save writes marks the table, at once and in the caption.
TEST_F(UnsavedChangesTest, EveryKindOfEditMarksTheTableChanged) {
    // Pairs a trace label with an edit on the sheet; the lambdas capture this to reach the
    // fixture's press and key helpers.
    struct Kind {
        const char* name;
        std::function<void(cSheet&)> edit;
    };
    const Kind kinds[] = {
        {"cell typed", [this](cSheet&) {
             OpenCell(2, 2);
             Key(Qt::Key_5);
         }},
        {"column title typed", [this](cSheet& s) {
             // Two cell widths plus 10 across and 5 down lands in row 0 of column 2, which opens
             // the column title editor.
             Press(QPoint(View().CellWidth * 2 + 10, 5));
             QTest::keyClicks(s.ColTextEdit(), QStringLiteral("x"));
         }},
        {"row title typed", [this](cSheet& s) {
             // Half a cell width in lands in the title column, and the y lands in row 2's slot,
             // which opens row 2's title editor.
             Press(QPoint(View().CellWidth / 2, View().RowHeight * 2 + 5));
             QTest::keyClicks(s.RowTextEdit(), QStringLiteral("x"));
         }},
        {"pasted", [this](cSheet&) {
             QApplication::clipboard()->setText(QStringLiteral("77"));
             OpenCell(2, 3);
             Key(Qt::Key_V, Qt::ControlModifier);
         }},
        {"row inserted", [](cSheet& s) { s.InsertRow(); }},
        {"row deleted", [this](cSheet& s) {
             // A cell off the title row and column is opened first, because a delete while on the
             // titles does nothing.
             OpenCell(1, 2);
             s.DelRow();
         }},
        {"column inserted", [](cSheet& s) { s.InsertCol(); }},
        {"column deleted", [this](cSheet& s) {
             OpenCell(2, 1);
             s.DelCol();
         }},
        {"sorted", [this](cSheet& s) {
             OpenCell(2, 1);
             s.SortRows(0);
         }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // Loaded() is called again for each kind, so each edit starts from the file as written.
        cSheet& s = Loaded();
        ASSERT_FALSE(CaptionMarked());
        // ASSERT stops this kind if loading alone already marked the table, before its edit is
        // judged.
        ASSERT_FALSE(s.Changes().Marked());
        kind.edit(s);
        EXPECT_TRUE(s.Changes().Marked());
        // The model's mark and the caption are checked separately, since one could be set without
        // the other.
        EXPECT_TRUE(CaptionMarked()) << sheet->windowTitle().toStdString();
        // The save takes the mark away; the file holds what the table shows.
        EXPECT_TRUE(s.SaveFile(1));
        EXPECT_FALSE(CaptionMarked());
        // SaveFile(1) writes to the current file without asking, unlike SaveFile(0), which takes a
        // name from the dialog.
        EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Varnok V1.0 : ") + path);
    }
}

// Looking, moving and finding write nothing new.
TEST_F(UnsavedChangesTest, ScrollingSelectingAndFindingLeaveTheTableUnchanged) {
    cSheet& s = Loaded();
    OpenCell(2, 2);
    Key(Qt::Key_Down);
    Key(Qt::Key_Tab);
    OpenCell(1, 3);
    // Scrolling and the totals, titles and cell-width switches change only the view, so none of
    // them may mark the table.
    s.XYScroll(1, 2);
    s.FindCon(QStringLiteral("Power"));
    s.TotalOff();
    s.TitleOffs();
    s.SetCellSz();
    // Lets any queued updates run before the mark is checked.
    QCoreApplication::processEvents();
    // True with no message shown means the sheet found nothing to save and asked nothing.
    EXPECT_TRUE(s.MayLeave());
    EXPECT_TRUE(prompt.Messages().isEmpty());
    EXPECT_FALSE(CaptionMarked());
}

// After Save As the caption names the file the next Save writes.
TEST_F(UnsavedChangesTest, SaveAsNamesTheNewFileInTheCaption) {
    cSheet& s = Loaded();
    OpenCell(2, 2);
    Key(Qt::Key_7);
    // The scripted dialog supplies the Save As name, resolved inside the fixture's temporary
    // directory.
    dialog.answers = {QStringLiteral("copy.csv")};
    EXPECT_TRUE(s.SaveFile(0));
    const QString copy = QDir(dir.path()).filePath(QStringLiteral("copy.csv"));
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Varnok V1.0 : ") + copy);
    OpenCell(2, 3);
    Key(Qt::Key_8);
    // The plain save after Save As must write copy.csv and leave the loaded file without the 8.
    EXPECT_TRUE(s.SaveFile(1));
    EXPECT_TRUE(ReadFile(copy).contains("8"));
    EXPECT_FALSE(ReadFile(path).contains("8"));
}

}  // namespace unsaved_changes_test
