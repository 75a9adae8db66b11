/*
 * Checks that dates far from the current year keep their century through the cell editor, a save
 * and a reload, under a US and a German locale. The fixture's locale is set before each sheet is
 * made. Cells are compared as DateSerials serials, so only the date value counts and not how it is
 * shown.
 */
#include "SheetFixture.h"
#include "common/DateSerial.h"

#include <QLocale>

namespace {

class SheetDatesTest : public SheetFixture {};

// Every date used here is valid, so the result is dereferenced without a check.
double Serial(int year, int month, int day) { return *DateSerials::FromDate(QDate(year, month, day)); }

// Dates far from today keep their century through the cell editor, a save and a reload:
// those passed over, those retyped (a figure taken away and typed again) and those typed new,
// in a cell or as a row title.
TEST_F(SheetDatesTest, DatesKeepTheirCenturyThroughTheEditorAndTheFile) {
    const struct {
        const char* locale;
        const char* typedCell;      // 31 December 2045
        const char* typedRowTitle;  // 1 February 1920
    } cases[] = {{"en_US", "12/31/2045", "2/1/1920"}, {"de_DE", "31.12.2045", "01.02.1920"}};
    // ISO dates in the file: rows 1 and 3 are in 1925, rows 2 and 4 in 2045.
    const QByteArray file = "Name,Born\r\nAda,1925-06-01\r\nBob,2045-12-31\r\nCy,1925-06-01\r\nDi,2045-12-31\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        locale = LocaleInfo::FromLocale(QLocale(QString::fromLatin1(c.locale)));
        cSheet& s = Make(QSize(800, 600));
        const QString path = WriteFile("born.csv", file);
        ASSERT_TRUE(s.LoadFile(path));
        for (int row : {1, 2}) {
            OpenCell(1, row);
            // Shift types nothing, so rows 1 and 2 are opened and passed over unchanged.
            Key(Qt::Key_Shift);
        }
        for (int row : {3, 4}) {
            OpenCell(1, row);
            // The cursor has to be at the end so that Backspace removes the last figure, which is
            // then typed again; the cell is then no longer as loaded.
            ASSERT_EQ(Editor()->cursorPosition(), Editor()->text().size());
            const QString last = Editor()->text().right(1);
            Key(Qt::Key_Backspace);
            QTest::keyClicks(Editor(), last);
            ASSERT_FALSE(Model().IsAsLoaded(1, row));
        }
        OpenCell(1, 5);
        QTest::keyClicks(Editor(), QString::fromLatin1(c.typedCell));
        const GridView& v = s.View();
        // Row 5's slot in the title column opens the row title editor.
        Press(QPoint(v.CellWidth / 2, v.RowHeight * 5 + 5));
        ASSERT_TRUE(s.RowTextEdit()->isVisible());
        QTest::keyClicks(s.RowTextEdit(), QString::fromLatin1(c.typedRowTitle));
        ASSERT_EQ(Model().Kind(0, 5), CellKind::Date);

        // Supplied in case SaveFile with no argument asks for a name.
        dialog.answers = {"born.csv"};
        s.SaveFile();
        ASSERT_TRUE(s.LoadFile(path));
        // Index 0 is unused; rows 1 to 4 expect their loaded dates and row 5 the typed 31 December
        // 2045.
        const double expected[] = {0, Serial(1925, 6, 1), Serial(2045, 12, 31), Serial(1925, 6, 1),
                                   Serial(2045, 12, 31), Serial(2045, 12, 31)};
        for (int row = 1; row <= 5; ++row) {
            ASSERT_EQ(Model().Kind(1, row), CellKind::Date) << row;
            EXPECT_EQ(Model().DateAt(1, row), expected[row]) << row << " " << Model().TextForm(1, row).toStdString();
        }
        ASSERT_EQ(Model().Kind(0, 5), CellKind::Date);
        EXPECT_EQ(Model().DateAt(0, 5), Serial(1920, 2, 1)) << Model().TextForm(0, 5).toStdString();
    }
}

}  // namespace
