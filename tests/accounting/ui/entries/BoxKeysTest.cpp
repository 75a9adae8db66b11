#include "EntriesWindowFixture.h"
#include "tests/accounting/ledgers/windows/DateBoxKeys.h"
#include "tests/support/ReleaseAfterMove.h"

namespace {

class LateReleaseTest : public EntriesWindowTest, public ::testing::WithParamInterface<Qt::Key> {
protected:
    void Enter(TAcount& w, QLineEdit* box, const QString& text)
    {
        Focus(box);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        TypeThenMoveBeforeLettingGo(text, GetParam());
        // Down pages as it moves the focus; the next box is on the first page.
        w.ScrollAcc()->SetValue(0);
    }
};

TEST_P(LateReleaseTest, EveryRowBoxKeepsWhatItShowsWhenTheLastKeyComesUpAfterTheMove)
{
    auto w = StartWindow();
    ASSERT_TRUE(w);
    Enter(*w, w->JournalID(0), QStringLiteral("ab3"));
    Enter(*w, w->DebitFolio(0), QStringLiteral("123"));
    Enter(*w, w->DebitAmountText(0), QStringLiteral("123"));
    Enter(*w, w->DebitFolio(1), QStringLiteral("124"));
    Enter(*w, w->DebitAmountText(1), QStringLiteral("123"));
    Enter(*w, w->AccNote(1), QStringLiteral("123"));
    EXPECT_EQ(w->JournalID(0)->text(), QStringLiteral("AB3"));

    QTest::mouseClick(w->Command1(), Qt::LeftButton);
    EXPECT_TRUE(prompt.Messages().isEmpty()) << prompt.MessageTexts().join(u'|').toStdString();
    EXPECT_EQ(project.LastLine, 3);  // recorded: a new entry follows
    EXPECT_EQ(Line(0).EntryId.ToQString(), QStringLiteral("AB3           "));
    EXPECT_EQ(Line(1).EntryId.ToQString(), QStringLiteral("AB3           "));
    EXPECT_EQ(Line(0).AccountFolio, Currency::FromWhole(123));
    EXPECT_EQ(Line(0).Amount, Currency::FromWhole(123));
    EXPECT_EQ(Line(1).AccountFolio, Currency::FromWhole(124));
    EXPECT_EQ(Line(1).Amount, Currency::FromWhole(123));
    EXPECT_EQ(Line(1).Notes, QStringLiteral("123_"));
}

INSTANTIATE_TEST_SUITE_P(Moves, LateReleaseTest, ::testing::Values(Qt::Key_Tab, Qt::Key_Return, Qt::Key_Down),
                         [](const auto& info) { return std::string(KeyName(info.param)); });

// A shortcut acts where its key went down: Ctrl+D pressed in the ID box deletes that entry at
// once, and its release after the focus moved to another entry's note box deletes nothing more.
TEST_F(EntriesWindowTest, ShortcutActsOnPressAndItsReleaseInAnotherBoxDoesNothing)
{
    FillJournal(3);
    auto w = StartWindow();
    ASSERT_TRUE(w);
    w->ScrollAcc()->SetValue(0);
    Focus(w->JournalID(0));
    QTest::keyPress(KeyboardFocus(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(project.LastLine, 3);
    EXPECT_EQ(Line(0).EntryId.TrimmedText(), QStringLiteral("E1"));
    Focus(w->AccNote(1));
    QTest::keyRelease(KeyboardFocus(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(project.LastLine, 3);
}

TEST_F(EntriesWindowTest, DeleteDeletesAndTabMovesOnInTheEntryDateBox)
{
    auto w = StartWindow();
    ASSERT_TRUE(w);
    Focus(w->JournalID(0));
    ASSERT_TRUE(w->Datetext()->isVisible());
    ExpectDeleteDeletesAndTabActs(*w->Datetext(), QStringLiteral("13/15/2024"));
    EXPECT_EQ(Line(0).EntryDate, Day(2024, 3, 15));
}

}  // namespace

namespace {

// Where the decimal separator is ",", the account number box takes it as well as "-" for it:
// both name the sub-account 1020.3.
TEST_F(EntriesWindowTest, AccountNumberTakesTheSystemDecimalSeparator)
{
    for (const QString& typed : {QStringLiteral("1020,3"), QStringLiteral("1020-3")}) {
        SCOPED_TRACE(typed.toStdString());
        auto w = StartWindow();
        ASSERT_TRUE(w);
        state.DecimalSeparator = u',';
        state.ThousandSeparator = u'.';
        Type(w->DebitFolio(0), typed);
        EXPECT_EQ(w->DebitFolio(0)->text(), typed);
        EXPECT_EQ(Line(project.SelectedLine).AccountFolio, *Currency::Parse(u"1020.3"));
        EXPECT_EQ(w->DebitAccName(0)->currentText(), QStringLiteral("Saving Account"));
        Focus(w->DebitAmountText(0));
        EXPECT_FALSE(w->HelpWindow()->Text().contains(QStringLiteral("does not exists")));
    }
}

}  // namespace
