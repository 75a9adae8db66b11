#include "SheetFixture.h"

#include "csveditor/ui/SpreadButton.h"
#include "csveditor/ui/SpreadLoadSave.h"
#include "csveditor/ui/mySpread.h"
#include "tests/controls/opensave/CurrentFolderScope.h"
#include "tests/controls/opensave/ModalDriver.h"
#include "tests/controls/opensave/TypedName.h"
#include "tests/support/ControlsAtMinimum.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <functional>

namespace main_window_test {

namespace {

class MainWindowTest : public SheetFixture {
protected:
    std::unique_ptr<mySpread> window;
    mySpread& MakeWindow(const QString& commandLine = {}, bool ownFileDialog = false, int twipsPerPixel = 15) {
        SheetServices services{settings, prompt, global};
        services.twipsPerPixel = twipsPerPixel;
        services.printers = &printers;
        services.fileDialog = ownFileDialog ? nullptr : &dialog;
        window = std::make_unique<mySpread>(std::move(services), commandLine);
        window->show();
        return *window;
    }
    SheetModel& Table() { return window->cSheet1()->Model(); }
};

TEST_F(MainWindowTest, AQuotedPathWithBlanksOpensAtTheFirstActivationOnly) {
    const QString path = WriteFile("my sales.csv", "a,b,c\r\n1,2,3\r\n4,5,6\r\n");
    mySpread& w = MakeWindow("\"" + path + "\"");
    EXPECT_TRUE(w.windowTitle().startsWith("Varnok V1.0 "));
    w.Form_Activate();
    EXPECT_EQ(Table().FilePath(), path);
    EXPECT_EQ(w.windowTitle(), "Varnok V1.0 : " + path);
    Table().SetText(1, 1, "kept");
    w.Form_Activate();
    EXPECT_EQ(Table().TextForm(1, 1), "kept");
}

TEST_F(MainWindowTest, WithoutAnArgumentTheNewGridShows) {
    mySpread& w = MakeWindow();
    w.Form_Activate();
    EXPECT_EQ(w.windowTitle(), "Varnok V1.0 - CSV Editor");
    EXPECT_EQ(Table().TextForm(1, 0), "Column 1 Title");
}

// The window stops at the size that still shows its tools and the grid's bars; the grid
// follows it all the way down.
TEST_F(MainWindowTest, TheGridFollowsTheWindowDownToItsMinimum) {
    mySpread& w = MakeWindow();
    w.resize(900, 500);
    EXPECT_EQ(w.cSheet1()->size(), QSize(900, 500 - 64));
    for (const QSize smaller : {QSize(300, 400), QSize(600, 150), QSize(1, 1)}) {
        w.resize(smaller);
        EXPECT_EQ(w.size(), smaller.expandedTo(w.minimumSize()));
        EXPECT_EQ(w.cSheet1()->size(), w.size() - QSize(0, 64));
    }
}

TEST_F(MainWindowTest, ToolButtonsCallTheGrid) {
    mySpread& w = MakeWindow();
    const auto click = [&w](const char* name) {
        SpreadButton* button = w.Tool(name);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    };
    click("InsertRow");
    EXPECT_EQ(Table().LastRow(), 6);
    click("DeleteColumn");
    EXPECT_EQ(Table().LastCol(), 6);
    click("DeleteCol");
    EXPECT_EQ(Table().LastCol(), 5);
    click("DeleteRow");
    EXPECT_EQ(Table().LastRow(), w.cSheet1()->View().PageRows() - 1);
    click("CellWth");
    EXPECT_EQ(w.cSheet1()->View().CellSize, 185);
    click("LockTitles");
    EXPECT_FALSE(w.cSheet1()->TitlesShown());
    EXPECT_TRUE(w.Tool("InsertRow")->isEnabled());
    EXPECT_EQ(w.Tool("SortColumnAZ")->CaptionLines(), (QStringList{"Sort", "Column", "A-Z"}));
}

// A focused tool button is pressed by Space, Return and Enter only: Escape presses nothing, and
// a character typed on it, meant for a cell, is refused aloud.
TEST_F(MainWindowTest, AFocusedToolButtonIsPressedBySpaceReturnAndEnterOnly) {
    mySpread& w = MakeWindow();
    SpreadButton* insertRow = w.Tool("InsertRow");
    const struct {
        const char* name;
        Qt::Key key;
        int rowsAdded;
        int sounds;
    } cases[] = {
        {"Space", Qt::Key_Space, 1, 0},   {"Return", Qt::Key_Return, 1, 0}, {"Enter", Qt::Key_Enter, 1, 0},
        {"Escape", Qt::Key_Escape, 0, 0}, {"a letter", Qt::Key_A, 0, 1},    {"a figure", Qt::Key_5, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompt.Clear();
        const int lastRow = Table().LastRow();
        insertRow->setFocus();
        QTest::keyClick(insertRow, c.key);
        EXPECT_EQ(Table().LastRow(), lastRow + c.rowsAdded);
        EXPECT_EQ(prompt.Sounds(), c.sounds);
    }
}

TEST_F(MainWindowTest, EnterInTheFindBoxFindsTheNextHitEachTime) {
    mySpread& w = MakeWindow();
    QTest::mouseClick(w.Tool("SearchFn"), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(w.SearchFrm()->isVisible());
    QTest::keyClicks(w.FindR(), "title");
    // The search runs once the key has been handled.
    QTest::keyClick(w.FindR(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Table().CurCol() == 1; }));
    EXPECT_EQ(Table().CurRow(), 0);
    QTest::keyClick(w.FindR(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Table().CurCol() == 2; }));
    EXPECT_EQ(w.FindR()->text(), "title");
    QTest::mouseClick(w.FindCancel(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_FALSE(w.SearchFrm()->isVisible());
}

// The save dialog is hidden, not closed, between saves: a second Ctrl-S after a save clicked
// on its Save button starts with the focus in the name box, so a new name typed there names
// the file instead of pressing Save over the last one.
TEST_F(MainWindowTest, TheSaveDialogComesBackWithTheFocusInItsNameBox) {
    const CurrentFolderScope inFolder(dir.path());
    ASSERT_TRUE(inFolder.Entered());
    MakeWindow({}, true);
    cSheet& grid = *window->cSheet1();
    const auto ctrlS = [&grid] { QTest::keyClick(grid.EditGrid(), Qt::Key_S, Qt::ControlModifier); };
    const GridView& view = grid.View();
    QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier,
                      QPoint(view.CellWidth * 3 / 2, view.RowHeight * 3 / 2));  // the cell (1, 1)
    QTest::keyClicks(grid.EditGrid(), "222");
    {
        auto first = WhenModal<SpreadLoadSave>([](SpreadLoadSave& d) {
            QTest::keyClicks(d.txtSearchSpec(), "first.csv");
            QTest::mouseClick(d.Command1(1), Qt::LeftButton, Qt::NoModifier, QPoint(20, 15));
        });
        ctrlS();
        ASSERT_EQ(first->Runs(), 1);
    }
    const QByteArray firstBytes = ReadFile("first.csv");
    ASSERT_TRUE(firstBytes.contains("222"));
    Table().SetText(2, 2, "changed");
    auto second = WhenModal<SpreadLoadSave>([](SpreadLoadSave& d) {
        EXPECT_EQ(d.focusWidget(), d.txtSearchSpec());
        TypeNameAndEnter(d, "second.csv");
    });
    ctrlS();
    EXPECT_EQ(second->Runs(), 1);
    EXPECT_EQ(ReadFile("first.csv").toStdString(), firstBytes.toStdString());
    EXPECT_TRUE(ReadFile("second.csv").contains("changed"));
    EXPECT_EQ(grid.EditGrid()->text(), "222");

    // One Enter opens, as one saved.
    auto open = WhenModal<SpreadLoadSave>([](SpreadLoadSave& d) { TypeNameAndEnter(d, "first.csv"); });
    QTest::keyClick(grid.EditGrid(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(open->Runs(), 1);
    EXPECT_EQ(QFileInfo(Table().FilePath()).fileName(), "first.csv");
    EXPECT_NE(Table().TextForm(2, 2), "changed");
}

// The chosen type replaces a typed type's extension, so "Bank.txt" names Bank.csv: a save
// that would replace a file other than the open one asks first, and No keeps that file.
TEST_F(MainWindowTest, ASaveAsksBeforeReplacingAnotherFileAndNoKeepsIt) {
    const CurrentFolderScope inFolder(dir.path());
    ASSERT_TRUE(inFolder.Entered());
    const QByteArray bank = "Date,Amount\r\n1/2/2024,5\r\n";
    const QString open = WriteFile("accounts.csv", "Account,Name\r\n100,Cash\r\n");
    WriteFile("Bank.csv", bank);
    MakeWindow({}, true);
    cSheet& grid = *window->cSheet1();
    ASSERT_TRUE(grid.LoadFile(open));
    Table().SetText(1, 1, "Till");
    const auto saveAs = [&](const QString& name, bool cancelAfter) {
        auto driver = WhenModal<SpreadLoadSave>([name, cancelAfter](SpreadLoadSave& d) {
            QTest::keyClicks(d.txtSearchSpec(), name);
            d.Command1_Click(1);
            if (cancelAfter) {
                EXPECT_TRUE(d.isVisible());
                d.Command1_Click(2);
            }
        });
        grid.SaveFile();
        EXPECT_EQ(driver->Runs(), 1);
    };

    prompt.QueueAnswer(MessageAnswer::No);
    saveAs("Bank.txt", true);
    ASSERT_EQ(prompt.Messages().size(), 1);
    EXPECT_TRUE(prompt.Messages()[0].text.startsWith(QDir::current().absoluteFilePath("Bank.csv")));
    EXPECT_EQ(prompt.Messages()[0].buttons, MessageButtons::YesNoDefaultNo);
    EXPECT_EQ(ReadFile("Bank.csv").toStdString(), bank.toStdString());

    saveAs("accounts.txt", false);  // the open file itself: no question
    EXPECT_EQ(prompt.Messages().size(), 1);
    EXPECT_TRUE(ReadFile("accounts.csv").contains("Till"));

    prompt.QueueAnswer(MessageAnswer::Yes);
    saveAs("Bank.txt", false);
    EXPECT_EQ(prompt.Messages().size(), 2);
    EXPECT_TRUE(ReadFile("Bank.csv").contains("Till"));

    // On a folder where names differ by case, the question names the file the save replaces.
    WriteFile("Upper.CSV", bank);
    prompt.QueueAnswer(MessageAnswer::Yes);
    saveAs("Upper", false);
    ASSERT_EQ(prompt.Messages().size(), 3);
    EXPECT_EQ(prompt.Messages()[2].text,
              QDir(dir.path()).filePath("Upper.CSV") + " already exists.\nDo you want to replace it?");
    EXPECT_TRUE(ReadFile(QDir(dir.path()).filePath("Upper.CSV")).contains("Till"));
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath("Upper.csv")));
}

// A table opened from another folder is saved and opened beside itself, whatever folder was
// used last: the dialog comes up in the table's folder and names it, a file of the same name in
// the other folder is left alone, and an extension alone saves nothing.
TEST_F(MainWindowTest, TheFileDialogOpensBesideTheOpenTable) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("a"));
    const QString a = QDir(dir.path()).filePath("a");
    const QByteArray elsewhere = "Other,Table\r\n1,2\r\n";
    WriteFile("sales.csv", elsewhere);
    const QString open = WriteFile("a/sales.csv", "Month,Sales\r\nMay,5\r\n");
    const CurrentFolderScope inFolder(dir.path());
    ASSERT_TRUE(inFolder.Entered());
    MakeWindow({}, true);
    cSheet& grid = *window->cSheet1();
    ASSERT_TRUE(grid.LoadFile(open));
    ASSERT_TRUE(QDir::setCurrent(dir.path()));  // the folder used last

