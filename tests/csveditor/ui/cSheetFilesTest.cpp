#include "SheetFixture.h"

#include "controls/QelVerticalScroll.h"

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

// Long files are compared by size first, so that a failure does not print them whole.
void ExpectSameBytes(const QByteArray& saved, const QByteArray& expected, const char* how) {
    EXPECT_EQ(saved.size(), expected.size()) << how;
    EXPECT_TRUE(saved == expected) << how;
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
        EXPECT_EQ(Editor()->text().size(), longText.size()) << way.how;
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

TEST_F(SheetFilesTest, APrinterThatFailsSaysSo) {
    cSheet& s = Make();
    recorder->SetFailToStart(true);
    s.PrintPage();
    EXPECT_EQ(prompt.MessageTexts(), QStringList{"Printer Error"});
    EXPECT_EQ(recorder->EndedDocuments(), 0);
}

}  // namespace
