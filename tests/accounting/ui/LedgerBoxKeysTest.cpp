// The boxes of every ledger and statement window the journal window opens: Return builds once
// per press however long it is held, and a character a box leaves out is told by the refusal
// sound and leaves the box and the project as they were.
#include "JournalWindowFixture.h"

#include "accounting/ledgers/windows/GeneralJournal.h"
#include "accounting/ledgers/windows/Report.h"
#include "accounting/ledgers/windows/Running_Balance.h"
#include "accounting/statements/windows/Balance_Sheet.h"
#include "accounting/statements/windows/Income_Statement.h"
#include "accounting/statements/windows/Trial_Balance.h"
#include "controls/CalanderForm.h"
#include "controls/SuperButton.h"
#include "controls/WaitScreen.h"
#include "tests/support/HeldKey.h"
#include "tests/support/ShownWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Box {
    std::string name;
    QWidget* widget;
    // What the box lets the user type: a date, an account number or an account's name.
    enum class Kind { Date, Folio, Account } kind;
    // Chooses the account anew, as a build may have changed the boxes.
    std::function<void()> chooseAccount = [] {};
};

const Currency CashFolio = Currency::FromWhole(1000);

// The shown windows of type T, whichever window owns them.
template <typename T>
QList<T*> ShownWindows()
{
    QList<T*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<T*>(widget); window && window->isVisible())
            windows << window;
    return windows;
}

// Every ledger and statement window, opened from the journal window, with an account chosen in
// each ledger so that Return in any of its boxes builds.
std::vector<Box> BoxesOfEveryLedgerAndStatement(TAcount& journal, const Project& project)
{
    for (TAcount::Panel panel : {TAcount::Panel::JESelection, TAcount::Panel::TAcountSelection,
                                 TAcount::Panel::RunningBselect, TAcount::Panel::Trial_Button,
                                 TAcount::Panel::Balance_Button, TAcount::Panel::Income_Button})
        QTest::mouseClick(journal.PanelButton(panel), Qt::LeftButton);
    QApplication::processEvents();
    std::vector<Box> boxes;
    const auto ledger = [&](auto* window, const std::string& name) {
        const auto choose = [window, cash = project.Chart.AccountNameOfFolio(CashFolio)] {
            window->FolioChoiceTx()->setText(QStringLiteral("1000"));
            window->tReportAcc()->setEditText(cash);
        };
        for (int k = 0; k < 2; ++k)
            boxes.push_back({name + " date " + std::to_string(k), window->DateSearch(k)->DateX(), Box::Kind::Date, choose});
        boxes.push_back({name + " account number", window->FolioChoiceTx(), Box::Kind::Folio, choose});
        boxes.push_back({name + " account", window->tReportAcc(), Box::Kind::Account, choose});
    };
    for (Report* window : ShownWindows<Report>())
        ledger(window, "T-account");
    for (Running_Balance* window : ShownWindows<Running_Balance>())
        ledger(window, "running balance");
    for (GeneralJournal* window : ShownWindows<GeneralJournal>())
        ledger(window, "general journal");
    for (Trial_Balance* window : ShownWindows<Trial_Balance>())
        boxes.push_back({"trial balance date", window->ISCalander()->DateX(), Box::Kind::Date});
    // The income statement before the balance sheet, whose computation closes it.
    for (Income_Statement* window : ShownWindows<Income_Statement>())
        for (int k = 0; k < 2; ++k)
            boxes.push_back({"income statement date " + std::to_string(k), window->DateSearch(k)->DateX(), Box::Kind::Date});
    for (Balance_Sheet* window : ShownWindows<Balance_Sheet>())
        boxes.push_back({"balance sheet date", window->ISCalander()->DateX(), Box::Kind::Date});
    return boxes;
}

// The offscreen platform hands the activation on only as the events it queues are delivered:
// a window just left may take it back once more.
void FocusBox(QWidget* box)
{
    for (int attempt = 0; attempt < 3 && !box->hasFocus(); ++attempt) {
        QApplication::setActiveWindow(box->window());
        QApplication::processEvents();
        box->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }
}

QString TextOf(const QWidget* box)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(box))
        return combo->currentText();
    return static_cast<const QLineEdit*>(box)->text();
}

TEST_F(JournalWindowTest, AHeldReturnInALedgerOrStatementBoxBuildsOnce)
{
    FillJournal(3);
    auto w = Start();
    ASSERT_TRUE(w);
    const std::vector<Box> boxes = BoxesOfEveryLedgerAndStatement(*w, project);
    ASSERT_EQ(boxes.size(), 16u);
    for (const Box& box : boxes) {
        SCOPED_TRACE(box.name);
        box.chooseAccount();
        FocusBox(box.widget);
        ASSERT_TRUE(box.widget->hasFocus());
        Shown<WaitScreen> builds;
        {
            HeldKey held(Qt::Key_Return);
            held.Repeat(20);
        }
        QApplication::processEvents();
        EXPECT_EQ(builds.count, 1);
        prompt.Clear();
    }
}

TEST_F(JournalWindowTest, ACharacterALedgerOrStatementBoxLeavesOutSoundsAndChangesNothing)
{
    FillJournal(3);
    auto w = Start();
    ASSERT_TRUE(w);
    const std::vector<Box> boxes = BoxesOfEveryLedgerAndStatement(*w, project);
    const uint64_t revision = project.Revision();
    for (const Box& box : boxes) {
        SCOPED_TRACE(box.name);
        FocusBox(box.widget);
        if (auto* text = qobject_cast<QLineEdit*>(box.widget))
            text->end(false);
        const QString before = TextOf(box.widget);
        ASSERT_TRUE(box.widget->hasFocus());
        // No date, account number or account's name goes on with "~"; a letter is in no date or
        // account number, while names of the default chart go on with most.
        const QString refused = box.kind == Box::Kind::Account ? QStringLiteral("~") : QStringLiteral("~q");
        prompt.Clear();
        KeyRollover::Type(refused);
        EXPECT_EQ(prompt.Sounds(), refused.size());
        EXPECT_TRUE(prompt.Messages().isEmpty()) << "the box shows why";
        EXPECT_EQ(TextOf(box.widget), before);
        // Keys that move or command are no refusals.
        prompt.Clear();
        for (int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_F2}) {
            KeyRollover::Down(key);
            KeyRollover::Up(key);
        }
        EXPECT_EQ(prompt.Sounds(), 0);
    }
    // A full account-number box leaves out the next figure: the sound, and the box keeps its nine.
    for (Report* window : ShownWindows<Report>()) {
        FocusBox(window->FolioChoiceTx());
        window->FolioChoiceTx()->setText(QStringLiteral("123456789"));
        prompt.Clear();
        KeyRollover::Type(QStringLiteral("1"));
        EXPECT_EQ(prompt.Sounds(), 1);
        EXPECT_EQ(window->FolioChoiceTx()->text(), QStringLiteral("123456789"));
    }
    EXPECT_EQ(project.Revision(), revision);
}

}  // namespace
