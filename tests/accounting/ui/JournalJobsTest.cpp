// The journal window's passes over the whole journal (the New Entry check, going to an entry
// ID) and its entry work (a reconcile mark, the invoice print) run as jobs: the progress window
// shows while the user's click made meanwhile comes to nothing, the next click counts, and the
// window is enabled again afterwards.
#include "JournalWindowFixture.h"

#include "accounting/ui/EntryEditing.h"
#include "platform/PrinterRecorder.h"
#include "tests/support/ClickWitness.h"

#include <QLineEdit>
#include <QTest>

namespace {

std::vector<std::unique_ptr<PrinterDevice>> OneRecorder()
{
    std::vector<std::unique_ptr<PrinterDevice>> devices;
    devices.push_back(std::make_unique<PrinterRecorder>(QStringLiteral("Recorder")));
    return devices;
}

struct JournalJobsTest : JournalWindowTest {
    static constexpr int Entries = 400;
    ClickWitness witness;
    Printers printers{OneRecorder()};
    std::unique_ptr<TAcount> w;

    void SetUp() override
    {
        JournalWindowTest::SetUp();
        FillJournal(Entries);
        JournalServices s = Services({1024, 768});
        s.printers = &printers;
        s.showPrintSetup = [this](QWidget*) {
            state.PrintCopies = 1;
            state.PrintScale = 1.0f;
        };
        w = std::make_unique<TAcount>(std::move(s));
        ASSERT_TRUE(w->Load());
        w->CompleteStartup();
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }

    void ExpectAJob(const std::function<void()>& start, const std::function<bool()>& done)
    {
        witness.ExpectAClickDuringTheJobDropped(start, done);
        EXPECT_TRUE(w->isEnabled());
        EXPECT_TRUE(prompt.Messages().isEmpty());
    }
};

TEST_F(JournalJobsTest, TheNewEntryCheckRunsAsAJob)
{
    const int32_t lastLine = project.LastLine;
    ExpectAJob([&] { w->Entries()->Command1_Click(); }, [&] { return project.LastLine == lastLine + 2; });
}

// Enter in the ID box: the search runs once the key is handled, as a job.
TEST_F(JournalJobsTest, GoingToAnEntryIdRunsAsAJob)
{
    w->Text1(1)->setFocus();
    w->Text1(1)->setText(QStringLiteral("E350"));
    ExpectAJob([&] { QTest::keyClick(w->Text1(1), Qt::Key_Return); },
               [&] { return project.SelectedLine == 2 * 350; });
    EXPECT_EQ(project.EntryFirstLine, 700);
    EXPECT_EQ(project.EntryLastLine, 701);
}

TEST_F(JournalJobsTest, AReconcileMarkRunsAsAJob)
{
    ExpectAJob([&] { w->Entries()->Reconcile_Click(0); },
               [&] {
                   return project.EntryFirstLine >= 0 &&
                          project.JournalLines[static_cast<size_t>(project.EntryFirstLine)].ReconcileState ==
                              ReconcileStates::Reconciled;
               });
}

TEST_F(JournalJobsTest, TheInvoicePrintRunsAsAJob)
{
    auto& recorder = static_cast<PrinterRecorder&>(printers.Current());
    project.NSelEntry(0);
    ExpectAJob([&] { w->PrintInvoice(); }, [&] { return recorder.EndedDocuments() == 1; });
}

}  // namespace
