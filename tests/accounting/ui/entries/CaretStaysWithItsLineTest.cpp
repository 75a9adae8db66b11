// The wheel moves the page under the caret, never the caret into another line: a key typed
// after a turn lands in the line the caret was in, brought back into view where the turn took
// it off the page, and no other line of the saved file changes.
#include "ClippedJournalFixture.h"
#include "accounting/ui/JournalPage.h"
#include "tests/support/HeldKey.h"
#include "tests/support/KeyRollover.h"

#include <QDialog>
#include <cctype>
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

namespace {

constexpr int CopyImage = 2;
constexpr int DeleteImage = 4;
constexpr int SaveImage = 6;
constexpr int ProjectImage = 7;

// A move of the focus, or of the page, that the user did not aim at another line.
struct Move {
    const char* name;
    std::function<void(TAcount&, QWidget& other)> act;
};

void Notches(TAcount& w, int notches)
{
    QWidget* page = w.JournalID(0)->parentWidget();
    const QPoint id = w.JournalID(0)->geometry().topLeft();
    const QPoint spot(id.x() / 2, id.y() + w.JournalID(0)->height() / 2);
    for (int k = 0; k < std::abs(notches); ++k)
        WindowSystemInput::QueueWheel(page, notches < 0 ? -Notch : Notch, spot);
    WindowSystemInput::Deliver();
}

void ClickBar(TAcount& w, int y)
{
    QelVerticalScroll* bar = w.ScrollAcc();
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, y));
}

QPoint ThumbMiddle(const QelVerticalScroll& bar)
{
    return QPoint(bar.width() / 2, bar.ThumbTop() + bar.ThumbHeight() / 2);
}

void DragThumb(TAcount& w, int by)
{
    QelVerticalScroll* bar = w.ScrollAcc();
    const QPoint from = ThumbMiddle(*bar);
    QTest::mousePress(bar, Qt::LeftButton, {}, from);
    QTest::mouseMove(bar, from + QPoint(0, by / 2));
    QTest::mouseMove(bar, from + QPoint(0, by));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, from + QPoint(0, by));
}

void Resize(TAcount& w, int percent)
{
    const QSize size = w.size();
    w.resize(size.width() * percent / 100, size.height() * percent / 100);
    QApplication::processEvents();
    w.resize(size);
}