    QString folder;
    QString folderLine;
    bool keptByExtensionAlone = false;
    auto driver = WhenModal<SpreadLoadSave>([&](SpreadLoadSave& d) {
        folder = QDir::currentPath();
        folderLine = d.FolderLine()->toolTip();
        d.txtSearchSpec()->setText(".csv");
        d.Command1_Click(1);
        keptByExtensionAlone = d.isVisible();
        d.txtSearchSpec()->setText("sales");
        d.Command1_Click(1);
        if (d.isVisible()) d.Command1_Click(2);
    });
    Table().SetText(1, 1, "June");
    grid.SaveFile();
    EXPECT_EQ(driver->Runs(), 1);
    EXPECT_EQ(folder, a);
    EXPECT_EQ(folderLine, QDir::toNativeSeparators(a));
    EXPECT_TRUE(keptByExtensionAlone);
    EXPECT_EQ(prompt.Sounds(), 1);  // the extension alone; its own file asks nothing
    EXPECT_TRUE(ReadFile(open).contains("June"));
    EXPECT_EQ(ReadFile(QDir(dir.path()).filePath("sales.csv")), elsewhere);
    EXPECT_FALSE(QFile::exists(QDir(a).filePath(".csv")) || QFile::exists(QDir(dir.path()).filePath(".csv")));

    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    auto opening = WhenModal<SpreadLoadSave>([&](SpreadLoadSave& d) {
        folder = QDir::currentPath();
        d.Command1_Click(2);
    });
    grid.LoadFile();
    EXPECT_EQ(opening->Runs(), 1);
    EXPECT_EQ(folder, a);
}

// "small" and "small.csv" save and open one file, in either type, and so do dotted names; a
// file whose extension differs only in case, as the home platform ignores it, is the one named;
// a typed name of another extension still opens that file.
TEST_F(MainWindowTest, ANameWithOrWithoutItsExtensionSavesAndOpensOneFile) {
    const CurrentFolderScope inFolder(dir.path());
    ASSERT_TRUE(inFolder.Entered());
    MakeWindow({}, true);
    cSheet& grid = *window->cSheet1();
    const auto throughDialog = [&](int type, const QString& name, const std::function<bool()>& command) {
        auto driver = WhenModal<SpreadLoadSave>([type, name](SpreadLoadSave& d) {
            d.Combo1()->setCurrentIndex(type);
            d.SpreadCombo1_Click();
            d.txtSearchSpec()->setText(name);
            QTest::keyClick(d.txtSearchSpec(), Qt::Key_Return);
        });
        // The open asks about the edit made since the last save.
        if (grid.Changes().Check()) prompt.QueueAnswer(MessageAnswer::No);
        EXPECT_TRUE(command());
        EXPECT_EQ(driver->Runs(), 1);
    };
    const auto save = [&](int type, const QString& name) { throughDialog(type, name, [&] { return grid.SaveFile(); }); };
    const auto open = [&](int type, const QString& name) { throughDialog(type, name, [&] { return grid.LoadFile(); }); };
    const auto files = [&](const QString& base) { return QDir(dir.path()).entryList({base + "*"}, QDir::Files); };

    for (int type : {0, 1})
        for (const QString& base : {QStringLiteral("small"), QStringLiteral("q1.2024")}) {
            const QString file = base + (type == 0 ? ".csv" : ".txt");
            const QStringList before = files(base);
            for (const QString& typed : {base, file}) {
                SCOPED_TRACE(typed.toStdString());
                Table().SetText(1, 1, "Saved as " + typed);
                save(type, typed);
                QStringList expected = before + QStringList{file};
                expected.sort();
                EXPECT_EQ(files(base), expected);
            }
            for (const QString& typed : {base, file}) {
                SCOPED_TRACE(typed.toStdString());
                Table().SetText(1, 1, "Edited");
                open(type, typed);
                EXPECT_EQ(Table().FilePath(), QDir(dir.path()).filePath(file));
                EXPECT_EQ(Table().TextForm(1, 1), "Saved as " + file);
            }
        }

    WriteFile("UP.CSV", "a,b\r\nup,1\r\n");
    for (const QString& typed : {QStringLiteral("UP"), QStringLiteral("UP.csv")}) {
        open(0, typed);
        EXPECT_EQ(Table().FilePath(), QDir(dir.path()).filePath("UP.CSV")) << typed.toStdString();
    }
    Table().SetText(1, 1, "down");
    save(0, "UP");  // the open file: nothing asked
    EXPECT_EQ(files("UP"), QStringList{"UP.CSV"});
    EXPECT_TRUE(ReadFile("UP.CSV").contains("down"));

    WriteFile("notes.dat", "a,b\r\nnoted,1\r\n");
    open(0, "notes.dat");
    EXPECT_EQ(Table().FilePath(), QDir(dir.path()).filePath("notes.dat"));
    for (const QString& message : prompt.MessageTexts())  // no file was found missing or replaced
        EXPECT_TRUE(message.startsWith("Save changes to ")) << message.toStdString();
}

TEST_F(MainWindowTest, ClosingKeepsTheCellWidthWithoutAQuestion) {
    mySpread& w = MakeWindow();
    w.cSheet1()->SetCellSz();
    EXPECT_TRUE(w.close());
    EXPECT_EQ(settings.Get("Varnok", "Settings", "Cellsize"), "185");
    EXPECT_TRUE(prompt.MessageTexts().isEmpty());
}

}  // namespace

