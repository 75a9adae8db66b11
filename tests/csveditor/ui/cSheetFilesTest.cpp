#include "SheetFixture.h"

#include "controls/QelVerticalScroll.h"
#include "csveditor/ui/GridText.h"

#include "tests/support/UnwritablePdf.h"
#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <vector>

namespace c_sheet_files_test {

namespace {

using SheetFilesTest = SheetFixture;

const QByteArray Sample = "Name,Amount,When,\r\nalpha,12.5,3/4/2024,\r\nbeta,\"1,234\",,\r\n";

TEST_F(SheetFilesTest, LoadingReplacesTheTableAndNamesTheWindow) {
    cSheet& s = Make();
    const QString path = WriteFile("sales.csv", Sample);
    ASSERT_TRUE(s.LoadFile(path));
    EXPECT_EQ(Model().LastRow(), 2);
    EXPECT_EQ(Model().TextForm(0, 1), "alpha");
    EXPECT_EQ(Model().NumberAt(1, 2).Raw(), 12340000);
    EXPECT_EQ(Model().FilePath(), path);
    EXPECT_EQ(s.windowTitle(), "Varnok V1.0 : " + path);
    EXPECT_EQ(s.VScrollTable()->Value(), 0);
}

TEST_F(SheetFilesTest, AFailedLoadKeepsTheOpenTableAndItsPath) {
    cSheet& s = Make();
    const QString good = WriteFile("good.csv", Sample);
    ASSERT_TRUE(s.LoadFile(good));
    Model().SetText(1, 1, "edited");
    const QString oneLine = WriteFile("short.csv", "only one line\r\n");
    EXPECT_FALSE(s.LoadFile(oneLine));
    EXPECT_EQ(prompt.MessageTexts(), QStringList{"File Failed to Load..."});
    EXPECT_EQ(Model().TextForm(1, 1), "edited");
    EXPECT_EQ(Model().FilePath(), good);
    EXPECT_FALSE(s.LoadFile(QDir(dir.path()).filePath("missing.csv")));
    EXPECT_TRUE(prompt.MessageTexts().last().endsWith(" File not found..."));
    EXPECT_EQ(Model().FilePath(), good);
}

// The table is still the document it was: its name stays in the caption, marked as unsaved,
// and the save the close question makes writes it.
TEST_F(SheetFilesTest, AFailedSaveKeepsTheDocumentsName) {
    struct Target {
        const char* what;
        QString name;
    } const targets[] = {
        {"a folder of the name", QStringLiteral("taken.csv")},
        {"a name in a folder that is not there", QStringLiteral("gone/new.csv")},
    };
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.csv")));
    for (const Target& target : targets) {
        SCOPED_TRACE(target.what);
        cSheet& s = Make();
        const QString good = WriteFile("good.csv", Sample);
        ASSERT_TRUE(s.LoadFile(good));
        OpenCell(1, 1);
        QTest::keyClicks(Editor(), QStringLiteral("9"));
        const QString marked = s.windowTitle();
        ASSERT_TRUE(marked.contains(good));
        dialog.answers = {target.name};
        dialog.nameText = target.name;  // typed in the box
        EXPECT_FALSE(s.SaveFile());
        EXPECT_EQ(prompt.MessageTexts().last(), "Error Saving Project");
        EXPECT_EQ(Model().FilePath(), good);
        EXPECT_EQ(s.windowTitle(), marked);
        // The next Save As offers the document's name, not the one that failed.
        EXPECT_FALSE(s.SaveFile());
        EXPECT_EQ(dialog.offered.last(), QStringLiteral("good.csv"));
        ASSERT_TRUE(s.SaveFile(1));
        EXPECT_EQ(ReadFile(good), QByteArray(Sample).replace("alpha,12.5,", "alpha,12.59,"));
        EXPECT_EQ(s.windowTitle(), "Varnok V1.0 : " + good);
    }
}

TEST_F(SheetFilesTest, TheDialogAsksAgainForANameThatIsNotThere) {
    cSheet& s = Make();
    WriteFile("there.csv", Sample);
    dialog.answers = {"nothere.csv", "there.csv"};
    ASSERT_TRUE(s.LoadFile());
    EXPECT_EQ(dialog.captions, (QStringList{"Open Project As...", "Open Project As..."}));
    EXPECT_EQ(dialog.errors.last(), "nothere.csv File not found...");
}

TEST_F(SheetFilesTest, CtrlOFromTheCellEditorStoresNothingIntoTheNewTable) {
    Make();
    const QString path = WriteFile("fresh.csv", Sample);
    OpenCell(1, 1);
    QTest::keyClicks(Editor(), QStringLiteral("old text"));
    dialog.answers = {"fresh.csv"};
    prompt.QueueAnswer(MessageAnswer::No);  // the typed text is not to be saved
    Key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(Model().FilePath(), path);
    EXPECT_EQ(Model().TextForm(0, 0), "Name");
    EXPECT_EQ(Model().TextForm(1, 1), "12.5");
}

TEST_F(SheetFilesTest, AnEditedFileSavesBackWithOnlyTheEditedCellChanged) {
    cSheet& s = Make();
    const QByteArray original = "Code;Customer;Amount;\r\n\"00017\";\"M\xc3\xbcller; Sohn\";1.50;\r\n"
                                "\"00018\";\"Caf\xc3\xa9\";2.00;\r\n\"00019\";\"Zeta\";0.10;\r\n\"00020\";x;-0;\r\n";
    const QString path = WriteFile("semi.csv", original);
    dialog.delim = "Colon";
    ASSERT_TRUE(s.LoadFile(path));
    EXPECT_EQ(Model().TextForm(1, 1), QString::fromUtf8("M\xc3\xbcller; Sohn"));
    OpenCell(2, 2);
    Editor()->clear();
    QTest::keyClicks(Editor(), QStringLiteral("3.25"));
    Key(Qt::Key_Return);  // passes over the cell below without changing it
    dialog.answers = {"semi.csv"};
    s.SaveFile();
    QByteArray expected = original;
    expected.replace("2.00", "3.25");
    EXPECT_EQ(ReadFile(path).toStdString(), expected.toStdString());
    EXPECT_EQ(dialog.captions.last(), "Save Project As...");
}

TEST_F(SheetFilesTest, DeletingARowSavesTheRowsLeftWithoutThePageOfEmptyRows) {
    cSheet& s = Make();
    const QByteArray lines[] = {"Date,Payee,Amount,Memo\r\n", "3/1/2024,Rent,-900.00,flat\r\n",
                                "3/15/2024,Salary,2500.50,march\r\n", "3/16/2024,Bakery,11.50,bread\r\n",
                                "3/18/2024,Fuel,-40.00,car\r\n", "3/20/2024,Refund,12.00,shop\r\n"};
    const QString path = WriteFile("bank.csv", lines[0] + lines[1] + lines[2] + lines[3] + lines[4] + lines[5]);
    ASSERT_TRUE(s.LoadFile(path));
    OpenCell(1, 3);
    s.DelRow();
    ASSERT_GT(Model().LastRow(), 5);  // the short table keeps a page of rows
    dialog.answers = {"bank.csv"};
    s.SaveFile();
    EXPECT_EQ(ReadFile(path).toStdString(), (lines[0] + lines[1] + lines[2] + lines[4] + lines[5]).toStdString());

    // A row typed into below the data is written, with the empty rows between as empty records.
    OpenCell(1, 6);
    QTest::keyClicks(Editor(), QStringLiteral("late"));
    dialog.answers = {"bank.csv"};
    s.SaveFile();
    EXPECT_EQ(ReadFile(path).toStdString(),
              (lines[0] + lines[1] + lines[2] + lines[4] + lines[5] + ",,,\r\n,late,,\r\n").toStdString());
}

TEST_F(SheetFilesTest, TheSpareRowOfAClickInTheLastRowIsNeitherSavedNorSorted) {
    cSheet& s = Make(QSize(1000, 400));
    const QByteArray header = "Ref,Payee,Amount,Date,Memo\r\n";
    const QByteArray rent = "7,Rent,-900.00,3/1/2024,flat\r\n", salary = "8,Salary,2500.50,3/15/2024,march\r\n",
                     bakery = "9,Bakery,11.50,3/16/2024,bread\r\n";
    const QString path = WriteFile("spare.csv", header + rent + salary + bakery);
    ASSERT_TRUE(s.LoadFile(path));
    OpenCell(4, 3);  // the memo of the last row: a spare row below and columns to the right
    ASSERT_EQ(Model().LastRow(), 4);
    dialog.answers = {"spare.csv"};
    s.SaveFile();
    EXPECT_EQ(ReadFile(path).toStdString(), (header + rent + salary + bakery).toStdString());

    s.SortRows(0);  // by memo, A-Z: the spare row's empty memo would come first
    dialog.answers = {"spare.csv"};
    s.SaveFile();
    EXPECT_EQ(ReadFile(path).toStdString(), (header + bakery + rent + salary).toStdString());
    EXPECT_EQ(Model().TextForm(4, 1), "bread");
}

// A row made in the editor has the file's width, plus only the columns typed into: a click
// that widens the table to the right writes nothing.
TEST_F(SheetFilesTest, RowsMadeInTheEditorSaveAtTheFilesWidth) {
    cSheet& s = Make(QSize(1000, 400));
    const QByteArray header = "Date,Payee,Amount,Ref,Memo\r\n", rent = "3/1/2024,Rent,-900.00,7,flat\r\n",
                     shop = "3/2/2024,Shop,-12.00,8,food\r\n";
    const QString path = WriteFile("wide.csv", header + rent + shop);
    ASSERT_TRUE(s.LoadFile(path));
    OpenCell(1, 1);
    s.InsertRow();
    OpenCell(1, 2);
    QTest::keyClicks(Editor(), QStringLiteral("Cash"));
    OpenCell(5, 2);  // the empty column right of the file's last one
    ASSERT_GT(Model().LastCol(), 5);
    dialog.answers = {"wide.csv"};
    s.SaveFile();
    EXPECT_EQ(ReadFile(path).toStdString(), (header + rent + ",Cash,,,\r\n" + shop).toStdString());

    // Typed past the file's width, the row keeps what was typed.
    QTest::keyClicks(Editor(), QStringLiteral("x"));
    dialog.answers = {"wide.csv"};
    s.SaveFile();
    EXPECT_EQ(ReadFile(path).toStdString(), (header + rent + ",Cash,,,,x\r\n" + shop).toStdString());

    // The spare row below a three-field file.
    const QString small = WriteFile("small.csv", "h0,h1,h2\r\nr1,1,2\r\n");
    ASSERT_TRUE(s.LoadFile(small));
    OpenCell(2, 2);
    QTest::keyClicks(Editor(), QStringLiteral("5"));
    dialog.answers = {"small.csv"};
    s.SaveFile();
    EXPECT_EQ(ReadFile(small).toStdString(), "h0,h1,h2\r\nr1,1,2\r\n,,5\r\n");
}

// A field is a number only where its group separators group the whole part in threes; other
// texts go on to the date test, then stay text. Loaded and typed fields alike.
struct LocaleCase {
    const char* name;
    LocaleInfo locale;
};

std::vector<LocaleCase> GermanAndC() {
    return {{"German", LocaleInfo::FromLocale(QLocale(QLocale::German, QLocale::Germany))},
            {"C", LocaleInfo::FromLocale(QLocale::c())}};
}

TEST_F(SheetFilesTest, ASemicolonFileReadsItsNumbersAndDatesByTheLocale) {
    const QByteArray file = "Booking;Date;Amount;Balance\r\nRent;15.03.2024;-900,00;2500,50\r\n"
                            "Bakery;16.03.2024;11,50;1.600,50\r\n";
    const struct {
        CellKind date, amount;
        int64_t grandTotal;  // in ten-thousandths
    } expected[] = {{CellKind::Date, CellKind::Number, 32125000}, {CellKind::Date, CellKind::Text, 0}};
    const std::vector<LocaleCase> locales = GermanAndC();
    for (size_t i = 0; i < locales.size(); ++i) {
        SCOPED_TRACE(locales[i].name);
        locale = locales[i].locale;
        cSheet& s = Make();
        dialog.delim = "Colon";
        ASSERT_TRUE(s.LoadFile(WriteFile("euro.csv", file)));
        for (int row : {1, 2}) {
            EXPECT_EQ(Model().Kind(1, row), expected[i].date) << row;
            for (int col : {2, 3}) EXPECT_EQ(Model().Kind(col, row), expected[i].amount) << col << "," << row;
        }
        EXPECT_EQ(Model().GrandTotal().value.Raw(), expected[i].grandTotal);
    }
}

TEST_F(SheetFilesTest, TypedCellsFollowTheSameNumberRule) {
    const struct {
        size_t locale;  // in GermanAndC()
        const char* typed;
        CellKind kind;
    } cases[] = {
        {0, "15.03.2024", CellKind::Date}, {0, "1.600,50", CellKind::Number}, {0, "1.5", CellKind::Text},
        {1, "2500,50", CellKind::Text},    {1, "-900,00", CellKind::Text},    {1, "2,500.50", CellKind::Number},
    };
    const std::vector<LocaleCase> locales = GermanAndC();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(locales[c.locale].name) + " " + c.typed);
        locale = locales[c.locale].locale;
        Make();
        OpenCell(1, 1);
        QTest::keyClicks(Editor(), QString::fromLatin1(c.typed));
        EXPECT_EQ(Model().Kind(1, 1), c.kind);
    }
}

