// The e-mail draft, the copy and the export render every row of a statement: each runs as a
// job over the statement's window, whose progress window shows while the user's click made
// meanwhile comes to nothing, and the window is enabled with its focus back afterwards.
#include "StatementWindowFixture.h"

#include "tests/support/ClickWitness.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace statement_tool_jobs_test {

using namespace statements_test;

namespace {

TEST(StatementToolJobs, MailCopyAndExportDropTheInputMadeWhileTheyRun)
{
    ClickWitness witness;
    StatementWindowFixture f;
    auto w = f.Open<Trial_Balance>();
    w->ISCalander()->SetText(DateText(Day + 30));
    w->mainLOAD();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->ISCalander()->DateX()->setFocus();
    QWidget* focused = QApplication::focusWidget();
    f.chosenFile = f.folder.filePath(QStringLiteral("Trial"));
    f.chosenType = QStringLiteral("csv");
    const struct {
        const char* name;
        StatementWindow::Tool tool;
        std::function<bool()> done;
    } tools[] = {
        {"e-mail", StatementWindow::MailTool, [&] { return f.shell.opened.size() == 1; }},
        {"copy", StatementWindow::CopyTool, [&] { return !f.clipboard.text.isEmpty(); }},
        {"export", StatementWindow::ExportTool,
         [&] { return QFileInfo::exists(f.folder.filePath(QStringLiteral("Trial.csv"))); }},
    };
    for (const auto& tool : tools) {
        SCOPED_TRACE(tool.name);
        witness.ExpectAClickDuringTheJobDropped([&] { w->RunTool(tool.tool); }, tool.done);
        EXPECT_TRUE(w->isEnabled());
        EXPECT_TRUE(f.prompt.Messages().isEmpty());
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        EXPECT_EQ(QApplication::focusWidget(), focused);
    }
}

}  // namespace

}  // namespace statement_tool_jobs_test
