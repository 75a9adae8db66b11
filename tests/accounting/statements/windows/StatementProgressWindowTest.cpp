// Each statement window shows the progress window, owned by itself, while it computes, steps
// its bar, and unloads it at the end, also when the computation fails.
#include "StatementWindowFixture.h"

#include "controls/WaitScreen.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

namespace statement_progress_window_test {

using namespace statements_test;

namespace {

// Notes every progress window that shows: its owner and its caption at that moment.
class ProgressWatch : public QObject {
public:
    ProgressWatch() { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }

    struct Shown {
        QWidget* owner;
        QString caption;
    };
    std::vector<Shown> shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* wait = qobject_cast<WaitScreen*>(watched))
                shown.push_back({wait->parentWidget(), wait->Label2()->text()});
        return false;
    }
};

template <class W>
void ExpectProgressShownAndGone(const char* name, const std::function<void(W&)>& compute)
{
    SCOPED_TRACE(name);
    StatementWindowFixture f;
    auto w = f.Open<W>();
    ProgressWatch watch;
    f.state.Progress = ProgressCounters{};
    compute(*w);
    ASSERT_EQ(watch.shown.size(), 1u);
    EXPECT_EQ(watch.shown[0].owner, w.get());
    EXPECT_EQ(watch.shown[0].caption, QStringLiteral("Processing"));
    EXPECT_TRUE(w->template findChildren<WaitScreen*>().isEmpty());
    // Ten lines, one to a step: every counted line after the first widened the bar.
    EXPECT_GT(f.state.Progress.ProgressWidth, 0);
    EXPECT_GT(f.state.Progress.ProgressNext, 0);
}

TEST(StatementProgressWindow, EachStatementShowsStepsAndUnloadsTheProgressWindow)
{
    ExpectProgressShownAndGone<Trial_Balance>("trial balance", [](Trial_Balance& w) {
        w.ISCalander()->SetText(DateText(Day + 30));
        w.mainLOAD();
    });
    ExpectProgressShownAndGone<Income_Statement>("income statement", [](Income_Statement& w) { w.Form_Activate2(); });
    ExpectProgressShownAndGone<Balance_Sheet>("balance sheet", [](Balance_Sheet& w) {
        w.ISCalander()->SetText(DateText(Day + 30));
        w.BalanceMainLOAD();
    });
}

TEST(StatementProgressWindow, AFailedComputationUnloadsItAndSaysWhy)
{
    // Two debits whose sum leaves the amount range.
    StatementWindowFixture f(ProjectOf({{"1000", "Bank", 0}, {"3000", "Capital", 7}},
                                       {{Day, Dr, "1000", "900000000000000"}, {Day, Dr, "1000", "900000000000000"}}));
    auto w = f.Open<Trial_Balance>();
    ProgressWatch watch;
    w->ISCalander()->SetText(DateText(Day));
    w->mainLOAD();
    EXPECT_EQ(watch.shown.size(), 1u);
    EXPECT_TRUE(w->findChildren<WaitScreen*>().isEmpty());
    EXPECT_EQ(f.prompt.Messages().size(), 1);
    EXPECT_TRUE(w->isEnabled());
}

TEST(StatementProgressWindow, ARefusedPeriodShowsNoProgressWindow)
{
    StatementWindowFixture f;
    auto w = f.Open<Income_Statement>();
    ProgressWatch watch;
    w->DateSearch(0)->SetText(DateText(Day + 5));
    w->DateSearch(1)->SetText(DateText(Day));
    w->Form_Activate2();
    EXPECT_TRUE(watch.shown.empty());
}

}  // namespace

}  // namespace statement_progress_window_test