TEST_F(SheetFilesTest, ACharacterTheCodePageLacksSurvivesSaveAndReopen) {
    cSheet& s = Make();
    const QString path = WriteFile("cp.csv", "Nom,Ville\r\nRen\xe9,Montr\xe9" "al\r\n");
    ASSERT_TRUE(s.LoadFile(path));
    ASSERT_EQ(Model().Encoding(), TextEncoding::CodePage);
    OpenCell(1, 1);
    Editor()->selectAll();
    QTest::sendKeyEvent(QTest::Click, Editor(), Qt::Key(0x03A9), QStringLiteral("\u03C9"), Qt::NoModifier);
    ASSERT_EQ(Model().TextForm(1, 1), QStringLiteral("\u03C9"));
    // The save asks before it leaves the file's code page, naming the letter; No writes nothing.
    const QString question = SheetFile::Utf8Question({QStringLiteral("\u03C9")});
    ASSERT_TRUE(question.contains(QStringLiteral("\"\u03C9\"")));
    prompt.QueueAnswer(MessageAnswer::No);
    dialog.answers = {"cp.csv"};
    EXPECT_FALSE(s.SaveFile());
    ASSERT_EQ(prompt.MessageTexts(), QStringList{question});
    EXPECT_EQ(prompt.Messages().front().buttons, MessageButtons::YesNo);
    EXPECT_EQ(ReadFile(path).toStdString(), "Nom,Ville\r\nRen\xe9,Montr\xe9" "al\r\n");
    prompt.QueueAnswer(MessageAnswer::Yes);
    EXPECT_TRUE(s.SaveFile(1));
    EXPECT_EQ(prompt.MessageTexts(), (QStringList{question, question}));
    EXPECT_EQ(ReadFile(path).toStdString(), "\xef\xbb\xbf" "Nom,Ville\r\nRen\xc3\xa9,\xcf\x89\r\n");

    ASSERT_TRUE(s.LoadFile(path));
    EXPECT_EQ(Model().TextForm(1, 1), QStringLiteral("\u03C9"));
    EXPECT_EQ(Model().TextForm(0, 1), QStringLiteral("Ren\u00E9"));
}

