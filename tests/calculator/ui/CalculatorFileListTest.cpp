// The calculator's style of the file list and its open/save dialog.
#include "calculator/ui/CalcLoadSave.h"
#include "controls/DriveControl.h"
#include "controls/QelVerticalScroll.h"
#include "controls/SuperButton.h"
#include "platform/ScriptedPrompt.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace calculator_file_list_test {

using namespace DriveEntryKinds;

namespace {

// Sends the event straight to the widget, with the global position taken from the local one, so no
// real pointer or event loop is needed.
void SendMouse(QWidget& w, QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, pos, w.mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(&w, &event);
}

class CalculatorFileListTest : public ::testing::Test {
protected:
    // Makes the temporary folder current, holding "sub", two ".Clc" files and "notes.txt", which
    // the ".Clc" filter must leave out of the list.
    void SetUp() override {
        previous_ = QDir::currentPath();
        QDir dir(temp_.path());
        dir.mkdir(QStringLiteral("sub"));
        for (const char* name : {"a.Clc", "b.Clc", "notes.txt"}) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        QDir::setCurrent(temp_.path());
    }
    // The list changes the process's current folder on entering a folder, so the earlier one is
    // restored after each test.
    void TearDown() override { QDir::setCurrent(previous_); }

    // One fixed root drive and a profile folder, whose last part "keeper" is listed as its own
    // entry.
    static DriveSources Sources() {
        DriveSources s;
        s.drives = [] { return QList<DriveInfo>{{QStringLiteral("/"), QString(), DriveKind::Fixed}}; };
        s.profileFolder = [] { return QStringLiteral("/home/keeper"); };
        return s;
    }
    // Entries are numbered from 1; -1 means the name is not listed.
    static int IndexOf(const DriveControl& list, const QString& name) {
        for (int i = 1; i <= list.EntryCount(); ++i)
            if (list.EntryName(i) == name) return i;
        return -1;
    }
    // Turns twips into pixels: x is 2000 twips in, and y is the middle of the row counted from the
    // scroll bar's value, so with the value at 1, entry 3 lies 2.5 row heights down.
    static QPointF RowPoint(const DriveControl& list, int index) {
        const double tpp = list.TwipsPerPixel();
        return QPointF(2000 / tpp, (index - list.sFiles()->Value() + 0.5) * list.ListRowHeight() / tpp);
    }
    static void Click(DriveControl& list, int index, bool twice = false) {
        const QPointF p = RowPoint(list, index);
        SendMouse(list, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        SendMouse(list, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
        if (twice) SendMouse(list, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
    }

    QTemporaryDir temp_;
    QString previous_;
    MainsVars vars;
};

// Entries come as drive, profile, "..", folders, then matching files.
TEST_F(CalculatorFileListTest, ParentEntryOnlyBelowARootAfterDrivesAndProfile) {
    DriveControl list(nullptr, {}, ScreenMetrics(QSize(1024, 768), 15), Sources());
    list.resize(457, 214);
    list.UseCalculatorStyle();
    list.FileExtention(QStringLiteral(".Clc"));
    QStringList names;
    for (int i = 1; i <= list.EntryCount(); ++i) names << list.EntryName(i);
    EXPECT_EQ(names, (QStringList{QStringLiteral("/ <>"), QStringLiteral("keeper"), QStringLiteral(".."),
                                  QStringLiteral("sub"), QStringLiteral("a.Clc"), QStringLiteral("b.Clc")}));
    EXPECT_EQ(list.EntryKind(3), EntryFolder);
    EXPECT_EQ(list.CurrentPath(), QString());
    EXPECT_EQ(list.RowTopTwips(0), 0);

    QSignalSpy clicks(&list, &DriveControl::Click);
    QSignalSpy doubles(&list, &DriveControl::DblClick);
    // Enters "sub" by double click, which changes the current folder and raises DblClick but not
    // Click.
    Click(list, IndexOf(list, QStringLiteral("sub")), true);
    EXPECT_EQ(QDir::current().dirName(), QStringLiteral("sub"));
    EXPECT_EQ(list.CurrentPath(), QDir::toNativeSeparators(temp_.filePath(QStringLiteral("sub"))));
    EXPECT_EQ(list.SelectPath(), list.CurrentPath());
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(doubles.count(), 1);  // raised for a folder too

    // Picking the root drive drops "..", yet CurrentPath still names "sub".
    Click(list, IndexOf(list, QStringLiteral("/ <>")));
    EXPECT_EQ(IndexOf(list, QStringLiteral("..")), -1);  // none at a root
    EXPECT_EQ(list.CurrentPath(), QDir::toNativeSeparators(temp_.filePath(QStringLiteral("sub"))));
}

TEST_F(CalculatorFileListTest, TheScrollBarShowsOnlyWhenRowsDoNotFit) {
    DriveControl list(nullptr, {}, ScreenMetrics(QSize(1024, 768), 15), Sources());
    list.UseCalculatorStyle();
    list.FileExtention(QStringLiteral(".Clc"));
    list.show();
    // Row heights are in twips at 15 per pixel, so 6 rows of 240 twips fit in 96 pixels, plus 1.
    const int fitting = list.ListRowHeight() * list.EntryCount() / 15 + 1;
    list.resize(457, fitting);
    EXPECT_FALSE(list.sFiles()->isVisibleTo(&list));
    // Taking one row's pixels away leaves the last row out, so the scroll bar shows and a page
    // holds one row fewer.
    list.resize(457, fitting - list.ListRowHeight() / 15);
    EXPECT_TRUE(list.sFiles()->isVisibleTo(&list));
    EXPECT_EQ(list.RowsPerPage(), list.EntryCount() - 1);
}

TEST_F(CalculatorFileListTest, PickingAndDoubleClickingAFileEndsTheDialogWithItsCalculationName) {
    ScriptedPrompt prompt;
    CalcLoadSave dialog(vars, prompt, ScreenMetrics(QSize(1024, 768), 15), Sources());
    dialog.Prepare(QStringLiteral("Open Calculation..."), QStringLiteral("Open"));
    dialog.show();
    DriveControl& list = *dialog.DriveList();
    ASSERT_TRUE(list.CalculatorStyle());
    // A single click on a file only fills the name box; the dialog stays open.
    Click(list, IndexOf(list, QStringLiteral("a.Clc")));
    EXPECT_EQ(dialog.txtSearchSpec()->text(), QStringLiteral("a.Clc"));
    EXPECT_TRUE(dialog.isVisible());

    // A double click on a folder enters it and keeps the dialog open, a file picked before or not.
    Click(list, IndexOf(list, QStringLiteral("sub")), true);
    EXPECT_TRUE(dialog.isVisible());
    Click(list, IndexOf(list, QStringLiteral("..")), true);
    EXPECT_TRUE(dialog.isVisible());

    Click(list, IndexOf(list, QStringLiteral("b.Clc")), true);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(vars.ChosenFileName, QStringLiteral("b.Clc"));
}

}  // namespace

}  // namespace calculator_file_list_test
