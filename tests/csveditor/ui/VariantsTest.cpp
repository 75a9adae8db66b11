/*
 * Covers the smaller parts used around the sheet. These are SpreadButton's caption drawing and
 * parsing, SpreadLoadSave's file-type and delimiter choices and how they are stored in
 * SettingsStore, and DriveEntries' scroll range and icon choice for the file list. Caption lines
 * are counted from pixels by grabbing the button and finding bands of rows with white ink. Each
 * dialog test gives SettingsStore its own temporary directory, so stored choices do not pass
 * between tests.
 */
#include "csveditor/ui/SpreadButton.h"
#include "csveditor/ui/SpreadLoadSave.h"
#include "controls/DriveControl.h"
#include "controls/QelVerticalScroll.h"
#include "platform/ScriptedPrompt.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The rows of the button's face that carry white caption ink, as bands of consecutive rows.
int CaptionBands(SpreadButton& button) {
    // A row belongs to a band if any pixel in it is exactly white. Each step from a non-white row
    // to a white row starts a new band, so two lines with a gap between them count 2.
    const QImage face = button.grab().toImage();
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < face.height(); ++y) {
        bool white = false;
        for (int x = 0; x < face.width() && !white; ++x) white = face.pixelColor(x, y) == QColor(Qt::white);
        if (white && !inBand) ++bands;
        inBand = white;
    }
    return bands;
}

// The purple background lets white ink be told apart. The holder owns the button, so the returned
// reference stays valid until the next call replaces it.
SpreadButton& Button(std::unique_ptr<SpreadButton>& holder, const QString& caption) {
    holder = std::make_unique<SpreadButton>();
    holder->resize(80, 70);
    holder->SetRenderColor(0x800080);
    holder->SetCaption(caption);
    return *holder;
}

TEST(SpreadButtonTest, CaptionLinesAreDrawnUpToThree) {
    std::unique_ptr<SpreadButton> holder;
    struct Case {
        QString caption;
        int bands;
    } const cases[] = {
        {"I", 1}, {"I\r\nI", 2}, {"I\r\nI\r\nI", 3}, {"I\r\nI\r\nI\r\nI", 3},
    };
    for (const Case& c : cases) EXPECT_EQ(CaptionBands(Button(holder, c.caption)), c.bands) << c.caption.toStdString();
}

TEST(SpreadButtonTest, StoredCaptionsBreakAtBlanksAndReadBackJoined) {
    std::unique_ptr<SpreadButton> holder;
    SpreadButton& button = Button(holder, "x");
    // A stored caption breaks at blanks into lines, and Caption() joins them back with one space.
    button.ReadStoredCaption("Insert Row");
    EXPECT_EQ(button.CaptionLines(), (QStringList{"Insert", "Row"}));
    EXPECT_EQ(button.Caption(), "Insert Row");
    // An empty caption falls back to "Button", drawn as one line.
    button.SetCaption("");
    EXPECT_EQ(button.Caption(), "Button");
    EXPECT_EQ(CaptionBands(button), 1);
}

