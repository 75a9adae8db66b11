// The cell editor edits the cell's own text, not the form the grid draws: a date the system
// shows with direction marks or in its own order opens as the file holds it, and edited into a
// text it is saved as typed. The file keeps its code page and every other byte.
#include "SheetFixture.h"

#include <QLocale>

namespace {

class EditorOwnTextTest : public SheetFixture {};

TEST_F(EditorOwnTextTest, ADateEditedIntoATextIsSavedAsTyped) {
    const QByteArray yearFirst = "Name,Date,Amount\r\nalpha,2045-12-31,1234.5\r\nbeta,2031-03-05,3\r\n";
    const QByteArray dayFirst = "Name,Date,Amount\r\nalpha,31/12/2045,1234.5\r\nbeta,5/3/2031,3\r\n";
    const struct {
        const char* what;
        LocaleInfo locale;
        QByteArray file;
        const char* opened;  // beta's date in the editor
        QByteArray saved;    // after four BackSpaces and "x"
    } cases[] = {
        // Marks before the separators, and the language's own separators or a system's.
        {"ar_EG", LocaleInfo::FromLocale(QLocale(QStringLiteral("ar_EG"))), dayFirst, "5/3/2031",
         "Name,Date,Amount\r\nalpha,31/12/2045,1234.5\r\nbeta,5/3/x,3\r\n"},
        {"ar_EG with a decimal point",
         LocaleInfo::FromLocale(QLocale(QStringLiteral("ar_EG"))).WithSeparators(QStringLiteral("."), QStringLiteral(",")),
         dayFirst, "5/3/2031", "Name,Date,Amount\r\nalpha,31/12/2045,1234.5\r\nbeta,5/3/x,3\r\n"},
        // Shown day first with points, or year first with slashes.
        {"de_DE", LocaleInfo::FromLocale(QLocale(QStringLiteral("de_DE"))), yearFirst, "2031-03-05",
         "Name,Date,Amount\r\nalpha,2045-12-31,1234.5\r\nbeta,2031-0x,3\r\n"},
        {"ja_JP", LocaleInfo::FromLocale(QLocale(QStringLiteral("ja_JP"))), yearFirst, "2031-03-05",
         "Name,Date,Amount\r\nalpha,2045-12-31,1234.5\r\nbeta,2031-0x,3\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        locale = c.locale;
        cSheet& s = Make(QSize(800, 600));
        const QString path = WriteFile(QStringLiteral("t.csv"), c.file);
        ASSERT_TRUE(s.LoadFile(path));
        ASSERT_EQ(Model().Kind(1, 2), CellKind::Date);
        ASSERT_NE(Model().TextForm(1, 2), QString::fromLatin1(c.opened)) << "the grid shows the date as the file holds it";

        // Passing through the amount and the other date changes nothing.
        OpenCell(2, 1);
        Key(Qt::Key_Shift);
        OpenCell(1, 1);
        Key(Qt::Key_Down);
        EXPECT_EQ(Editor()->text(), QString::fromLatin1(c.opened));
        OpenCell(1, 2);
        EXPECT_EQ(Editor()->text(), QString::fromLatin1(c.opened));
        ASSERT_EQ(Editor()->cursorPosition(), Editor()->text().size());
        for (int i = 0; i < 4; ++i) Key(Qt::Key_Backspace);
        QTest::keyClicks(Editor(), QStringLiteral("x"));
        ASSERT_EQ(Model().Kind(1, 2), CellKind::Text);

        dialog.answers = {"t.csv"};
        ASSERT_TRUE(s.SaveFile());
        EXPECT_EQ(ReadFile(path), c.saved);
    }
}

// A title is edited as its own text too: a row title loaded as a date opens without marks.
TEST_F(EditorOwnTextTest, ARowTitleDateOpensAsTheFileHoldsIt) {
    locale = LocaleInfo::FromLocale(QLocale(QStringLiteral("ar_EG")));
    cSheet& s = Make(QSize(800, 600));
    const QByteArray file = "Day,Amount\r\n31/12/2045,1\r\n5/3/2031,2\r\n";
    const QString path = WriteFile(QStringLiteral("t.csv"), file);
    ASSERT_TRUE(s.LoadFile(path));
    ASSERT_EQ(Model().Kind(0, 1), CellKind::Date);
    Press(Slot(0, 1));
    ASSERT_TRUE(s.RowTextEdit()->isVisible());
    EXPECT_EQ(s.RowTextEdit()->text(), "31/12/2045");
    s.RowTextEdit()->end(false);
    QTest::keyClick(s.RowTextEdit(), Qt::Key_Backspace);
    QTest::keyClicks(s.RowTextEdit(), QStringLiteral("6"));
    dialog.answers = {"t.csv"};
    ASSERT_TRUE(s.SaveFile());
    EXPECT_EQ(ReadFile(path), "Day,Amount\r\n31/12/2046,1\r\n5/3/2031,2\r\n");
}

}  // namespace
