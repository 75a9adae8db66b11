// The general journal export steps its bar by the list's own length: list count / 100 lines
// a step (halves to even), and a step before line i whenever i has passed ProgressNext.
#include "ReportProject.h"

#include "accounting/files/ProgressHook.h"
#include "accounting/ledgers/outputs/GeneralJournalExport.h"

#include <gtest/gtest.h>

namespace {

struct ExportSteps {
    int64_t listCount;
    int32_t step;
    int advancing;  // steps that widened the bar; it stops at 100 %
    int calls;      // every time a line found ProgressNext passed
};

// The counters as the export's progress window leaves them, then one export; returns how
// often the bar was asked to step and how often it widened.
std::pair<int, int> StepsOf(int64_t listCount, const std::function<void(const JournalSelection&, ProgressHook&)>& run)
{
    JournalSelection listing;
    for (int64_t i = 0; i < listCount; ++i)
        listing.LineIndex.push_back(static_cast<int32_t>(i % 12));
    ProgressCounters counters;
    counters.Reset(static_cast<int32_t>(listCount));
    counters.ProgressStep = JournalExportProgressStep(listCount);
    int calls = 0;
    int advancing = 0;
    ProgressHook hook(counters, [&] {
        ++calls;
        if (counters.StepProgress(ProgressHook::BarWidth))
            ++advancing;
    });
    run(listing, hook);
    return {advancing, calls};
}

TEST(JournalExportProgress, StepsAsTheListLengthGives)
{
    const Project project = ReportProject();
    const OutputLocale locale = ReportLocale();
    // 30 and 50 lines step at every line after the first; 250 fills the bar at line 199 and
    // the later lines still find ProgressNext passed but widen nothing.
    const std::vector<ExportSteps> cases{
        {30, 0, 29, 29}, {50, 0, 49, 49}, {51, 1, 50, 50}, {150, 2, 75, 75}, {250, 2, 100, 149}, {0, 0, 0, 0}};
    for (const ExportSteps& c : cases) {
        SCOPED_TRACE(c.listCount);
        EXPECT_EQ(JournalExportProgressStep(c.listCount), c.step);
        const auto csv = StepsOf(c.listCount, [&](const JournalSelection& listing, ProgressHook& hook) {
            GeneralJournalCsv(listing, project, locale, &hook);
        });
        const auto sheet = StepsOf(c.listCount, [&](const JournalSelection& listing, ProgressHook& hook) {
            GeneralJournalWorksheet(listing, project, locale, &hook);
        });
        EXPECT_EQ(csv, std::make_pair(c.advancing, c.calls));
        EXPECT_EQ(sheet, csv);
    }
}

TEST(JournalExportProgress, TheHookChangesNothingWritten)
{
    const Project project = ReportProject();
    const OutputLocale locale = ReportLocale();
    JournalSelection listing;
    for (int32_t i = 0; i < 12; ++i)
        listing.LineIndex.push_back(i);
    ProgressCounters counters;
    ProgressHook hook(counters);
    EXPECT_EQ(GeneralJournalCsv(listing, project, locale, &hook), GeneralJournalCsv(listing, project, locale));
    EXPECT_EQ(GeneralJournalWorksheet(listing, project, locale, &hook).cells.size(),
              GeneralJournalWorksheet(listing, project, locale).cells.size());
}

}  // namespace