// Long files are compared by size first, so that a failure does not print them whole.
void ExpectSameBytes(const QByteArray& saved, const QByteArray& expected, const char* how) {
    EXPECT_EQ(saved.size(), expected.size()) << how;
    EXPECT_TRUE(saved == expected) << how;
}

TEST_F(SheetFilesTest, ATypedCardNumberSavesAsTypedAndStaysOutOfTheTotals) {
    cSheet& s = Make();
    const QByteArray header = "Date,Card,Amount,Memo\r\n", first = "7/1/2024,4111111111111111,10.00,fuel\r\n";
    const QString path = WriteFile("cards.csv", header + first);
    ASSERT_TRUE(s.LoadFile(path));
    OpenCell(1, 2);
    QTest::keyClicks(Editor(), QStringLiteral("5500000000000004"));
    OpenCell(2, 2);
    QTest::keyClicks(Editor(), QStringLiteral("20"));
    Key(Qt::Key_Return);
    EXPECT_EQ(Model().TextForm(1, 2), "5500000000000004");
    EXPECT_FALSE(Model().GrandTotal().overflow);
    EXPECT_EQ(Model().GrandTotal().value, Currency::FromWhole(30));
    dialog.answers = {"cards.csv"};
    s.SaveFile();
    EXPECT_EQ(ReadFile(path).toStdString(), (header + first + ",5500000000000004,20,\r\n").toStdString());
}