const std::vector<Move>& Moves()
{
    static const std::vector<Move> moves = {
        {"another window active and back",
         [](TAcount& w, QWidget& other) {
             QApplication::setActiveWindow(&other);
             QApplication::setActiveWindow(&w);
         }},
        {"another window active through 3 notches down",
         [](TAcount& w, QWidget& other) {
             QApplication::setActiveWindow(&other);
             Notches(w, -3);
             QApplication::setActiveWindow(&w);
         }},
        {"another window active through 3 notches up",
         [](TAcount& w, QWidget& other) {
             QApplication::setActiveWindow(&other);
             Notches(w, 3);
             QApplication::setActiveWindow(&w);
         }},
        {"a dialog opened and closed",
         [](TAcount& w, QWidget&) {
             QDialog dialog(&w);
             dialog.setModal(true);
             dialog.show();
             QApplication::setActiveWindow(&dialog);
             QApplication::processEvents();
             dialog.accept();
         }},
        {"the Copy image", [](TAcount& w, QWidget&) { QTest::mouseClick(w.CalcButton(CopyImage), Qt::LeftButton); }},
        {"the Save image", [](TAcount& w, QWidget&) { QTest::mouseClick(w.CalcButton(SaveImage), Qt::LeftButton); }},
        {"the project image, twice",
         [](TAcount& w, QWidget&) {
             QTest::mouseClick(w.CalcButton(ProjectImage), Qt::LeftButton);
             QApplication::processEvents();
             QTest::mouseClick(w.CalcButton(ProjectImage), Qt::LeftButton);
         }},
        {"1 notch down, then the Save image",
         [](TAcount& w, QWidget&) {
             Notches(w, -1);
             QTest::mouseClick(w.CalcButton(SaveImage), Qt::LeftButton);
         }},
        {"3 notches down, then the Save image",
         [](TAcount& w, QWidget&) {
             Notches(w, -3);
             QTest::mouseClick(w.CalcButton(SaveImage), Qt::LeftButton);
         }},
        {"1 notch down", [](TAcount& w, QWidget&) { Notches(w, -1); }},
        {"1 notch up", [](TAcount& w, QWidget&) { Notches(w, 1); }},
        {"10 notches down", [](TAcount& w, QWidget&) { Notches(w, -10); }},
        {"10 notches up", [](TAcount& w, QWidget&) { Notches(w, 10); }},
        {"the bar's lower arrow", [](TAcount& w, QWidget&) { ClickBar(w, w.ScrollAcc()->height() - 2); }},
        {"the bar's upper arrow", [](TAcount& w, QWidget&) { ClickBar(w, 2); }},
        {"a click on the bar's thumb", [](TAcount& w, QWidget&) { ClickBar(w, ThumbMiddle(*w.ScrollAcc()).y()); }},
        {"the bar's track below the thumb",
         [](TAcount& w, QWidget&) {
             const QelVerticalScroll* bar = w.ScrollAcc();
             const int below = bar->ThumbTop() + bar->ThumbHeight();
             ClickBar(w, below + (bar->height() - bar->width() - below) / 2);
         }},
        {"the bar's thumb dragged down", [](TAcount& w, QWidget&) { DragThumb(w, w.ScrollAcc()->height() / 4); }},
        {"5 notches down, then a click on the bar's thumb",
         [](TAcount& w, QWidget&) {
             Notches(w, -5);
             ClickBar(w, ThumbMiddle(*w.ScrollAcc()).y());
         }},
        {"a resize smaller and back", [](TAcount& w, QWidget&) { Resize(w, 60); }},
        {"a resize larger and back", [](TAcount& w, QWidget&) { Resize(w, 120); }},
    };
    return moves;
}

}  // namespace

// No box that the keys do not reach shows a caret or a selection.
static void ExpectNoStrayCaret(const TAcount& w)
{
    // A window in the back gives the keys to its own focus child when it comes to the front.
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != &w) focus = w.focusWidget();
    for (const QLineEdit* edit : w.findChildren<QLineEdit*>()) {
        if (!edit->isVisible() || edit == focus || (focus && focus->isAncestorOf(edit))) continue;
        EXPECT_FALSE(edit->hasSelectedText()) << "a selection in a box the keys do not reach: '"
                                              << edit->selectedText().toStdString() << "' at "
                                              << edit->mapTo(&w, QPoint()).x() << "," << edit->mapTo(&w, QPoint()).y();
    }
}

class EveryMoveTheUserDidNotAim : public CaretStaysWithItsLine, public testing::WithParamInterface<size_t> {};

