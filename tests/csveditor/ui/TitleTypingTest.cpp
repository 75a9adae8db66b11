// A title keeps its rule whichever editor types into it: the row titles of column 0 become a
// date or stay the text typed, never a number; the column titles of row 0 stay the text typed.
// The cell editor reaches both (Left from column 1, a click on the title row with the strips
// hidden), and the saved file shows what was typed.
#include "SheetFixture.h"

#include <functional>

namespace title_typing_test {

namespace {

class TitleTypingTest : public SheetFixture {
protected:
    // The field `col` of line `row` of a saved file.
    static QString Field(const QByteArray& file, int row, int col) {
        const QList<QByteArray> lines = file.split('\n');
        if (row >= lines.size()) return QStringLiteral("<no line>");
        const QList<QByteArray> fields = lines[row].trimmed().split(',');
        return col < fields.size() ? QString::fromLatin1(fields[col]) : QStringLiteral("<no field>");
    }
};

TEST_F(TitleTypingTest, ATitleTypedInAnyEditorFollowsTheTitlesRuleIntoTheFile) {
    struct Case {
        const char* editor;
        // Opens the editor on the title and gives it back.
        std::function<QLineEdit*(cSheet&)> open;
        int col, row;
        const char* typed;
        CellKind kind;
    };
    const Case cases[] = {
        {"row-title editor", [this](cSheet& s) {
             Press(QPoint(s.View().CellWidth / 2, s.View().RowHeight * 2 + 5));
             return s.RowTextEdit();
         }, 0, 2, "007", CellKind::Text},
        {"cell editor, Left from column 1", [this](cSheet& s) {
             OpenCell(1, 2);
             Key(Qt::Key_Left);
             Key(Qt::Key_Left);
             return s.EditGrid();
         }, 0, 2, "007", CellKind::Text},
        {"cell editor, Left from column 1, a date", [this](cSheet& s) {
             OpenCell(1, 3);
             Key(Qt::Key_Left);
             return s.EditGrid();
         }, 0, 3, "3/4/2046", CellKind::Date},
        {"column-title editor", [this](cSheet& s) {
             Press(QPoint(s.View().CellWidth * 2 + 10, 5));
             return s.ColTextEdit();
         }, 2, 0, "007", CellKind::Text},
        {"cell editor on the title row", [this](cSheet& s) {
             if (s.TitlesShown()) s.TitleOffs();  // the setting may keep them hidden already
             OpenCell(2, 0);
             return s.EditGrid();
         }, 2, 0, "007", CellKind::Text},
        {"cell editor on the title row, a date", [this](cSheet& s) {
             if (s.TitlesShown()) s.TitleOffs();  // the setting may keep them hidden already
             OpenCell(3, 0);
             return s.EditGrid();
         }, 3, 0, "3/4/2046", CellKind::Text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.editor);
        cSheet& s = Make();
        QLineEdit* editor = c.open(s);
        ASSERT_TRUE(editor->isVisible());
        ASSERT_EQ(Model().CurCol(), c.col);
        ASSERT_EQ(Model().CurRow(), c.row);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QString::fromLatin1(c.typed));
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(Model().Kind(c.col, c.row), c.kind);

        dialog.answers = {QStringLiteral("titles.csv")};
        ASSERT_TRUE(s.SaveFile(0));
        const QByteArray file = ReadFile(QDir(dir.path()).filePath(QStringLiteral("titles.csv")));
        EXPECT_EQ(Field(file, c.row, c.col), QString::fromLatin1(c.typed)) << file.toStdString();
        if (c.kind == CellKind::Text) EXPECT_EQ(Model().TextForm(c.col, c.row), QString::fromLatin1(c.typed));
    }
}

}  // namespace

}  // namespace title_typing_test
