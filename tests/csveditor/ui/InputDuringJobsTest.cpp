#include "SheetFixture.h"

#include "csveditor/ui/SpreadButton.h"
#include "csveditor/ui/mySpread.h"
#include "platform/JobInput.h"
#include "tests/support/JobWithProgress.h"
#include "tests/support/ProgressWatch.h"
#include "tests/support/WindowSystemInput.h"

#include <functional>

namespace {

class InputDuringJobsTest : public SheetFixture {
protected:
    std::unique_ptr<mySpread> window;
    mySpread& MakeWindow() {
        SheetServices services{settings, prompt, global};
        services.printers = &printers;
        services.fileDialog = &dialog;
        window = std::make_unique<mySpread>(std::move(services), QString());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return *window;
    }
};

// The editor's window is never disabled: Insert Row clicked while a file loaded inserted a row
// into the table loaded, which the user had not yet seen.
TEST_F(InputDuringJobsTest, AClickMadeWhileAJobRunsIsDroppedAndTheNextOneCounts) {
    mySpread& w = MakeWindow();
    SheetModel& table = w.cSheet1()->Model();
    const int rows = table.LastRow();
    SpreadButton* insert = w.Tool(QStringLiteral("InsertRow"));
    RunJobWithProgress(&w, [&] { WindowSystemInput::QueueClick(insert); });
    EXPECT_EQ(table.LastRow(), rows);
    WindowSystemInput::QueueClick(insert);
    WindowSystemInput::Deliver();
    EXPECT_EQ(table.LastRow(), rows + 1);
}

}  // namespace

namespace {

// A file of `rows` data rows under a title row: column 1 holds "r<k>" for row k.
QByteArray RowsFile(int rows) {
    QByteArray bytes = "title,key\r\n";
    for (int k = 1; k <= rows; ++k) bytes += "t" + QByteArray::number(k) + ",r" + QByteArray::number(100000 + k) + "\r\n";
    return bytes;
}

class JobPathsTest : public InputDuringJobsTest {
protected:
    static constexpr int Rows = 20000;

    // The job started by `start` stepped its shown progress window while the user clicked
    // Insert Row; once it ended the click is gone and the next one counts.
    void ExpectInsertDroppedAndTheNextOneCounting(const std::function<void()>& start, const std::function<bool()>& done,
                                                  const std::function<void()>& afterJob = {}) {
        SheetModel& table = window->cSheet1()->Model();
        SpreadButton* insert = window->Tool(QStringLiteral("InsertRow"));
        ProgressWatch watch;
        InputDuringJob click([&] { WindowSystemInput::QueueClick(insert); });
        RunInEventLoopUntil(start, [&] { return done() && !JobInput::Running(); });
        ASSERT_TRUE(done());
        EXPECT_TRUE(click.made) << "no progress window showed while the job ran";
        EXPECT_GE(watch.widths.size(), 3u) << "the progress window did not step";
        WindowSystemInput::Deliver();
        EXPECT_EQ(table.LastRow(), Rows);
        if (afterJob) afterJob();
        WindowSystemInput::QueueClick(insert);
        WindowSystemInput::Deliver();
        EXPECT_EQ(window->cSheet1()->Model().LastRow(), Rows + 1);
    }
};

// Sort Column Z-A ran with no progress window: an Insert Row click made meanwhile inserted a
// row into the sorted table.
TEST_F(JobPathsTest, TheSortShowsItsProgressAndDropsAClickMadeMeanwhile) {
    mySpread& w = MakeWindow();
    ASSERT_TRUE(w.cSheet1()->LoadFile(WriteFile(QStringLiteral("rows.csv"), RowsFile(Rows))));
    SheetModel& table = w.cSheet1()->Model();
    table.SetCurrentCell(1, 1);
    bool sorted = false;
    ExpectInsertDroppedAndTheNextOneCounting(
        [&] {
            QTest::mouseClick(w.Tool(QStringLiteral("SortColumnZA")), Qt::LeftButton);
            sorted = true;
        },
        [&] { return sorted; },
        [&] {
            for (int r = 1; r < Rows; ++r)
                ASSERT_GT(table.TextForm(1, r), table.TextForm(1, r + 1)) << "row " << r;
        });
}

// The load read and counted the file before its progress window existed.
TEST_F(JobPathsTest, TheLoadShowsItsProgressAndDropsAClickMadeMeanwhile) {
    mySpread& w = MakeWindow();
    const QString path = WriteFile(QStringLiteral("rows.csv"), RowsFile(Rows));
    bool loaded = false;
    ExpectInsertDroppedAndTheNextOneCounting([&] { loaded = w.cSheet1()->LoadFile(path); }, [&] { return loaded; });
}

}  // namespace
