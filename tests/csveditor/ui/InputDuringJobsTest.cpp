#include "SheetFixture.h"

#include "csveditor/ui/SpreadButton.h"
#include "csveditor/ui/mySpread.h"
#include "tests/support/JobWithProgress.h"
#include "tests/support/WindowSystemInput.h"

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
    QTest::qWait(50);
    EXPECT_EQ(table.LastRow(), rows + 1);
}

}  // namespace
