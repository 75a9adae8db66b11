#include "SheetFixture.h"

#include "tests/support/ProgressWatch.h"

namespace {

using KeyStartedJobsTest = SheetFixture;

// Ctrl+O, a name, Enter: the load ran under the key's handler, where nothing repaints, and for
// the seconds it took no progress window showed and every window kept a frozen image.
TEST_F(KeyStartedJobsTest, ALoadStartedByCtrlOShowsItsProgressAndStepsIt) {
    QByteArray rows = "Name,Amount,\r\n";
    for (int r = 0; r < 40000; ++r) rows += "row " + QByteArray::number(r) + "," + QByteArray::number(r) + ",\r\n";
    const QString path = WriteFile("long.csv", rows);
    Make();
    OpenCell(1, 1);
    dialog.answers = {"long.csv"};
    ProgressWatch watch;
    RunInEventLoopUntil([&] { Key(Qt::Key_O, Qt::ControlModifier); }, [&] { return Model().FilePath() == path; });
    ASSERT_EQ(Model().FilePath(), path);
    EXPECT_GE(watch.widths.size(), 3u);  // shown, and stepped while the file loaded
}

}  // namespace
