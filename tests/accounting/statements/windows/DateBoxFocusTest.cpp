// The statement windows' date boxes: Enter computes the statement afresh and the box keeps the
// focus for the next date; Delete deletes and Tab moves on where the window has another box.
#include "StatementWindowFixture.h"
#include "tests/accounting/ledgers/windows/DateBoxKeys.h"

#include "accounting/statements/windows/Balance_Sheet.h"
#include "accounting/statements/windows/Income_Statement.h"
#include "accounting/statements/windows/Trial_Balance.h"

#include <QTest>
#include <gtest/gtest.h>

namespace date_box_focus_test {

using namespace statements_test;

namespace {

// Enter in the box, then typing goes on in it.
void ExpectEnterKeepsTheFocus(CalanderForm& date)
{
    QLineEdit* box = date.DateX();
    date.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(date.window()));
    box->setFocus();
    box->setText(DateText(Day + 9));
    PressEditingKey(box, Qt::Key_Return, QChar(13));
    // The window's own focus: the test platform does not hand the activation back from the
    // wait screen the computation shows.
    ASSERT_EQ(date.window()->focusWidget(), box);
    date.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(date.window()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    EXPECT_EQ(box->text(), DateText(Day + 9).chopped(1));
}

}  // namespace

TEST(StatementDateBoxes, EnterKeepsTheFocusAndDeleteAndTabActInEveryBox)
{
    StatementWindowFixture f;
    auto trial = f.Open<Trial_Balance>();
    auto balance = f.Open<Balance_Sheet>();
    // A sheet that fits its window shows no scroll bar.
    auto tallBalance = f.Open<Balance_Sheet>(QSize(800, 1400));
    auto income = f.Open<Income_Statement>();
    // Whether Tab finds another box depends on whether a sheet needs its scroll bar: the
    // check asks the window rather than assuming one.
    const std::pair<const char*, CalanderForm*> boxes[] = {
        {"trial balance", trial->ISCalander()},
        {"balance sheet", balance->ISCalander()},
        {"balance sheet that fits", tallBalance->ISCalander()},
        {"income statement from", income->DateSearch(0)},
        {"income statement to", income->DateSearch(1)},
    };
    for (const auto& [name, box] : boxes) {
        SCOPED_TRACE(name);
        ExpectEnterKeepsTheFocus(*box);
        ExpectDeleteDeletesAndTabActs(*box, DateText(Day + 9));
    }
}

}  // namespace date_box_focus_test