// Every move the user did not aim × every kind of box × a character and a command key: the
// character lands in the caret's line, brought back into view, Ctrl+S saves from it, and the
// file read back holds the one change in that line. From the move to the key no box that the
// keys do not reach shows a caret or a selection.
TEST_P(EveryMoveTheUserDidNotAim, TheKeysReachTheCaretsLine)
{
    const Move& move = Moves()[GetParam()];
    QWidget other;
    other.resize(200, 100);
    other.show();
    for (const BoxKind kind : {BoxKind::EntryId, BoxKind::AccountNumber, BoxKind::AccountName, BoxKind::Amount,
                               BoxKind::Note, BoxKind::Date})
        for (const bool command : {false, true}) {
            SCOPED_TRACE(testing::Message() << move.name << ", " << NameOf(kind) << (command ? ", Ctrl+S" : ""));
            auto w = Open(Start());
            ASSERT_TRUE(w);
            const std::vector<JournalLine> before = Lines();
            const int line = LineOf(kind);
            QLineEdit* edit = PutCaret(*w, kind);
            ASSERT_TRUE(edit);
            const QString shown = edit->text();
            move.act(*w, other);
            WindowSystemInput::Deliver();
            ExpectNoStrayCaret(*w);
            BackToJournal(*w);
            ExpectNoStrayCaret(*w);
            QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus);
            if (focus != w.get()) ExpectCaretInLine(*w, kind, line);

            const Qt::KeyboardModifiers modifiers = command ? Qt::ControlModifier : Qt::NoModifier;
            const int key = command ? int(Qt::Key_S) : KeyFor(kind);
            KeyRollover::Down(key, modifiers);
            KeyRollover::Up(key, modifiers);
            BackToJournal(*w);
            ExpectCaretInLine(*w, kind, line);
            ExpectNoStrayCaret(*w);
            EXPECT_EQ(prompt.Sounds(), 0);
            if (command) {
                EXPECT_FALSE(w->ProjectChanged()) << "Ctrl+S saved nothing";
                EXPECT_EQ(Lines(), before);
            } else {
                QLineEdit* typedIn = EditOf(QApplication::focusWidget());
                ASSERT_TRUE(typedIn);
                EXPECT_NE(typedIn->text(), shown) << "the key did not land";
                w->SaveFile(0);
                BackToJournal(*w);
            }
            const std::vector<JournalLine> saved = LinesOf(Saved());
            ASSERT_EQ(saved.size(), before.size());
            std::vector<JournalLine> expected = command ? before : Expected(before, kind);
            if (kind == BoxKind::Date && !command)
                for (int i = FirstLine(Entry); i <= LastLine(Entry); ++i)
                    expected[static_cast<size_t>(i)].EntryDate = saved[static_cast<size_t>(line)].EntryDate;
            for (size_t i = 0; i < saved.size(); ++i) EXPECT_EQ(saved[i], expected[i]) << "line " << i;
            QFile::remove(project.ProjectPath);
        }
}

INSTANTIATE_TEST_SUITE_P(, EveryMoveTheUserDidNotAim, testing::Range<size_t>(0, Moves().size()),
                         [](const testing::TestParamInfo<size_t>& info) {
                             std::string name;
                             for (const char c : std::string(Moves()[info.param].name))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

// The Delete image after a turn deletes the framed shown entry, as it does without one; the keys
// go back to the caret's line, moved up with the lines after the deleted entry: Ctrl+S saves,
// a figure lands in the line.
TEST_F(CaretStaysWithItsLine, TheDeleteImageAfterATurnLeavesTheKeysWithTheCaretsLine)
{
    auto w = Open(Start());
    ASSERT_TRUE(w);
    ASSERT_TRUE(PutCaret(*w, BoxKind::Amount));
    const std::vector<JournalLine> before = Lines();
    Notches(*w, -6);
    ASSERT_EQ(QApplication::focusWidget(), w.get());
    const int first = project.EntryFirstLine;
    const int last = project.EntryLastLine;
    const int line = LineOf(BoxKind::Amount);
    ASSERT_GT(first, line) << "the framed entry is the caret's own";
    QTest::mouseClick(w->CalcButton(DeleteImage), Qt::LeftButton);
    BackToJournal(*w);
    std::vector<JournalLine> expected = before;
    expected.erase(expected.begin() + first, expected.begin() + last + 1);
    ASSERT_EQ(Lines(), expected);

    KeyRollover::Down(Qt::Key_S, Qt::ControlModifier);
    KeyRollover::Up(Qt::Key_S, Qt::ControlModifier);
    BackToJournal(*w);
    EXPECT_FALSE(w->ProjectChanged()) << "Ctrl+S saved nothing";
    KeyRollover::Type(QStringLiteral("5"));
    BackToJournal(*w);
    expected[static_cast<size_t>(line)].Amount = Currency::FromWhole(105);
    ExpectCaretInLine(*w, BoxKind::Amount, line);
    EXPECT_EQ(prompt.Sounds(), 0);
    EXPECT_EQ(Lines(), expected);
    w->SaveFile(0);
    BackToJournal(*w);
    EXPECT_EQ(LinesOf(Saved()), expected);
}
