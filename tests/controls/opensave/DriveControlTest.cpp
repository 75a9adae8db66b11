/*
 * Tests the drive and file list against BrowserFolder's folder and fake drive sources, working it
 * only through sent mouse and key events and reading it through its entry accessors and grabbed
 * pixels. Entries are numbered from 1, and a row's place on screen comes from its index minus the
 * scroll bar's Value, times ListRowHeight in twips, divided by TwipsPerPixel. Clicking a drive,
 * the profile, a folder or the up entry changes the process's current folder, so the tests rely on
 * the fixture to put it back.
 */
#include "BrowserFolder.h"

#include "controls/DriveControl.h"
#include "controls/QelVerticalScroll.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest/QTest>

namespace drive_control_test {

using namespace DriveEntryKinds;

namespace {

// Name and kind of one entry; PrintTo lets gtest print a mismatching list as readable names and
// kinds.
struct Listed {
    QString name;
    int32_t kind;
    friend bool operator==(const Listed&, const Listed&) = default;
};

void PrintTo(const Listed& l, std::ostream* os) { *os << l.name.toStdString() << " (" << l.kind << ")"; }

std::vector<Listed> ListOf(const DriveControl& list)
{
    std::vector<Listed> out;
    // Entries run from 1 to EntryCount inclusive.
    for (int i = 1; i <= list.EntryCount(); ++i)
        out.push_back({list.EntryName(i), list.EntryKind(i)});
    return out;
}

void SendMouse(QWidget& w, QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons held)
{
    // The global position is mapped from the widget, and sendEvent delivers at once, so the list's
    // state can be checked straight afterwards.
    QMouseEvent event(type, pos, w.mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(&w, &event);
}

// The middle of the band that entry `index` falls in while the list shows from `value`.
QPointF RowPoint(const DriveControl& list, int index, double xTwips = 2000)
{
    // k is the band counted from the top: with Value 1, entry 1 lies in band 0 and its middle is
    // half a row down; at 15 twips per pixel the default x of 2000 twips is about 133 pixels.
    const int k = index - list.sFiles()->Value();
    const double tpp = list.TwipsPerPixel();
    return QPointF(xTwips / tpp, (k + 0.5) * list.ListRowHeight() / tpp);
}

void ClickRow(DriveControl& list, int index)
{
    const QPointF p = RowPoint(list, index);
    // A press and a release make one click; the MouseUp signal the tests count comes with the
    // release.
    SendMouse(list, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    SendMouse(list, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

int IndexOf(const DriveControl& list, const QString& name)
{
    for (int i = 1; i <= list.EntryCount(); ++i)
        if (list.EntryName(i) == name)
            return i;
    // -1 when no entry has that name.
    return -1;
}

class DriveControlTest : public BrowserFolder {
protected:
    std::unique_ptr<DriveControl> MakeList(QSize size = QSize(600, 700))
    {
        // A fixed 1024x768 screen at 15 twips per pixel and the fixture's drive sources keep row
        // sizes and entries the same on every machine.
        auto list = std::make_unique<DriveControl>(nullptr, ProgramFont{}, ScreenMetrics(QSize(1024, 768), 15), Sources());
        list->resize(size);
        // Shown so that painting and grabbing work.
        list->show();
        return list;
    }
};

}  // namespace

TEST_F(DriveControlTest, ListsDrivesProfileFolderThenSubFoldersThenMatchingFiles)
{
    struct Case {
        QString filter;
        bool showFiles;
        std::vector<QString> files;
    };
    const std::vector<Case> cases = {
        // A name ends in the filter, whatever its case ("x.cvn.bak" is no project file); hidden
        // entries stay out.
        {QStringLiteral(".cvn"), true, {"a.CVN", "b.cvn", "ro.cvn", "sheet.xls.cvn"}},
        {QStringLiteral(".bak"), true, {"x.cvn.bak"}},
        {QStringLiteral(".xls"), true, {}},
        {QStringLiteral(".*"), true, {"a.CVN", "b.cvn", "notes.txt", "ro.cvn", "sheet.xls.cvn", "x.cvn.bak"}},
        {QString(), true, {"a.CVN", "b.cvn", "notes.txt", "ro.cvn", "sheet.xls.cvn", "x.cvn.bak"}},
        {QStringLiteral(".txt"), true, {"notes.txt"}},
        {QStringLiteral(".cvn"), false, {}},
    };
    // Each case builds a new list, so the filter and the file setting start from the list's
    // defaults.
    for (const Case& c : cases) {
        auto list = MakeList();
        list->SetShowTHeFiles(c.showFiles ? 1 : 0);
        list->FileExtention(c.filter);
        // Fixed drives are EntryDriveBase + 3 and removable ones + 2, named by path and label in
        // angle brackets; the drive of unknown kind is left out, the profile shows its last folder
        // name, and folders follow the up entry in case-blind order ("a..b" before "Alpha"),
        // without ".hidden".
        std::vector<Listed> expected = {
            {QStringLiteral("/ <>"), EntryDriveBase + 3},
            {QStringLiteral("/media/usb <STICK>"), EntryDriveBase + 2},
            {QStringLiteral("keeper"), EntryProfile},
            {Up(), EntryUp},
            {QStringLiteral("a..b"), EntryFolder},
            {QStringLiteral("Alpha"), EntryFolder},
            {QStringLiteral("beta"), EntryFolder},
        };
        for (const QString& f : c.files)
            expected.push_back({f, f == QLatin1String("ro.cvn") ? EntryReadOnlyFile : EntryFile});
        EXPECT_EQ(ListOf(*list), expected) << "filter " << c.filter.toStdString();
        // A new list selects nothing.
        EXPECT_EQ(list->SelectedIndex(), -1);
        EXPECT_EQ(list->FileExtention(QStringLiteral(".cvn")), QString());
    }
}

TEST(DriveEntries, PicturesFollowTheExtensionAnywhereInTheNameAndTheDriveType)
{
    struct Case {
        int32_t kind;
        const char* name;
        int icon;
    };
    // The numbers are the ones the table pins: sheet.xls.cvn shares 7 with Book.XLS, x.cvn.bak
    // gets 8 although its name holds ".cvn", a folder named data.cvn gets the same 1 as the up
    // entry, and drive kinds +3 and +4 share 0.
    const Case cases[] = {
        {EntryFile, "x.cvn.bak", 8},      {EntryFile, "sheet.xls.cvn", 7}, {EntryReadOnlyFile, "Book.XLS", 7},
        {EntryFile, "notes.txt", 5},      {EntryFolder, "data.cvn", 1},    {EntryUp, "/tmp/..", 1},
        {EntryDriveBase + 2, "/media", 4}, {EntryDriveBase + 5, "/cd", 2},  {EntryDriveBase + 3, "/", 0},
        {EntryDriveBase + 4, "/net", 0},   {EntryFloppy, "A:\\", 3},        {EntryProfile, "keeper", 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DriveEntries::IconOf(c.kind, QString::fromLatin1(c.name)), c.icon) << c.name;
}

TEST_F(DriveControlTest, ClickingFoldersAndTheUpEntryChangesTheCurrentFolder)
{
    auto list = MakeList();
    list->FileExtention(QStringLiteral(".cvn"));
    int mouseUps = 0;
    // MouseUp passes its values by reference; the lambda only counts the signal.
    QObject::connect(list.get(), &DriveControl::MouseUp, [&](int16_t&, int16_t&, float&, float&) { ++mouseUps; });

    ClickRow(*list, IndexOf(*list, QStringLiteral("Alpha")));
    const QString alpha = QDir(folder_).filePath(QStringLiteral("Alpha"));
    // Clicking a folder changes the process's current folder itself, not only the list.
    EXPECT_EQ(QDir::currentPath(), alpha);
    EXPECT_EQ(list->CurrentPath(), QDir::toNativeSeparators(alpha));
    EXPECT_EQ(list->DrivePathFile(), QDir::toNativeSeparators(alpha));
    // SelectPath adds a trailing separator to the folder; at a root it adds none, as the next test
    // shows.
    EXPECT_EQ(list->SelectPath(), QDir::toNativeSeparators(alpha) + QDir::separator());
    EXPECT_EQ(list->ClickedKind(), EntryFolder);
    // The list is rebuilt at once: its up entry is now the new folder followed by "..", and
    // MouseUp was raised once.
    EXPECT_EQ(list->EntryName(IndexOf(*list, QDir::toNativeSeparators(alpha) + QDir::separator() + "..")),
              QDir::toNativeSeparators(alpha) + QDir::separator() + "..");
    EXPECT_EQ(mouseUps, 1);

    ClickRow(*list, IndexOf(*list, QDir::toNativeSeparators(alpha) + QDir::separator() + ".."));
    EXPECT_EQ(QDir::currentPath(), folder_);
    EXPECT_EQ(list->CurrentPath(), QDir::toNativeSeparators(folder_));

    // Two dots inside a name are no parent folder.
    ClickRow(*list, IndexOf(*list, QStringLiteral("a..b")));
    EXPECT_EQ(QDir::currentPath(), QDir(folder_).filePath(QStringLiteral("a..b")));
}

TEST_F(DriveControlTest, ADriveOrTheProfileListsItsRootAndARootSelectsWithoutExtraSeparator)
{
    auto list = MakeList();
    ClickRow(*list, IndexOf(*list, QStringLiteral("/ <>")));
    // Clicking a drive entry enters its path, here the root.
    EXPECT_EQ(QDir::currentPath(), QStringLiteral("/"));
    EXPECT_EQ(list->SelectPath(), QStringLiteral("/"));
    EXPECT_EQ(list->DrivePathFile(), QStringLiteral("/ <>"));
    // At a root the current-folder entry is the root alone and leads nowhere else.
    const int up = IndexOf(*list, QStringLiteral("/"));
    ASSERT_GT(up, 0);
    EXPECT_EQ(list->EntryKind(up), EntryUp);
    // Clicking the root's own entry stays at the root.
    ClickRow(*list, up);
    EXPECT_EQ(QDir::currentPath(), QStringLiteral("/"));
}

TEST_F(DriveControlTest, AFileClickPicksTheFileWithoutRebuildingAndADoubleClickHandsItOn)
{
    auto list = MakeList();
    list->FileExtention(QStringLiteral(".cvn"));
    QSignalSpy doubles(list.get(), &DriveControl::DblClick);
    const int before = list->EntryCount();
    const int b = IndexOf(*list, QStringLiteral("b.cvn"));
    // A file click only records the file: the entry count and the current folder stay as they
    // were.
    ClickRow(*list, b);
    EXPECT_EQ(list->FileName(), QStringLiteral("b.cvn"));
    EXPECT_EQ(list->SelectedIndex(), b);
    EXPECT_EQ(list->EntryCount(), before);
    EXPECT_EQ(QDir::currentPath(), folder_);

    // A double-click on the picked file emits DblClick once.
    SendMouse(*list, QEvent::MouseButtonDblClick, RowPoint(*list, b), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(doubles.count(), 1);

    // A double-click that began on a folder has already navigated: nothing is handed on.
    ClickRow(*list, IndexOf(*list, QStringLiteral("beta")));
    SendMouse(*list, QEvent::MouseButtonDblClick, RowPoint(*list, 1), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(doubles.count(), 1);
    // The last picked file survives the navigation.
    EXPECT_EQ(list->FileName(), QStringLiteral("b.cvn"));
}

TEST_F(DriveControlTest, AReleaseBelowTheLastEntryActsOnNothingAndRaisesNoMouseUp)
{
    auto list = MakeList();
    list->FileExtention(QStringLiteral(".cvn"));
    int mouseUps = 0;
    QObject::connect(list.get(), &DriveControl::MouseUp, [&](int16_t&, int16_t&, float&, float&) { ++mouseUps; });
    const int count = list->EntryCount();
    // count + 2 puts the release in a band below the last entry; it changes nothing and
    // ClickedKind stays 0.
    ClickRow(*list, count + 2);
    EXPECT_EQ(mouseUps, 0);
    EXPECT_EQ(list->ClickedKind(), 0);
    EXPECT_EQ(QDir::currentPath(), folder_);
    // The last entry itself still takes the click.
    ClickRow(*list, count);
    EXPECT_EQ(mouseUps, 1);
}

TEST_F(DriveControlTest, AListThatFitsStillScrollsOneRowAndKeysPageByWholePages)
{
    auto tall = MakeList();
    tall->FileExtention(QStringLiteral(".cvn"));
    // When every entry fits, RowsPerPage is one more than the entries and ValueMax is still 2, so
    // the list can move by exactly one row and no further.
    EXPECT_EQ(tall->RowsPerPage(), tall->EntryCount() + 1);
    EXPECT_EQ(tall->sFiles()->ValueMax(), 2);
    QTest::keyClick(tall.get(), Qt::Key_Down);
    EXPECT_EQ(tall->sFiles()->Value(), 2);  // the first entry is hidden
    QTest::keyClick(tall.get(), Qt::Key_Down);
    EXPECT_EQ(tall->sFiles()->Value(), 2);

    // Pixel height of one row; the short list is five rows and four pixels tall.
    const int rowPixels = tall->ListRowHeight() / tall->TwipsPerPixel();
    auto shortList = MakeList(QSize(600, rowPixels * 5 + 4));
    shortList->FileExtention(QStringLiteral(".cvn"));
    const int rows = shortList->RowsPerPage();
    ASSERT_GT(rows, 1);
    ASSERT_LT(rows, shortList->EntryCount());
    // ValueMax lets the last page end with the last entry: with 12 entries and 5 rows it would be
    // 8.
    EXPECT_EQ(shortList->sFiles()->ValueMax(), shortList->EntryCount() - rows + 1);
    int keys = 0;
    QObject::connect(shortList.get(), &DriveControl::KeyDown, [&](int16_t&, int16_t&) { ++keys; });
    QTest::keyClick(shortList.get(), Qt::Key_PageDown);
    // PageDown moves Value by a whole page, from 1 to 1 + rows; Up then moves back one row.
    EXPECT_EQ(shortList->sFiles()->Value(), 1 + rows);
    QTest::keyClick(shortList.get(), Qt::Key_Up);
    EXPECT_EQ(shortList->sFiles()->Value(), rows);
    QTest::keyClick(shortList.get(), Qt::Key_Home);  // no list key
    EXPECT_EQ(shortList->sFiles()->Value(), rows);
    // Home moves nothing, yet KeyDown is raised for it too, so all three keys are counted.
    EXPECT_EQ(keys, 3);
    // A click while scrolled hits the entry shown in that band.
    ClickRow(*shortList, IndexOf(*shortList, QStringLiteral("ro.cvn")));
    EXPECT_EQ(shortList->FileName(), QStringLiteral("ro.cvn"));
}

namespace {
// Pixels of a row's text area that are not white.
int InkInRow(DriveControl& list, int index)
{
    // Converted to RGB32 so that pixels compare as plain QRgb values.
    const QImage image = list.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int tpp = list.TwipsPerPixel();
    // RowTopTwips takes the band number, so the index is offset by the scroll Value.
    const int top = list.RowTopTwips(index - list.sFiles()->Value()) / tpp;
    const int bottom = top + list.ListRowHeight() / tpp;
    int ink = 0;
    // x runs from 1040 to 4000 twips, 69 to 266 pixels at 15 twips per pixel.
    for (int y = top; y < bottom; ++y)
        for (int x = 1040 / tpp; x < 4000 / tpp; ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ++ink;
    return ink;
}
}  // namespace

TEST_F(DriveControlTest, ASelectedReadOnlyFileTurnsBoldWhileAnOrdinaryFileDoesNot)
{
    auto list = MakeList();
    list->FileExtention(QStringLiteral(".cvn"));
    const int ro = IndexOf(*list, QStringLiteral("ro.cvn"));
    const int b = IndexOf(*list, QStringLiteral("b.cvn"));
    // Ink is measured before any selection, so any growth can only come from the selected style.
    const int roPlain = InkInRow(*list, ro);
    const int bPlain = InkInRow(*list, b);
    ClickRow(*list, ro);
    // Selecting ro.cvn draws its text with more ink; selecting b.cvn afterwards adds none to b and
    // returns ro.cvn to its plain ink.
    EXPECT_GT(InkInRow(*list, ro), roPlain);
    ClickRow(*list, b);
    EXPECT_EQ(InkInRow(*list, b), bPlain);
    EXPECT_EQ(InkInRow(*list, ro), roPlain);
}

TEST_F(DriveControlTest, HoveringLightsOnlyTheRowUnderThePointer)
{
    auto list = MakeList();
    list->FileExtention(QStringLiteral(".cvn"));
    const int tpp = list->TwipsPerPixel();
    // The list's width in twips: 600 pixels at 15 twips per pixel give 9000, so x is 8000 twips,
    // about 533 pixels.
    const int sw = list->width() * tpp;
    // Inside the hover zone, right of the texts.
    const double x = sw - 1000;
    const int a = IndexOf(*list, QStringLiteral("a.CVN"));
    const int b = IndexOf(*list, QStringLiteral("b.cvn"));
    auto colourAt = [&](int index) {
        const QImage image = list->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Sampled 2 pixels below the middle of the band, at the same x as the pointer.
        return image.pixel(static_cast<int>(x / tpp), static_cast<int>(RowPoint(*list, index, x).y()) + 2);
    };
    const QRgb hover = qRgb(0xED, 0xED, 0xFF);
    // RowTopTwips(a - 1) takes entry 1 as the top row, which holds because nothing has scrolled;
    // the pointer goes to the middle of a's band.
    SendMouse(*list, QEvent::MouseMove, QPointF(x / tpp, (list->RowTopTwips(a - 1) + list->ListRowHeight() / 2.0) / tpp),
              Qt::NoButton, Qt::NoButton);
    // Only the row under the pointer takes the hover colour ED ED FF, and the other row stays
    // white.
    EXPECT_EQ(colourAt(a), hover);
    EXPECT_EQ(colourAt(b), qRgb(255, 255, 255));
    SendMouse(*list, QEvent::MouseMove, QPointF(x / tpp, (list->RowTopTwips(b - 1) + list->ListRowHeight() / 2.0) / tpp),
              Qt::NoButton, Qt::NoButton);
    // Moving to b hands the colour over, and a goes back to white.
    EXPECT_EQ(colourAt(a), qRgb(255, 255, 255));
    EXPECT_EQ(colourAt(b), hover);
}

}  // namespace drive_control_test
