// The wheel over the trial balance's, the income statement's and the balance sheet's sheet moves
// it as the arrows of its bar do, over the sheet and over a date box without the focus, which
// keeps its date.
#include "StatementWindowFixture.h"

#include "controls/CalanderForm.h"
#include "controls/QelVerticalScroll.h"
#include "tests/support/WheelTwins.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace statements_test;

namespace {
// Eighty current assets and eighty expenses against one capital account: every statement far
// taller than its window.
Project LongStatements()
{
    static std::vector<std::string> texts;
    texts.clear();
    texts.reserve(320);
    for (int k = 0; k < 160; ++k) {
        texts.push_back(std::to_string(1000 + k));
        texts.push_back((k < 80 ? "Asset " : "Expense ") + std::to_string(k));
    }
    std::vector<AccountSpec> accounts;
    std::vector<LineSpec> lines;
    for (int k = 0; k < 160; ++k) {
        accounts.push_back({texts[2 * k].c_str(), texts[2 * k + 1].c_str(), k < 80 ? 0 : 6});
        lines.push_back({Day, Dr, texts[2 * k].c_str(), "10"});
    }
    accounts.push_back({"3000", "Capital", 7});
    lines.push_back({Day, Cr, "3000", "1600"});
    Project p = ProjectOf(accounts, lines);
    p.DateStyleIndex = 2;  // dd/mm/yyyy
    p.UserFontName = QStringLiteral("Arial");
    return p;
}

// One statement window, opened and built.
struct Statement {
    std::unique_ptr<StatementWindow> window;
    CalanderForm* dateBox = nullptr;
};

struct Kind {
    const char* name;
    std::function<Statement(StatementWindowFixture&)> open;
};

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
            StatementWindowFixture turnedFixture(LongStatements());
            StatementWindowFixture clickedFixture(LongStatements());
            Statement turned = kind.open(turnedFixture);
            Statement clicked = kind.open(clickedFixture);
            QelVerticalScroll* bar = turned.window->ScrollBar();
            ASSERT_TRUE(bar->isVisible());
            ASSERT_GT(bar->ValueMax(), 6 * bar->ValueSmallChange());
            QApplication::setActiveWindow(turned.window.get());
            bar->setFocus();
            QApplication::processEvents();
            QWidget* over = overDateBox ? static_cast<QWidget*>(turned.dateBox) : turned.window->Surface();
            const QString date = turned.dateBox->Text();
            const auto shows = [](StatementWindow& w) { return [&w] { return QString::number(w.ScrollBar()->Value()); }; };
            ExpectNotchesAsArrowClicks({over, bar, shows(*turned.window)},
                                       {nullptr, clicked.window->ScrollBar(), shows(*clicked.window)});
            EXPECT_EQ(turned.dateBox->Text(), date);
        }
}
