// The wheel moves the page under the caret, never the caret into another line: a key typed
// after a turn lands in the line the caret was in, brought back into view where the turn took
// it off the page, and no other line of the saved file changes.
#include "ClippedJournalFixture.h"
#include "accounting/ui/JournalPage.h"
#include "tests/support/HeldKey.h"
#include "tests/support/KeyRollover.h"

#include <functional>
#include <vector>

namespace {

constexpr int Notch = 120;

enum class BoxKind { EntryId, AccountNumber, AccountName, Amount, Note, Date };

const char* NameOf(BoxKind kind)
{
    switch (kind) {
    case BoxKind::EntryId: return "entry ID";
    case BoxKind::AccountNumber: return "account number";
    case BoxKind::AccountName: return "account name";
    case BoxKind::Amount: return "amount";
    case BoxKind::Note: return "note";
    case BoxKind::Date: return "date";
    }
    return "";
}

}  // namespace

class CaretStaysWithItsLine : public ClippedJournalTest {
protected:
    // The entry typed in: its lines are on the page the test starts from, a few rows down.
    static constexpr int Entry = 26;
    static int Start() { return FirstLine(Entry - 1); }

    // The journal line whose box of `kind` the caret is put in.
    static int LineOf(BoxKind kind) { return kind == BoxKind::Note ? LastLine(Entry) : FirstLine(Entry); }

    // The box of `kind` on `row`; the date box wherever it floats.
    static QWidget* BoxOf(const TAcount& w, BoxKind kind, int row)
    {
        switch (kind) {
        case BoxKind::EntryId: return w.JournalID(row);
        case BoxKind::AccountNumber: return w.DebitFolio(row);
        case BoxKind::AccountName: return w.DebitAccName(row);
        case BoxKind::Amount: return w.DebitAmountText(row);
        case BoxKind::Note: return w.AccNote(row);
        case BoxKind::Date: return w.Datetext()->DateX();
        }
        return nullptr;
    }

    static QLineEdit* EditOf(QWidget* box)
    {
        if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->lineEdit();
        return qobject_cast<QLineEdit*>(box);
    }

    // The caret put into the box of `kind` on the line's row, where the user clicked it: at the
    // end of the text, or on the date's last figure, which the key typed then replaces.
    QLineEdit* PutCaret(TAcount& w, BoxKind kind) const
    {
        const int row = LineOf(kind) - w.ShownTop();
        EXPECT_GE(row, 0);
        EXPECT_LT(row, w.ShownRowCount());
        if (kind == BoxKind::Date) {
            QTest::mouseClick(w.DateLabel(row), Qt::LeftButton);
            QApplication::processEvents();
        } else {
            Focus(BoxOf(w, kind, row));
        }
        QLineEdit* edit = EditOf(BoxOf(w, kind, row));
        EXPECT_TRUE(edit && edit->hasFocus()) << NameOf(kind);
        if (!edit) return nullptr;
        if (kind == BoxKind::Date)
            edit->setSelection(static_cast<int>(edit->text().size()) - 1, 1);
        else
            edit->end(false);
        return edit;
    }

    // The key that types into the box of `kind`, and what the line then holds.
    static int KeyFor(BoxKind kind)
    {
        switch (kind) {
        case BoxKind::EntryId: return Qt::Key_Q;
        case BoxKind::AccountNumber: return Qt::Key_7;
        case BoxKind::AccountName: return Qt::Key_Backspace;  // a letter would complete a name
        case BoxKind::Amount: return Qt::Key_5;
        case BoxKind::Note: return Qt::Key_Z;
        case BoxKind::Date: return Qt::Key_9;
        }
        return 0;
    }

    // The journal as it should be once the key of `kind` has landed in its line and been stored.
    std::vector<JournalLine> Expected(const std::vector<JournalLine>& before, BoxKind kind) const
    {
        std::vector<JournalLine> lines = before;
        const auto at = [&](int line) -> JournalLine& { return lines[static_cast<size_t>(line)]; };
        switch (kind) {
        case BoxKind::EntryId:
            for (int i = FirstLine(Entry); i <= LastLine(Entry); ++i) at(i).EntryId = QStringLiteral("E%1Q").arg(Entry);
            break;
        case BoxKind::AccountNumber:
            at(FirstLine(Entry)).AccountFolio = Currency::FromWhole(10007);
            break;
        case BoxKind::AccountName:
            break;
        case BoxKind::Amount:
            at(FirstLine(Entry)).Amount = Currency::FromWhole(105);
            break;
        case BoxKind::Note:
            at(LastLine(Entry)).Notes = QStringLiteral("note %1z_").arg(Entry);
            break;
        case BoxKind::Date:
            break;  // checked on its own: the figure typed decides the day
        }
        return lines;
    }