// The cell editor's limit is on what the user types: a cell that holds more opens whole, and
// one BackSpace takes one character, whether the cell was clicked or reached with Down.
TEST_F(SheetFilesTest, ALongCellLosesOnlyWhatIsDeletedFromIt) {
    const QByteArray longText(100000, 'x');
    const QByteArray original = "h0,h1,h2\r\nr1,short,z\r\nr2," + longText + ",z\r\nr3,y,z\r\n";
    const struct {
        const char* how;
        std::function<void()> reach;
    } ways[] = {
        {"click", [this] { OpenCell(1, 2); }},
        {"Down", [this] {
             OpenCell(1, 1);
             Key(Qt::Key_Down);
         }},
    };
    for (const auto& way : ways) {
        cSheet& s = Make();
        const QString path = WriteFile("long.csv", original);
        ASSERT_TRUE(s.LoadFile(path));
        way.reach();
        EXPECT_EQ(s.EditorText(Editor()).size(), longText.size()) << way.how;
        Key(Qt::Key_Backspace);
        dialog.answers = {"long.csv"};
        s.SaveFile();
        QByteArray expected = original;
        expected.replace(longText, longText.left(longText.size() - 1));
        ExpectSameBytes(ReadFile(path), expected, way.how);

        // Typing may fill the cell up to what it held, and no further.
        QTest::keyClicks(Editor(), "ab");
        dialog.answers = {"long.csv"};
        s.SaveFile();
        expected = original;
        expected.replace(longText, longText.left(longText.size() - 1) + 'a');
        ExpectSameBytes(ReadFile(path), expected, way.how);
    }
}

