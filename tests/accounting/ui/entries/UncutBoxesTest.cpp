// A row box shows the stored value whole, however long: otherwise the first key typed into it
// would write the cut text back and change what the user never touched.
#include "EntriesWindowFixture.h"
#include <functional>

namespace {

struct UncutCase {
    const char* name;
    std::function<QLineEdit*(TAcount&)> box;
    std::function<void(Project&)> store;     // the long value, on the lines of the first entry
    QString shown;                           // the box shows all of it
    QChar typed;                             // replaces the last character
    std::function<bool(const Project&)> storedAfter;
    int typingLimit;                         // what an emptied box of a short value accepts
    QChar filler;
};

JournalLine& LineOf(Project& p, int i) { return p.JournalLines[static_cast<size_t>(i)]; }
const JournalLine& LineOf(const Project& p, int i) { return p.JournalLines[static_cast<size_t>(i)]; }

}  // namespace

TEST_F(EntriesWindowTest, RowBoxesShowLongStoredValuesWholeAndEditOnlyTheTypedCharacter)
{
    const QString longNote(40000, u'n');
    const UncutCase cases[] = {
        {"folio", [](TAcount& w) { return w.DebitFolio(0); },
         [](Project& p) { LineOf(p, 0).AccountFolio = *Currency::Parse(u"12345.6789"); },
         QStringLiteral("12345.6789"), u'1',
         [](const Project& p) { return LineOf(p, 0).AccountFolio == *Currency::Parse(u"12345.6781"); }, 9, u'1'},
        {"amount", [](TAcount& w) { return w.DebitAmountText(0); },
         [](Project& p) { LineOf(p, 0).Amount = Currency::FromWhole(500'000'000'000'000); },
         QStringLiteral("500000000000000"), u'7',
         [](const Project& p) { return LineOf(p, 0).Amount == Currency::FromWhole(500'000'000'000'007); }, 14, u'1'},
        {"note", [](TAcount& w) { return w.AccNote(1); },
         [&longNote](Project& p) { LineOf(p, 1).Notes = longNote + u'_'; },
         longNote, u'x',
         [&longNote](const Project& p) { return LineOf(p, 1).Notes == longNote.chopped(1) + u'x' + u'_'; }, 32767, u'n'},
    };
    for (const UncutCase& c : cases) {
        SCOPED_TRACE(c.name);
        FillJournal(3);
        c.store(project);
        auto w = StartWindow();
        ASSERT_TRUE(w);
        w->ScrollAcc()->SetValue(0);
        QLineEdit* box = c.box(*w);
        EXPECT_EQ(box->text(), c.shown);

        Focus(box);
        box->end(false);
        box->cursorBackward(true);
        QTest::keyClick(box, c.typed.toLatin1());
        EXPECT_EQ(box->text(), c.shown.chopped(1) + c.typed);
        EXPECT_TRUE(c.storedAfter(project));

        // The same box over a short value takes no more than the limit from the keys.
        w->ScrollAcc()->SetValue(2);
        box = c.box(*w);
        Focus(box);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        box->insert(QString(c.typingLimit, c.filler));
        QTest::keyClick(box, c.filler.toLatin1());
        EXPECT_EQ(box->text().size(), c.typingLimit);
    }
}

// The sum of a compound entry may be longer than an amount the keys may type.
TEST_F(EntriesWindowTest, SummedCompoundAmountIsShownWhole)
{
    FillJournal(3);
    // Entry E0 becomes a debit against two credits of 60,000,000,000,000.
    project.JournalLines.insert(project.JournalLines.begin() + 1, LineOf(project, 1));
    LineOf(project, 1).Notes.clear();
    for (int i : {1, 2}) LineOf(project, i).Amount = Currency::FromWhole(60'000'000'000'000);
    project.LastLine += 1;
    auto w = StartWindow();
    ASSERT_TRUE(w);
    w->ScrollAcc()->SetValue(0);
    w->EntryIsSel(0);
    ASSERT_TRUE(w->CalcCompound()->isVisible());
    QTest::mouseClick(w->CalcCompound(), Qt::LeftButton);
    QLineEdit* box = w->DebitAmountText(0);
    EXPECT_EQ(LineOf(project, 0).Amount, Currency::FromWhole(120'000'000'000'000));
    EXPECT_EQ(box->text(), QStringLiteral("120000000000000"));

    Focus(box);
    box->end(false);
    box->cursorBackward(true);
    QTest::keyClick(box, '7');
    EXPECT_EQ(LineOf(project, 0).Amount, Currency::FromWhole(120'000'000'000'007));
}