    std::vector<JournalLine> Lines() const
    {
        return {project.JournalLines.begin(), project.JournalLines.begin() + project.LastLine + 1};
    }

    static std::vector<JournalLine> LinesOf(const Project& p)
    {
        return {p.JournalLines.begin(), p.JournalLines.begin() + p.LastLine + 1};
    }

    // Left of the first row's ID box, clear of every box: the page itself.
    static QPoint PageSpot(const TAcount& w)
    {
        const QPoint id = w.JournalID(0)->geometry().topLeft();
        return QPoint(id.x() / 2, id.y() + w.JournalID(0)->height() / 2);
    }

    // `notches` turns of a notch each over the page and the key typed right after them, all
    // queued before the window takes any: the key comes as the page is still moving.
    static void TurnThenType(TAcount& w, int notches, int key)
    {
        QWidget* page = w.JournalID(0)->parentWidget();
        for (int k = 0; k < std::abs(notches); ++k)
            WindowSystemInput::QueueWheel(page, notches < 0 ? -Notch : Notch, PageSpot(w));
        const QString text = KeyRollover::TextOf(key, Qt::NoModifier);
        QWindow* window = w.windowHandle();
        WindowSystemInput::QueueKeyEvent(window, WindowSystemInput::NextKeyTime(), QEvent::KeyPress, key, Qt::NoModifier,
                                         text);
        WindowSystemInput::QueueKeyEvent(window, WindowSystemInput::NextKeyTime(), QEvent::KeyRelease, key,
                                         Qt::NoModifier, text);
        WindowSystemInput::Deliver();
    }

    // The box that holds the caret after the key, which must be the box of its kind on the row
    // that shows the line.
    static void ExpectCaretInLine(const TAcount& w, BoxKind kind, int line)
    {
        const int row = line - w.ShownTop();
        ASSERT_GE(row, 0) << "the line is above the page";
        ASSERT_LT(row, w.ShownRowCount()) << "the line is below the page";
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        if (kind == BoxKind::Date) {
            ASSERT_EQ(focus, w.Datetext()->DateX());
            EXPECT_EQ(w.Datetext()->y(), w.DateLabel(row)->y()) << "the date box over another entry";
        } else {
            QWidget* box = BoxOf(w, kind, row);
            EXPECT_TRUE(focus == box || box->isAncestorOf(focus)) << focus->metaObject()->className();
        }
    }
};

// Each kind of box, one to ten notches either way, a key typed right after the turn. The key
// is taken back (Backspace, and the date's figure typed again) before the next turn, so that
// one window serves every turn of a kind; the last key stays, and the file saved holds it in
// the caret's line and nothing else new.
TEST_F(CaretStaysWithItsLine, AKeyAfterTheWheelLandsInTheCaretsLine)
{
    constexpr int MostNotches = 10;
    for (const BoxKind kind : {BoxKind::EntryId, BoxKind::AccountNumber, BoxKind::AccountName, BoxKind::Amount,
                               BoxKind::Note, BoxKind::Date})
        for (const int direction : {-1, 1}) {
            SCOPED_TRACE(testing::Message() << NameOf(kind) << (direction < 0 ? ", down" : ", up"));
            auto w = Open(Start());
            ASSERT_TRUE(w);
            const std::vector<JournalLine> before = Lines();
            const int line = LineOf(kind);
            for (int notches = 1; notches <= MostNotches; ++notches) {
                SCOPED_TRACE(testing::Message() << notches << " notches");
                w->ScrollAcc()->SetValue(Start());
                QLineEdit* edit = PutCaret(*w, kind);
                ASSERT_TRUE(edit);
                const QString shown = edit->text();

                TurnThenType(*w, direction * notches, KeyFor(kind));
                ExpectCaretInLine(*w, kind, line);
                QLineEdit* typedIn = EditOf(QApplication::focusWidget());
                ASSERT_TRUE(typedIn);
                EXPECT_NE(typedIn->text(), shown) << "the key did not land";
                if (kind != BoxKind::Date) EXPECT_EQ(Lines(), Expected(before, kind));
                if (notches == MostNotches) break;
                // Taken back in the same box.
                if (kind != BoxKind::AccountName) {
                    KeyRollover::Down(Qt::Key_Backspace);
                    KeyRollover::Up(Qt::Key_Backspace);
                }
                if (kind == BoxKind::Date) KeyRollover::Type(shown.right(1));
                EXPECT_EQ(typedIn->text(), kind == BoxKind::AccountName ? shown.chopped(1) : shown);
                EXPECT_EQ(Lines(), before);
            }
            EXPECT_EQ(prompt.Sounds(), 0);

            w->SaveFile(0);
            BackToJournal(*w);
            const std::vector<JournalLine> saved = LinesOf(Saved());
            ASSERT_EQ(saved.size(), before.size());
            std::vector<JournalLine> expected = Expected(before, kind);
            if (kind == BoxKind::Date) {
                EXPECT_NE(saved[static_cast<size_t>(line)].EntryDate, before[static_cast<size_t>(line)].EntryDate);
                for (int i = FirstLine(Entry); i <= LastLine(Entry); ++i)
                    expected[static_cast<size_t>(i)].EntryDate = saved[static_cast<size_t>(line)].EntryDate;
            }
            for (size_t i = 0; i < saved.size(); ++i) EXPECT_EQ(saved[i], expected[i]) << "line " << i;
            QFile::remove(project.ProjectPath);
        }
}