// The title editors follow the same rule as the cell editor, with their own limit.
TEST_F(SheetFilesTest, ALongTitleLosesOnlyWhatIsDeletedFromIt) {
    const struct {
        const char* how;
        int col, row;
        qsizetype length;
    } cases[] = {{"column title", 1, 0, 50000}, {"row title", 0, 1, 35000}, {"row title", 0, 2, 40000}};
    for (const auto& c : cases) {
        cSheet& s = Make();
        QByteArray lines[] = {"h0,h1,h2", "r1,a,b", "r2,c,d"};
        QByteArray title;
        for (qsizetype i = 0; i < c.length; ++i) title += static_cast<char>('a' + i % 26);
        QList<QByteArray> fields = lines[c.row].split(',');
        fields[c.col] = title;
        lines[c.row] = fields.join(',');
        const auto file = [&](const QByteArray& changed) {
            QByteArray bytes;
            for (int r = 0; r < 3; ++r) {
                QList<QByteArray> f = lines[r].split(',');
                if (r == c.row) f[c.col] = changed;
                bytes += f.join(',') + "\r\n";
            }
            return bytes;
        };
        const QString path = WriteFile("titles.csv", file(title));
        ASSERT_TRUE(s.LoadFile(path));
        const GridView& v = s.View();
        QLineEdit* editor = c.row == 0 ? s.ColTextEdit() : s.RowTextEdit();
        Press(c.row == 0 ? QPoint(v.CellWidth * c.col + 10, 5) : QPoint(v.CellWidth / 2, v.RowHeight * c.row + 5));
        ASSERT_TRUE(editor->isVisible()) << c.how;
        QTest::keyClick(editor, Qt::Key_Backspace);
        dialog.answers = {"titles.csv"};
        s.SaveFile();
        ExpectSameBytes(ReadFile(path), file(title.left(c.length - 1)), c.how);

        // Typing may bring the title back to its length, and no further.
        QTest::keyClicks(editor, "XY");
        dialog.answers = {"titles.csv"};
        s.SaveFile();
        ExpectSameBytes(ReadFile(path), file(title.left(c.length - 1) + 'X'), c.how);
    }
}