// Choosing an account by name shows its folio, however long, in the folio box.
TEST_F(EntriesWindowTest, FolioOfAChosenAccountIsShownWhole)
{
    FillJournal(3);
    project.Chart.SetAccountLast(154);
    project.Chart.SetAccountName(154, "Long Folio");
    project.Chart.SetAccountFolio(154, *Currency::Parse(u"12345.6789"));
    auto w = StartWindow();
    ASSERT_TRUE(w);
    w->ScrollAcc()->SetValue(0);
    w->EntryIsSel(0);
    QComboBox* name = w->DebitAccName(0);
    const int item = name->findText(QStringLiteral("Long Folio"));
    ASSERT_GE(item, 0);
    name->setCurrentIndex(item);
    emit name->activated(item);
    EXPECT_EQ(LineOf(project, 0).AccountFolio, *Currency::Parse(u"12345.6789"));
    EXPECT_EQ(w->DebitFolio(0)->text(), QStringLiteral("12345.6789"));
}

// Once the user types over a long stored value, the box's own limit holds again: Ctrl+A and
// fifteen nines over an amount of 500,000,000,000,000 leave fourteen in the box and in the
// line, and New Entry reckons with the amount the box shows. An edit in place that no amount
// can hold is undone.
TEST_F(EntriesWindowTest, TypingOverALongStoredValueKeepsToTheBoxLimit)
{
    FillJournal(1);
    for (int i : {0, 1}) LineOf(project, i).Amount = Currency::FromWhole(500'000'000'000'000);
    auto w = StartWindow();
    ASSERT_TRUE(w);
    w->ScrollAcc()->SetValue(0);
    QLineEdit* box = w->DebitAmountText(0);
    ASSERT_EQ(box->text(), QStringLiteral("500000000000000"));
    Focus(box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QString(15, u'9'));
    EXPECT_EQ(box->text(), QString(14, u'9'));
    EXPECT_EQ(LineOf(project, 0).Amount, Currency::FromWhole(99'999'999'999'999));
    QTest::mouseClick(w->Command1(), Qt::LeftButton);
    EXPECT_EQ(prompt.MessageTexts(),
              QStringList{QStringLiteral("Debit side is out of balance by 400000000000001 cannot record entry")});

    // The largest whole amount, its last figure raised in place: refused, the box unchanged.
    LineOf(project, 0).Amount = Currency::FromWhole(922'337'203'685'477);
    w->ScrollAcc()->SetValue(1);
    w->ScrollAcc()->SetValue(0);
    box = w->DebitAmountText(0);
    ASSERT_EQ(box->text(), QStringLiteral("922337203685477"));
    Focus(box);
    box->end(false);
    box->cursorBackward(true);
    QTest::keyClick(box, '8');
    EXPECT_EQ(box->text(), QStringLiteral("922337203685477"));
    EXPECT_EQ(LineOf(project, 0).Amount, Currency::FromWhole(922'337'203'685'477));
    // Shortened below the limit, it takes no more than the limit again.
    box->end(false);
    for (int k = 0; k < 3; ++k) QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, QStringLiteral("1234"));
    EXPECT_EQ(box->text(), QStringLiteral("92233720368512"));
    EXPECT_EQ(LineOf(project, 0).Amount, Currency::FromWhole(92'233'720'368'512));
}
