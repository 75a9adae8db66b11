// The wheel over the trial balance's, the income statement's and the balance sheet's sheet moves
// it as the arrows of its bar do, over the sheet and over a date box without the focus, which
// keeps its date.
#include "StatementWindowFixture.h"

#include "controls/CalanderForm.h"
#include "controls/QelVerticalScroll.h"
#include "tests/support/WheelTwins.h"

#include <functional>
#include <gtest/gtest.h>

namespace statement_wheel_test {

using namespace statements_test;

namespace {
// One statement window, opened and built.
struct Statement {
    // Held through the StatementWindow base so one loop can drive all three kinds.
    std::unique_ptr<StatementWindow> window;
    // Read from the window before it is moved into Statement, because the local unique_ptr is
    // empty after std::move.
    CalanderForm* dateBox = nullptr;
};

// A statement kind: its name for the trace and how to open and build it over a given fixture.
struct Kind {
    const char* name;
    std::function<Statement(StatementWindowFixture&)> open;
};

// Trial balance and balance sheet set their date box and then load; the income statement builds on
// activation, and its box is the first DateSearch.
const Kind Kinds[] = {
    {"trial balance",
     [](StatementWindowFixture& f) {
         auto w = f.Open<Trial_Balance>();
         w->ISCalander()->SetText(DateText(Day + 9));
         w->mainLOAD();
         CalanderForm* box = w->ISCalander();
         return Statement{std::move(w), box};
     }},
    {"income statement",
     [](StatementWindowFixture& f) {
         auto w = f.Open<Income_Statement>();
         w->Form_Activate2();
         CalanderForm* box = w->DateSearch(0);
         return Statement{std::move(w), box};
     }},
    {"balance sheet",
     [](StatementWindowFixture& f) {
         auto w = f.Open<Balance_Sheet>();
         w->ISCalander()->SetText(DateText(Day));
         w->BalanceMainLOAD();
         CalanderForm* box = w->ISCalander();
         return Statement{std::move(w), box};
     }},
};

}  // namespace

TEST(StatementWheel, ANotchOverTheSheetMovesItAsArrowClicksOnItsBar)
{
    for (const Kind& kind : Kinds)
        for (const bool overDateBox : {false, true}) {
            SCOPED_TRACE(testing::Message() << kind.name << (overDateBox ? ", over the date box" : ", over the sheet"));
            // Two fixtures over equal projects, so the turned and the clicked windows start alike
            // and differ only by what the test does to each; 160 accounts make the sheet taller
            // than the window.
            StatementWindowFixture turnedFixture(ManyAccounts(80, 80));
            StatementWindowFixture clickedFixture(ManyAccounts(80, 80));
            Statement turned = kind.open(turnedFixture);
            Statement clicked = kind.open(clickedFixture);
            QelVerticalScroll* bar = turned.window->ScrollBar();
            ASSERT_TRUE(bar->isVisible());
            // Checks that the range exceeds six arrow steps, so several steps stay short of the
            // maximum.
            ASSERT_GT(bar->ValueMax(), 6 * bar->ValueSmallChange());
            QApplication::setActiveWindow(turned.window.get());
            // Focus goes to the bar and pending events are processed first, so a wheel over the
            // date box meets a box without the focus.
            bar->setFocus();
            QApplication::processEvents();
            QWidget* over = overDateBox ? static_cast<QWidget*>(turned.dateBox) : turned.window->Surface();
            const QString date = turned.dateBox->Text();
            // The inner lambda keeps a reference to the window and reads the bar each time it is
            // called, so it reports the current position.
            const auto shows = [](StatementWindow& w) { return [&w] { return QString::number(w.ScrollBar()->Value()); }; };
            ExpectNotchesAsArrowClicks({over, bar, shows(*turned.window)},
                                       {nullptr, clicked.window->ScrollBar(), shows(*clicked.window)});
            // The wheel over the date box must scroll the sheet without changing its date.
            EXPECT_EQ(turned.dateBox->Text(), date);
        }
}

}  // namespace statement_wheel_test