namespace {

// A name of blanks, or one that begins with a dot, would save "  .csv" or the hidden
// ".dat.csv", which then became the table's file though no Open list shows it: the save dialog
// refuses it with the sound and why, under either type, and nothing is written.
TEST_F(MainWindowTest, ASaveRefusesABlankNameAndOneBeginningWithADot) {
    const CurrentFolderScope inFolder(dir.path());
    ASSERT_TRUE(inFolder.Entered());
    const QString open = WriteFile("accounts.csv", "Account,Name\r\n100,Cash\r\n");
    MakeWindow({}, true);
    cSheet& grid = *window->cSheet1();
    ASSERT_TRUE(grid.LoadFile(open));
    Table().SetText(1, 1, "Till");
    // The tables the editor could write, hidden ones too (the settings store keeps its own file).
    const auto tables = [this] {
        return QDir(dir.path()).entryList({"*.csv", "*.txt", ".*"}, QDir::Files | QDir::Hidden);
    };
    const QStringList before = tables();
    for (const int type : {0, 1})
        for (const char* typed : {"   ", ".dat", "  .csv", ".csv.txt"}) {
            SCOPED_TRACE(std::string(typed) + (type ? " as txt" : " as csv"));
            prompt.Clear();
            auto driver = WhenModal<SpreadLoadSave>([typed, type](SpreadLoadSave& d) {
                d.Combo1()->setCurrentIndex(type);
                d.SpreadCombo1_Click();
                d.txtSearchSpec()->clear();
                QTest::keyClicks(d.txtSearchSpec(), QString::fromLatin1(typed));
                d.Command1_Click(1);
                EXPECT_TRUE(d.isVisible());
                d.Command1_Click(2);
            });
            grid.SaveFile();
            EXPECT_EQ(driver->Runs(), 1);
            EXPECT_EQ(prompt.MessageTexts(), QStringList{NoFileNameNotice});
        }
    EXPECT_EQ(tables(), before);
    EXPECT_EQ(Table().FilePath(), open);
    EXPECT_FALSE(ReadFile(open).contains("Till"));
}

// Made as small as it allows, the editor still shows every control whole: it could be made
// one pixel square, its tools and scroll bars left outside.
TEST_F(MainWindowTest, EveryControlShownLiesInsideTheWindowAtItsMinimumSize) {
    OnScreensOf96And144Dpi(QSize(1280, 1024), [this](ScreenMetrics screen) {
        mySpread& w = MakeWindow({}, false, screen.TwipsPerPixel());
        EXPECT_EQ(ControlsCutAtMinimum(w), std::vector<std::string>{});
    });
}

}  // namespace

}  // namespace main_window_test
