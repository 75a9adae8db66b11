#include "SheetFixture.h"

#include "csveditor/ui/SpreadButton.h"
#include "csveditor/ui/mySpread.h"
#include "platform/JobInput.h"
#include "tests/support/JobWithProgress.h"
#include "tests/support/ProgressWatch.h"
#include "tests/support/WindowSystemInput.h"

#include <functional>

namespace input_during_jobs_test {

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
    // `target`; once it ended the click is gone (what `state` reads is `unclicked`, as the job
    // leaves it) and the next click counts.
    void ExpectClickDroppedAndTheNextOneCounting(QWidget* target, const std::function<int()>& state, int unclicked,
                                                 const std::function<void()>& start, const std::function<bool()>& done,
                                                 const std::function<void()>& afterJob = {}) {
        ProgressWatch watch;
        InputDuringJob click([&] { WindowSystemInput::QueueClick(target); });
        RunInEventLoopUntil(start, [&] { return done() && !JobInput::Running(); });
        ASSERT_TRUE(done());
        EXPECT_TRUE(click.made) << "no progress window showed while the job ran";
        EXPECT_GE(watch.widths.size(), 3u) << "the progress window did not step";
        WindowSystemInput::Deliver();
        EXPECT_EQ(state(), unclicked);
        if (afterJob) afterJob();
        WindowSystemInput::QueueClick(target);
        WindowSystemInput::Deliver();
        EXPECT_NE(state(), unclicked);
    }
    // The same with a click on Insert Row.
    void ExpectInsertDroppedAndTheNextOneCounting(const std::function<void()>& start, const std::function<bool()>& done,
                                                  const std::function<void()>& afterJob = {}) {
        SheetModel& table = window->cSheet1()->Model();
        ExpectClickDroppedAndTheNextOneCounting(window->Tool(QStringLiteral("InsertRow")),
                                                [&table] { return table.LastRow(); }, Rows, start, done, afterJob);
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

namespace {

// The commands that walk the whole table ran under the button's handler with only the busy
// pointer: no progress window, and what the user clicked or typed meanwhile was carried out
// once they returned.
class WholeTableJobsTest : public JobPathsTest {
protected:
    mySpread& LoadedWindow() {
        mySpread& w = MakeWindow();
        EXPECT_TRUE(w.cSheet1()->LoadFile(WriteFile(QStringLiteral("rows.csv"), RowsFile(Rows))));
        return w;
    }
    // Runs the job that `start` starts, with a click on Insert Row made while it runs.
    void StartWithAClickMeanwhile(const std::function<void()>& start, const std::function<void()>& afterJob) {
        bool started = false;
        ExpectInsertDroppedAndTheNextOneCounting(
            [&] {
                start();
                started = true;
            },
            [&] { return started; }, afterJob);
    }
    // The same for a job started as the user starts it, by a click on its button.
    void ClickWithAClickMeanwhile(QWidget* button, const std::function<void()>& afterJob) {
        StartWithAClickMeanwhile([button] { QTest::mouseClick(button, Qt::LeftButton); }, afterJob);
    }
    void ClickWithAClickMeanwhile(const char* tool, const std::function<void()>& afterJob) {
        ClickWithAClickMeanwhile(window->Tool(QString::fromLatin1(tool)), afterJob);
    }
};

TEST_F(WholeTableJobsTest, InsertColumnShowsItsProgressAndDropsAClickMadeMeanwhile) {
    mySpread& w = LoadedWindow();
    SheetModel& table = w.cSheet1()->Model();
    const int lastCol = table.LastCol();
    table.SetCurrentCell(0, 1);
    ClickWithAClickMeanwhile("DeleteColumn", [&] {
        EXPECT_EQ(table.LastCol(), lastCol + 1);
        EXPECT_EQ(table.TextForm(1, Rows), "");
        EXPECT_EQ(table.TextForm(2, Rows), "r" + QString::number(100000 + Rows));
    });
}

TEST_F(WholeTableJobsTest, DeleteColumnShowsItsProgressAndDropsAClickMadeMeanwhile) {
    mySpread& w = LoadedWindow();
    SheetModel& table = w.cSheet1()->Model();
    const int lastCol = table.LastCol();
    table.SetCurrentCell(1, 1);
    ClickWithAClickMeanwhile("DeleteCol", [&] {
        // One column fewer; the cell editor, back on column 1, keeps two columns right of it.
        EXPECT_EQ(table.LastCol(), std::max(lastCol - 1, 1 + 2));
        EXPECT_EQ(table.TextForm(0, Rows), "t" + QString::number(Rows));
        EXPECT_EQ(table.TextForm(1, Rows), "");  // the key column has gone
    });
}

TEST_F(WholeTableJobsTest, ShowingTheTotalsCountsThemAsAJobAndDropsAClickMadeMeanwhile) {
    mySpread& w = LoadedWindow();
    SheetModel& table = w.cSheet1()->Model();
    QTest::mouseClick(w.Tool(QStringLiteral("uSx")), Qt::LeftButton);  // hidden: nothing to count
    ASSERT_FALSE(table.TotalsShown());
    table.SetNumber(1, 7, Currency::FromRaw(250000));
    ClickWithAClickMeanwhile("uSx", [&] {
        EXPECT_TRUE(table.TotalsShown());
        EXPECT_EQ(table.GrandTotal().value, Currency::FromRaw(250000));
    });
}

// The find panel covers Insert Row; the user clicks the titles switch right of it instead.
TEST_F(WholeTableJobsTest, FindingNothingShowsItsProgressDropsAClickMadeMeanwhileAndSaysSo) {
    mySpread& w = LoadedWindow();
    QTest::mouseClick(w.Tool(QStringLiteral("SearchFn")), Qt::LeftButton);
    w.FindR()->setText(QStringLiteral("no such key"));
    bool clicked = false;
    ExpectClickDroppedAndTheNextOneCounting(
        w.Tool(QStringLiteral("LockTitles")), [&w] { return w.cSheet1()->TitlesShown() ? 1 : 0; }, 1,
        [&] {
            QTest::mouseClick(w.SearchClm(), Qt::LeftButton);
            clicked = true;
        },
        [&] { return clicked; }, [&] { EXPECT_EQ(prompt.MessageTexts(), QStringList{"no such key not found..."}); });
}

TEST_F(WholeTableJobsTest, EnterInTheFindBoxSearchesAsAJobOnceTheKeyIsHandled) {
    mySpread& w = LoadedWindow();
    SheetModel& table = w.cSheet1()->Model();
    QTest::mouseClick(w.Tool(QStringLiteral("SearchFn")), Qt::LeftButton);
    w.FindR()->setText("R" + QString::number(100000 + Rows / 2));  // a key halfway down, another case
    ExpectClickDroppedAndTheNextOneCounting(
        w.Tool(QStringLiteral("LockTitles")), [&w] { return w.cSheet1()->TitlesShown() ? 1 : 0; }, 1,
        [&] { QTest::keyClick(w.FindR(), Qt::Key_Return); }, [&] { return table.CurRow() == Rows / 2; },
        [&] {
            EXPECT_EQ(table.CurCol(), 1);
            EXPECT_TRUE(prompt.MessageTexts().isEmpty());
        });
}

TEST_F(WholeTableJobsTest, ThePrintedPageShowsItsProgressAndDropsAClickMadeMeanwhile) {
    mySpread& w = LoadedWindow();
    StartWithAClickMeanwhile([&] { w.cSheet1()->PrintPage(); }, [&] { EXPECT_EQ(recorder->EndedDocuments(), 1); });
}

// Ctrl-P in the cell editor printed under the key's handler, where the progress window cannot
// paint and nothing is pumped.
TEST_F(WholeTableJobsTest, CtrlPPrintsThePageAsAJobOnceTheKeyIsHandled) {
    mySpread& w = LoadedWindow();
    cSheet* grid = w.cSheet1();
    const GridView& view = grid->View();
    QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, QPoint(view.CellWidth * 3 / 2, view.RowHeight * 3 / 2));
    ASSERT_TRUE(grid->EditGrid()->isVisible());
    ExpectInsertDroppedAndTheNextOneCounting([&] { QTest::keyClick(grid->EditGrid(), Qt::Key_P, Qt::ControlModifier); },
                                             [&] { return recorder->EndedDocuments() == 1; });
}

// Insert Column on a long table: a click into a cell and "qq" typed while it ran were carried
// out once it returned, writing "qq" into the cell.
TEST_F(WholeTableJobsTest, ACellClickAndTypingDuringInsertColumnLeaveNoTraceAndTheNextClickOpensTheCell) {
    mySpread& w = LoadedWindow();
    cSheet* grid = w.cSheet1();
    SheetModel& table = grid->Model();
    table.SetCurrentCell(0, 1);
    const QPoint slot(grid->View().CellWidth * 2 + grid->View().CellWidth / 2, grid->View().RowHeight * 3 / 2);
    ProgressWatch watch;
    InputDuringJob input([&] {
        WindowSystemInput::QueueClick(grid, slot);
        WindowSystemInput::QueueKey(grid, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
        WindowSystemInput::QueueKey(grid, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
    });
    bool clicked = false;
    RunInEventLoopUntil(
        [&] {
            QTest::mouseClick(w.Tool(QStringLiteral("DeleteColumn")), Qt::LeftButton);
            clicked = true;
        },
        [&] { return clicked && !JobInput::Running(); });
    ASSERT_TRUE(input.made) << "no progress window showed while the column went in";
    EXPECT_GE(watch.widths.size(), 3u);
    WindowSystemInput::Deliver();
    // The click made meanwhile opened nothing: the cell editor stands on the current cell, the
    // new column, as after every tool.
    EXPECT_EQ(table.CurCol(), 1);
    EXPECT_EQ(table.CurRow(), 1);
    for (int r = 0; r <= 3; ++r)
        for (int c = 0; c <= table.LastCol(); ++c) EXPECT_FALSE(table.TextForm(c, r).contains("q")) << c << "," << r;
    WindowSystemInput::QueueClick(grid, slot);
    WindowSystemInput::Deliver();
    EXPECT_TRUE(grid->EditGrid()->isVisible());
}

}  // namespace

}  // namespace input_during_jobs_test