// People press Enter, Tab or Down before letting go of the last figure: what the editor showed
// is what the cell and the file keep, and the late release changes nothing else.
TEST_F(SheetFilesTest, AKeyReleasedAfterLeavingTheEditorIsNotLost) {
    const QByteArray original = "h0,,h2\r\nr1,,y\r\n,x,y\r\nr3,x,y\r\n";
    const struct {
        const char* how;
        int col, row;
        Qt::Key leave;
        QByteArray saved;
    } cases[] = {
        {"cell, Enter", 1, 1, Qt::Key_Return, "h0,,h2\r\nr1,123,y\r\n,x,y\r\nr3,x,y\r\n"},
        {"cell, Tab", 1, 1, Qt::Key_Tab, "h0,,h2\r\nr1,123,y\r\n,x,y\r\nr3,x,y\r\n"},
        {"cell, Down", 1, 1, Qt::Key_Down, "h0,,h2\r\nr1,123,y\r\n,x,y\r\nr3,x,y\r\n"},
        {"column title, Tab", 1, 0, Qt::Key_Tab, "h0,123,h2\r\nr1,,y\r\n,x,y\r\nr3,x,y\r\n"},
        {"row title, Tab", 0, 2, Qt::Key_Tab, "h0,,h2\r\nr1,,y\r\n123,x,y\r\nr3,x,y\r\n"},
    };
    for (const auto& c : cases) {
        cSheet& s = Make();
        const QString path = WriteFile("fast.csv", original);
        ASSERT_TRUE(s.LoadFile(path));
        const GridView& v = s.View();
        QLineEdit* editor = c.row == 0 ? s.ColTextEdit() : c.col == 0 ? s.RowTextEdit() : Editor();
        if (c.row == 0)
            Press(QPoint(v.CellWidth * c.col + 10, 5));
        else if (c.col == 0)
            Press(QPoint(v.CellWidth / 2, v.RowHeight * c.row + 5));
        else
            OpenCell(c.col, c.row);
        ASSERT_TRUE(editor->isVisible()) << c.how;
        QTest::keyClick(editor, Qt::Key_1);
        QTest::keyClick(editor, Qt::Key_2);
        QTest::keyPress(editor, Qt::Key_3);
        QTest::keyPress(editor, c.leave);
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : editor;
        QTest::keyRelease(focus, c.leave);
        QTest::keyRelease(QApplication::focusWidget() ? QApplication::focusWidget() : editor, Qt::Key_3);
        EXPECT_EQ(Model().TextForm(c.col, c.row), "123") << c.how;
        dialog.answers = {"fast.csv"};
        s.SaveFile();
        EXPECT_EQ(ReadFile(path).toStdString(), c.saved.toStdString()) << c.how;
    }
}

// A file whose cell (1, 1) holds `huge`, a row below it and a column right of it.
QByteArray WithHugeCell(const QByteArray& huge) { return "h0,h1,h2\r\nr1," + huge + ",z\r\nr2,y,z\r\n"; }