TEST(SpreadLoadSaveTest, TypeChangeKeepsTheNameAndBothChoicesAreRemembered) {
    QTemporaryDir dir;
    SettingsStore settings(dir.path());
    MySpreadGlobal global;
    ScriptedPrompt prompt;
    SpreadLoadSave dialog(global, settings, prompt, "Varnok");
    // With no settings stored yet, the first filter and the Comma delimiter are the ones shown.
    dialog.Prepare({"*.csv", "*.txt"}, "Open Project As...", "Open");
    dialog.show();
    EXPECT_EQ(dialog.Combo1()->currentText(), "*.csv");
    EXPECT_EQ(dialog.Delim()->currentText(), "Comma");
    dialog.txtSearchSpec()->setText("report.csv");
    dialog.Combo1()->setCurrentIndex(1);
    // The handler is called directly after the index change; it swaps the extension on the typed
    // name and records "txt" in FileTypeExt.
    dialog.SpreadCombo1_Click();
    EXPECT_EQ(dialog.txtSearchSpec()->text(), "report.txt");
    EXPECT_EQ(global.FileTypeExt.ToQString(), "txt");
    EXPECT_EQ(dialog.windowTitle(), "Open Project As...");
    dialog.Delim()->setCurrentIndex(2);
    // Stores the delimiter name and also the current type under the "Varnok" settings section, as
    // the two reads show.
    dialog.Delim_Click();
    EXPECT_EQ(settings.Get("Varnok", "Settings", "Delim"), "Colon");
    EXPECT_EQ(settings.Get("Varnok", "Settings", "Type"), "*.txt");

    // Closes without choosing, so ChosenFileName stays empty.
    dialog.Command1_Click(2);
    EXPECT_EQ(global.ChosenFileName, "");
    // The combo is reset without a click, so the next Prepare has to restore "Colon" from the
    // settings and not from the combo.
    dialog.Delim()->setCurrentIndex(0);
    dialog.Prepare({"*.csv", "*.txt"}, "Save Project As...", "Save");
    dialog.show();
    EXPECT_EQ(dialog.Combo1()->currentText(), "*.txt");
    EXPECT_EQ(dialog.Delim()->currentText(), "Colon");
    dialog.txtSearchSpec()->clear();
    dialog.Command1_Click(1);  // no name: the dialog stays
    EXPECT_TRUE(dialog.isVisible());
    dialog.hide();
}

TEST(SpreadFileListTest, ScrollRangeEndsAtTheLastFullPageButNeverBelowAPageAndARow) {
    struct Case {
        int32_t entries, rowsPerPage, editorMax, sharedMax;
    };
    // The shared form gives entries minus rows plus one in every case (40 and 10 give 31). The
    // editor's form gives entries minus rows (40 gives 30, 20 gives 10) but 11 when that
    // difference is less than a page (15 and 11 entries).
    for (const Case c : {Case{40, 10, 30, 31}, Case{20, 10, 10, 11}, Case{15, 10, 11, 6}, Case{11, 10, 11, 2}}) {
        EXPECT_EQ(DriveEntries::ScrollMaxOf(c.entries, c.rowsPerPage, true), c.editorMax) << c.entries;
        EXPECT_EQ(DriveEntries::ScrollMaxOf(c.entries, c.rowsPerPage), c.sharedMax) << c.entries;
    }
}

TEST(SpreadFileListTest, EditorsListMarksItsOwnProjectFilesAndScrollsToTheLastPage) {
    // The editor's own extension is matched regardless of case, so "Books.QXA" against ".qxa" gets
    // its own icon number, unlike the other two names.
    EXPECT_EQ(DriveEntries::IconOf(DriveEntryKinds::EntryFile, "Books.QXA", true, ".qxa"), 8);
    EXPECT_EQ(DriveEntries::IconOf(DriveEntryKinds::EntryFile, "books.cvn", true, ".qxa"), 5);
    EXPECT_EQ(DriveEntries::IconOf(DriveEntryKinds::EntryFile, "sheet.xls", true, ".qxa"), 7);

    QTemporaryDir dir;
    // Sixty empty files, so that entries minus page rows exceeds a page, as the ASSERT below
    // requires.
    for (int i = 0; i < 60; ++i) {
        QFile file(QDir(dir.path()).filePath(QStringLiteral("f%1.csv").arg(i)));
        file.open(QIODevice::WriteOnly);
    }
    // Kept so that the working directory can be put back once the list has read the temporary
    // folder.
    const QString before = QDir::currentPath();
    QTemporaryDir settingsDir;
    SettingsStore settings(settingsDir.path());
    MySpreadGlobal global;
    ScriptedPrompt prompt;
    SpreadLoadSave dialog(global, settings, prompt, "Varnok");
    DriveControl* list = dialog.DriveList();
    QString path = dir.path();
    list->GetDir(path);
    list->resize(400, 200);
    // Called by hand so that rows per page and the scroll range are worked out from the new size.
    list->UserControl_Resize();
    ASSERT_GT(list->EntryCount() - list->RowsPerPage(), list->RowsPerPage());
    EXPECT_EQ(list->sFiles()->ValueMax(), list->EntryCount() - list->RowsPerPage());
    QDir::setCurrent(before);
}

}  // namespace