// A key held after the turn: its first press brings the line back, every repeat lands there.
TEST_F(CaretStaysWithItsLine, AHeldKeyAfterTheWheelRepeatsInTheCaretsLine)
{
    for (const int notches : {-6, 6}) {
        SCOPED_TRACE(notches);
        auto w = Open(Start());
        ASSERT_TRUE(w);
        QLineEdit* edit = PutCaret(*w, BoxKind::Amount);
        ASSERT_TRUE(edit);
        QWidget* page = w->JournalID(0)->parentWidget();
        for (int k = 0; k < std::abs(notches); ++k)
            WindowSystemInput::QueueWheel(page, notches < 0 ? -Notch : Notch, PageSpot(*w));
        WindowSystemInput::Deliver();
        {
            HeldKey five(Qt::Key_5);
            five.Repeat(3);
        }
        ExpectCaretInLine(*w, BoxKind::Amount, LineOf(BoxKind::Amount));
        EXPECT_EQ(Line(FirstLine(Entry)).Amount, Currency::FromWhole(105555));
    }
}

// The line stays on the page through a notch up: the caret goes with it to the row that shows
// it now, before any key, with the caret where it was.
TEST_F(CaretStaysWithItsLine, TheCaretFollowsItsLineAcrossThePage)
{
    for (const BoxKind kind : {BoxKind::EntryId, BoxKind::Amount, BoxKind::Note, BoxKind::Date}) {
        SCOPED_TRACE(NameOf(kind));
        auto w = Open(Start());
        ASSERT_TRUE(w);
        QLineEdit* edit = PutCaret(*w, kind);
        ASSERT_TRUE(edit);
        const int caret = edit->cursorPosition();
        WindowSystemInput::QueueWheel(w->JournalID(0)->parentWidget(), Notch, PageSpot(*w));
        WindowSystemInput::Deliver();
        ASSERT_LT(w->ShownTop(), Start());
        ExpectCaretInLine(*w, kind, LineOf(kind));
        QLineEdit* now = EditOf(QApplication::focusWidget());
        ASSERT_TRUE(now);
        EXPECT_EQ(now->cursorPosition(), caret);
    }
}

// A click on the scroll bar after the turn gives the bar the keys, as a click always does: a
// letter typed then sounds and no line changes.
TEST_F(CaretStaysWithItsLine, AClickOnTheBarAfterTheWheelTakesTheKeys)
{
    auto w = Open(Start());
    ASSERT_TRUE(w);
    const std::vector<JournalLine> before = Lines();
    ASSERT_TRUE(PutCaret(*w, BoxKind::Amount));
    WindowSystemInput::QueueWheel(w->JournalID(0)->parentWidget(), -5 * Notch, PageSpot(*w));
    WindowSystemInput::Deliver();
    QelVerticalScroll* bar = w->ScrollAcc();
    const QPoint thumb(bar->width() / 2, bar->ThumbTop() + bar->ThumbHeight() / 2);
    QTest::mouseClick(bar, Qt::LeftButton, {}, thumb);
    ASSERT_TRUE(bar->hasFocus());
    KeyRollover::Type(QStringLiteral("5"));
    EXPECT_EQ(prompt.Sounds(), 1);
    EXPECT_EQ(Lines(), before);
}