// A cell of megabytes opens in the editor and takes keys as a short one does: the editor lays
// out only a part of it around the caret, and neither a key nor the paint it causes converts
// the field's bytes to text again.
TEST_F(SheetFilesTest, AHugeCellOpensAndTakesKeysWithoutStalling) {
    cSheet& s = Make();
    const QByteArray huge(8 * 1024 * 1024, 'W');
    const QString path = WriteFile("huge.csv", WithHugeCell(huge));
    ASSERT_TRUE(s.LoadFile(path));
    const uint64_t converted = Model().ConvertedBytes();
    OpenCell(1, 1);
    s.grab();
    EXPECT_LE(Editor()->text().size(), EditorSlice::Longest + 1);
    for (int i = 0; i < 3; ++i) {
        Key(Qt::Key_Backspace);
        s.grab();
    }
    QTest::keyClicks(Editor(), "abc");
    s.grab();
    EXPECT_LE(Editor()->text().size(), EditorSlice::Longest + 1);
    Key(Qt::Key_Return);
    s.grab();
    EXPECT_LT(Model().ConvertedBytes() - converted, 2 * static_cast<uint64_t>(huge.size()))
        << "the field was converted more than once";
    dialog.answers = {"huge.csv"};
    s.SaveFile();
    ExpectSameBytes(ReadFile(path), WithHugeCell(huge.left(huge.size() - 3) + "abc"), "huge");
}

// An editor open beside a huge field that nobody touches: clicks, keys and the paints they
// cause show the field's start without converting the whole field each time.
TEST_F(SheetFilesTest, AnEditorBesideAnUntouchedHugeFieldConvertsItAtMostOnce) {
    cSheet& s = Make();
    const QByteArray huge(4 * 1024 * 1024, 'W');
    ASSERT_TRUE(s.LoadFile(WriteFile("beside.csv", WithHugeCell(huge))));
    const uint64_t converted = Model().ConvertedBytes();
    OpenCell(2, 1);
    s.grab();
    for (const char* key : {"a", "b", "c"}) {
        QTest::keyClicks(Editor(), key);
        s.grab();
    }
    Key(Qt::Key_Backspace);
    s.grab();
    OpenCell(2, 2);
    s.grab();
    EXPECT_LE(Model().ConvertedBytes() - converted, static_cast<uint64_t>(huge.size()));
    EXPECT_EQ(Model().TextForm(2, 1), "zab");
    EXPECT_TRUE(Model().IsAsLoaded(1, 1));
}

// The editor shows a long text a part at a time: keys at the edge of that part reach the text
// beyond it, and the cell keeps the whole.
TEST_F(SheetFilesTest, KeysAtTheEdgeOfWhatALongCellShowsReachTheRestOfIt) {
    cSheet& s = Make();
    QByteArray text;
    for (int i = 0; i < 30000; ++i) text += static_cast<char>('a' + i % 26);
    const QString path = WriteFile("edge.csv", "h0,h1,h2\r\nr1," + text + ",z\r\n");
    ASSERT_TRUE(s.LoadFile(path));
    OpenCell(1, 1);
    const qsizetype shownFrom = text.size() - Editor()->text().size();
    ASSERT_GT(shownFrom, 0);
    Editor()->setCursorPosition(0);
    Key(Qt::Key_Backspace);  // the character before the part shown
    Key(Qt::Key_Left);
    QTest::keyClicks(Editor(), "X");  // one further back
    QByteArray expected = text;
    expected.remove(shownFrom - 1, 1);
    expected.insert(shownFrom - 2, 'X');
    EXPECT_EQ(s.EditorText(Editor()).toLatin1(), expected);
    EXPECT_EQ(Model().TextForm(1, 1).toLatin1(), expected);
}

TEST_F(SheetFilesTest, PrintingPlacesTheVisibleRowsFromColumnZero) {
    cSheet& s = Make();
    Model().SetNumber(1, 1, Currency::FromRaw(123450000));
    Model().SetDate(2, 1, 45000);
    Model().SetNumber(3, 1, Currency());
    s.PrintPage();
    ASSERT_EQ(recorder->EndedDocuments(), 1);
    EXPECT_EQ(recorder->Orientation(), PrinterSetting::Landscape);
    const RecordedPage& page = recorder->Documents().back().pages.front();
    const GridView& v = s.View();
    const double px = 15;
    const RecordedText* title = page.Find("Column 1 Title");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->bold);
    EXPECT_DOUBLE_EQ(title->topLeft.x(), (v.CellWidth + 3) * px);
    EXPECT_DOUBLE_EQ(title->topLeft.y(), 2 * px);
    const RecordedText* number = page.Find("12,345.00 ");
    ASSERT_NE(number, nullptr);
    EXPECT_FALSE(number->bold);
    EXPECT_NEAR(number->Right(), 2 * v.CellWidth * px + 2 * px, 1);
    EXPECT_DOUBLE_EQ(number->topLeft.y(), (v.RowHeight + 2) * px);
    const RecordedText* date = page.Find(Model().TextForm(2, 1) + " ");
    ASSERT_NE(date, nullptr);
    EXPECT_TRUE(date->bold);
    for (const RecordedText& text : page.texts) EXPECT_NE(text.text.trimmed(), "0.00");
    EXPECT_EQ(page.Find("Column 5 Title") != nullptr, true);
}

// On paper as on screen, a number or date too wide for its column prints the mark with the
// blank every printed value carries, and a value that fits prints whole.
TEST_F(SheetFilesTest, PrintingShowsTheMarkForANumberOrDateWiderThanItsColumn) {
    settings.Save("Varnok", "Settings", "Cellsize", "50");
    cSheet& s = Make();
    const GridView& v = s.View();
    Model().SetNumber(1, 1, Currency::FromRaw(1234567890123400));
    Model().SetDate(2, 1, QDate(1899, 12, 30).daysTo(QDate(2045, 12, 28)));
    Model().SetNumber(3, 1, Currency::FromRaw(15000));
    s.PrintPage();
    const RecordedPage& page = recorder->Documents().back().pages.front();
    const double px = 15, fit = (v.CellWidth - 5) * px;
    // Too wide by the printer's own measure.
    recorder->SetFontSize(s.FontSize());
    recorder->SetFontBold(false);
    ASSERT_GT(recorder->TextWidth(GridText::NumberText(Model().NumberAt(1, 1), Model().Locale()) + " "), fit);
    recorder->SetFontBold(true);
    ASSERT_GT(recorder->TextWidth(Model().TextForm(2, 1) + " "), fit);
    const QRegularExpression mark(QStringLiteral("^#+ $"));
    for (int col : {1, 2}) {
        SCOPED_TRACE(col);
        const RecordedText* shown = nullptr;
        for (const RecordedText& text : page.texts)
            if (text.topLeft.y() == (v.RowHeight + 2) * px && std::abs(text.Right() - ((col + 1) * v.CellWidth + 2) * px) < 1)
                shown = &text;
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(mark.match(shown->text).hasMatch()) << shown->text.toStdString();
        EXPECT_LE(shown->width, fit);
    }
    EXPECT_NE(page.Find("1.50 "), nullptr);
}

TEST_F(SheetFilesTest, AScrolledViewPrintsFromItsFirstRowWithoutTitles) {
    cSheet& s = Make();
    s.VScrollTable()->SetValueMax(3);
    s.VScrollTable()->SetValue(3);
    s.PrintPage();
    const RecordedPage& page = recorder->Documents().back().pages.front();
    EXPECT_EQ(page.Find("Column 1 Title"), nullptr);
    const RecordedText* first = page.Find("Row 3 Title");
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->topLeft.y(), 2 * 15.0);
}

TEST_F(SheetFilesTest, APdfFileThatCannotBeWrittenIsNamed) {
    cSheet& s = Make();
    const UnwritablePdf pdf;
    printers = pdf.OnlyPrinter();
    s.PrintPage();
    ASSERT_EQ(prompt.MessageTexts().size(), 1);
    EXPECT_TRUE(pdf.NamedIn(prompt.MessageTexts()[0])) << prompt.MessageTexts()[0].toStdString();
}

TEST_F(SheetFilesTest, APrinterThatFailsSaysSo) {
    cSheet& s = Make();
    recorder->SetFailToStart(true);
    s.PrintPage();
    EXPECT_EQ(prompt.MessageTexts(), QStringList{"Printer Error"});
    EXPECT_EQ(recorder->EndedDocuments(), 0);
}

}  // namespace

}  // namespace c_sheet_files_test
