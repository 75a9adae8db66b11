// The wheel moves the page under the caret, never the caret into another line: a key typed
// after a turn lands in the line the caret was in, brought back into view where the turn took
// it off the page, and no other line of the saved file changes.
#include "ClippedJournalFixture.h"
#include "accounting/ui/JournalPage.h"
#include "tests/support/HeldKey.h"
#include "tests/support/KeyRollover.h"
#include "tests/support/WidgetKinds.h"

#include <QDialog>
#include <QFile>
#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace caret_stays_with_its_line_test {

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

// A key of each class: what it does is what it does in the box without any move first.
struct KeyClass {
    const char* name;
    int key;  // 0 for the character of the box's kind
    Qt::KeyboardModifiers modifiers;
};

const KeyClass KeyClasses[] = {
    {"a character", 0, Qt::NoModifier},         {"Return", Qt::Key_Return, Qt::NoModifier},
    {"Tab", Qt::Key_Tab, Qt::NoModifier},       {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
    {"Backspace", Qt::Key_Backspace, Qt::NoModifier}, {"Down", Qt::Key_Down, Qt::NoModifier},
    {"Ctrl+S", Qt::Key_S, Qt::ControlModifier},
};

constexpr BoxKind AllKinds[] = {BoxKind::EntryId, BoxKind::AccountNumber, BoxKind::AccountName,
                                BoxKind::Amount,  BoxKind::Note,          BoxKind::Date};

// What a key left: the journal, the box holding the keys (as a line and kind, not a widget),
// its text and caret, and the sounds made.
struct Outcome {
    std::vector<JournalLine> lines;
    QString focus;
    QString text;
    int caret = -1;
    int sounds = 0;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* os)
{
    *os << "{focus " << o.focus.toStdString() << ", text '" << o.text.toStdString() << "', caret " << o.caret
        << ", sounds " << o.sounds << ", lines";
    for (const JournalLine& line : o.lines)
        *os << " " << line.EntryId.TrimmedText().toStdString() << "/" << line.EntryDate << "/"
            << line.AccountFolio.ToPlainText(QChar('.')).toStdString() << "/"
            << line.Amount.ToPlainText(QChar('.')).toStdString() << "/" << line.Notes.toStdString();
    *os << "}";
}

}  // namespace

class EveryMoveTheUserDidNotAim : public CaretStaysWithItsLine, public testing::WithParamInterface<size_t> {
protected:
    // Another window of the program, for the moves that activate it.
    QWidget other;

    // The window over a fresh journal at the start page, the other window shown beside it.
    std::unique_ptr<TAcount> OpenBesideOther()
    {
        other.resize(200, 100);
        other.show();
        return Open(Start());
    }

    // The box that holds the keys, named by the line it shows and its kind.
    static QString FocusPlace(const TAcount& w)
    {
        QWidget* focus = QApplication::focusWidget();
        if (!focus) return QStringLiteral("nothing");
        if (focus == &w) return QStringLiteral("the window");
        if (w.Datetext()->isAncestorOf(focus)) {
            for (int row = 0; row < w.ShownRowCount(); ++row)
                if (w.DateLabel(row)->y() == w.Datetext()->y())
                    return QStringLiteral("date box of line %1").arg(w.ShownTop() + row);
            return QStringLiteral("date box over no row");
        }
        for (int row = 0; row < w.RowCount(); ++row)
            for (const BoxKind kind : AllKinds)
                if (kind != BoxKind::Date)
                    if (QWidget* box = BoxOf(w, kind, row); box == focus || box->isAncestorOf(focus))
                        return QStringLiteral("%1 of line %2").arg(NameOf(kind)).arg(w.ShownTop() + row);
        return QStringLiteral("%1 at %2,%3")
            .arg(focus->metaObject()->className())
            .arg(focus->mapTo(&w, QPoint()).x())
            .arg(focus->mapTo(&w, QPoint()).y());
    }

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
        if (focus && focus->window() == &w) {
            if (auto* edit = qobject_cast<QLineEdit*>(focus)) EXPECT_TRUE(edit->isVisible());
        }
    }

    // The journal back as it was, the page at its start and the project file gone: the next
    // case starts where a fresh window would.
    void Reset(TAcount& w, const std::vector<JournalLine>& original)
    {
        Focus(w.Text1(0));
        QApplication::processEvents();
        std::copy(original.begin(), original.end(), project.JournalLines.begin());
        project.LastLine = static_cast<int>(original.size()) - 1;
        w.ScrollAcc()->SetValueMax(project.LastLine);
        w.ScrollAcc()->SetValue(Start() + 1);
        w.ScrollAcc()->SetValue(Start());
        QFile::remove(project.ProjectPath);
    }

    // The box of `kind` entered from the account name box beside it by Tab (the amount) or
    // Shift+Tab (the account number), its whole text selected.
    QLineEdit* TabInto(TAcount& w, BoxKind kind) const
    {
        const int row = LineOf(kind) - w.ShownTop();
        const bool back = kind == BoxKind::AccountNumber;
        Focus(BoxOf(w, BoxKind::AccountName, row));
        KeyRollover::Down(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        KeyRollover::Up(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        QLineEdit* edit = EditOf(BoxOf(w, kind, row));
        EXPECT_TRUE(edit && edit->hasFocus() && edit->selectedText() == edit->text()) << NameOf(kind);
        return edit && edit->hasFocus() ? edit : nullptr;
    }

    // The caret put into the box of `kind` (clicked, or entered by Tab), `move` made, then the
    // key: what it left, the file read back (saved by the key itself or by Ctrl+S after it)
    // holding the journal as the window has it.
    Outcome Run(TAcount& w, QWidget& other, const std::vector<JournalLine>& original, const Move* move,
                BoxKind kind, const KeyClass& keyClass, bool byTab = false)
    {
        Reset(w, original);
        Outcome outcome;
        QLineEdit* edit = byTab ? TabInto(w, kind) : PutCaret(w, kind);
        if (!edit) return outcome;
        const int line = LineOf(kind);
        const int soundsBefore = prompt.Sounds();
        if (move) {
            move->act(w, other);
            WindowSystemInput::Deliver();
            ExpectNoStrayCaret(w);
            BackToJournal(w);
            ExpectNoStrayCaret(w);
            if (QApplication::focusWidget() != &w) ExpectCaretInLine(w, kind, line);
        }
        const int key = keyClass.key ? keyClass.key : KeyFor(kind);
        KeyRollover::Down(key, keyClass.modifiers);
        KeyRollover::Up(key, keyClass.modifiers);
        BackToJournal(w);
        ExpectNoStrayCaret(w);
        outcome.focus = FocusPlace(w);
        if (auto* typedIn = EditOf(QApplication::focusWidget())) {
            outcome.text = typedIn->text();
            outcome.caret = typedIn->cursorPosition();
        }
        outcome.sounds = prompt.Sounds() - soundsBefore;
        if (keyClass.modifiers != Qt::ControlModifier) {
            KeyRollover::Down(Qt::Key_S, Qt::ControlModifier);
            KeyRollover::Up(Qt::Key_S, Qt::ControlModifier);
            BackToJournal(w);
        }
        EXPECT_TRUE(QFile::exists(project.ProjectPath)) << "Ctrl+S saved nothing";
        outcome.lines = Lines();
        if (QFile::exists(project.ProjectPath))
            EXPECT_TRUE(LinesOf(Saved()) == outcome.lines) << "the file is not the journal shown";
        return outcome;
    }

    // The key's outcome with no move before it, made once per kind and key.
    Outcome Reference(TAcount& w, QWidget& other, const std::vector<JournalLine>& original, BoxKind kind,
                      const KeyClass& keyClass, bool byTab = false)
    {
        static std::map<std::tuple<int, std::string, bool>, Outcome> made;
        const auto id = std::tuple{static_cast<int>(kind), std::string(keyClass.name), byTab};
        if (const auto it = made.find(id); it != made.end()) return it->second;
        Outcome outcome = Run(w, other, original, nullptr, kind, keyClass, byTab);
        made.emplace(id, outcome);
        return outcome;
    }
};

// Every move the user did not aim × every kind of box × a key of each class: the character
// lands in the caret's line, brought back into view, and every other key acts from that line as
// it does with no move before it; Ctrl+S saves, and the file read back holds the journal the
// window shows. No box that the keys do not reach shows a caret or a selection at any step.
TEST_P(EveryMoveTheUserDidNotAim, TheKeysActFromTheCaretsLine)
{
    const Move& move = Moves()[GetParam()];
    auto w = OpenBesideOther();
    ASSERT_TRUE(w);
    const std::vector<JournalLine> original = Lines();
    for (const BoxKind kind : AllKinds)
        for (const KeyClass& keyClass : KeyClasses) {
            SCOPED_TRACE(testing::Message() << move.name << ", " << NameOf(kind) << ", " << keyClass.name);
            const Outcome expected = Reference(*w, other, original, kind, keyClass);
            if (keyClass.key == 0) {
                if (kind != BoxKind::AccountName)
                    EXPECT_TRUE(expected.lines != original) << "the character changes nothing: the case is empty";
                if (kind != BoxKind::Date) EXPECT_TRUE(expected.lines == Expected(original, kind));
            }
            EXPECT_EQ(Run(*w, other, original, &move, kind, keyClass), expected);
        }
    // A text selected whole as Tab entered its box stays selected through the move: the
    // character typed replaces it, Backspace empties the box.
    for (const BoxKind kind : {BoxKind::AccountNumber, BoxKind::Amount})
        for (const KeyClass& keyClass : {KeyClasses[0], KeyClasses[4]}) {
            SCOPED_TRACE(testing::Message() << move.name << ", " << NameOf(kind) << " entered by Tab, "
                                            << keyClass.name);
            const Outcome expected = Reference(*w, other, original, kind, keyClass, true);
            EXPECT_EQ(expected.text, keyClass.key ? QString() : KeyRollover::TextOf(KeyFor(kind), Qt::NoModifier));
            EXPECT_EQ(Run(*w, other, original, &move, kind, keyClass, true), expected);
        }
}

INSTANTIATE_TEST_SUITE_P(, EveryMoveTheUserDidNotAim, testing::Range<size_t>(0, Moves().size()),
                         [](const testing::TestParamInfo<size_t>& info) {
                             std::string name;
                             for (const char c : std::string(Moves()[info.param].name))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

namespace {

// Closes every dialog the click opens as soon as it shows, and every window the click opened:
// the keys must come back to the place all the same.
class OtherWindowsClosed : public QObject {
public:
    OtherWindowsClosed() { QApplication::instance()->installEventFilter(this); }
    ~OtherWindowsClosed() override { QApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        // Closed as by its title bar's close button, which every dialog takes as its Cancel.
        if (auto* window = static_cast<QWidget*>(watched); qobject_cast<QDialog*>(window) || window->isModal())
            QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
        return false;
    }

    static void CloseAllBut(const TAcount& w, const QWidget& other)
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != &w && top != &other && top != w.HelpWindow() && top->isVisible()) top->close();
    }
};

// The middle of what the window shows of `widget`, in the window, where a click on it lands;
// nothing where it lies outside the window or under another widget.
std::optional<QPoint> ClickSpot(TAcount& w, QWidget& widget)
{
    const QRect shown = QRect(widget.mapTo(&w, QPoint()), widget.size()) & w.rect();
    if (shown.isEmpty()) return std::nullopt;
    const QPoint centre = shown.center();
    QWidget* top = w.childAt(centre);
    if (top != &widget && !widget.isAncestorOf(top)) return std::nullopt;
    return centre;
}

struct ToolShown {
    QPointer<QWidget> widget;
    QPoint spot;  // in the window
};

// The widgets of the window that a click reaches and that choose no place: every one the window
// shows now, found in its tree. Of the boxes and labels that every row repeats, one column's
// first is enough: they are alike.
std::vector<ToolShown> ToolsShown(TAcount& w)
{
    std::vector<ToolShown> tools;
    std::vector<std::pair<QByteArray, int>> rowParts;
    const QWidget* page = w.JournalID(0)->parentWidget();
    for (QWidget* widget : WidgetKinds::Clickable(w)) {
        const std::optional<QPoint> spot = ClickSpot(w, *widget);
        if (widget == &w || !widget->isVisible() || !widget->isEnabled() || !spot) continue;
        const PlaceKeeper::Kind kind = PlaceKeeper::KindOf(*widget);
        if (kind == PlaceKeeper::Kind::Place || kind == PlaceKeeper::Kind::OwnBox) continue;
        if (widget->parentWidget() == page) {
            const std::pair<QByteArray, int> column{widget->metaObject()->className(), widget->x()};
            if (std::find(rowParts.begin(), rowParts.end(), column) != rowParts.end()) continue;
            rowParts.push_back(column);
        }
        tools.push_back({widget, *spot});
    }
    return tools;
}

constexpr int ToolShards = 4;

}  // namespace

// Every widget the window shows that a click reaches and that is no place or box of its own,
// found in the window's widget tree, × the caret's line in view and turned out of it (three
// notches) × a key of each class, the caret in the note: the character lands in the caret's
// line, and every other key acts from it as it does with no click before it; the file read
// back holds the journal the window shows. A click that changes the journal itself (a paste, a
// delete, a new entry) is checked for the character alone: it lands in one box, of the caret's
// line or of the entry the command chose. Any dialog the click opens is cancelled and any window
// it opens closed.
class EveryToolClickedFromThePlace : public EveryMoveTheUserDidNotAim {};

TEST_P(EveryToolClickedFromThePlace, TheKeysActFromTheCaretsLine)
{
    auto w = OpenBesideOther();
    ASSERT_TRUE(w);
    const std::vector<JournalLine> original = Lines();
    OtherWindowsClosed answered;
    const std::vector<ToolShown> tools = ToolsShown(*w);
    ASSERT_GT(tools.size(), 10u);
    const BoxKind kind = BoxKind::Note;
    const int typedNote = LineOf(kind);
    const QString noteTyped = Expected(original, kind)[static_cast<size_t>(typedNote)].Notes;
    for (size_t t = GetParam(); t < tools.size(); t += ToolShards) {
        const ToolShown& tool = tools[t];
        ASSERT_TRUE(tool.widget) << "a click before took the widget away";
        const std::string name = WidgetKinds::Describe(*tool.widget).toStdString();
        for (const int notches : {0, -3}) {
            const Move click{"a click", [&](TAcount& window, QWidget& otherWindow) {
                                 if (notches) Notches(window, notches);
                                 // A tool that turns into another (the help image on and off) is
                                 // clicked where it was, as the user clicks it.
                                 QWidget* target = tool.widget;
                                 std::optional<QPoint> spot = ClickSpot(window, *target);
                                 if (!spot) {
                                     target = window.childAt(tool.spot);
                                     spot = tool.spot;
                                 }
                                 // Covered since by a box (the strip's middle): nothing to click.
                                 if (!target || !PlaceKeeper::IsTool(*target)) return;
                                 QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, *spot));
                                 WindowSystemInput::Deliver();
                                 OtherWindowsClosed::CloseAllBut(window, otherWindow);
                             }};
            SCOPED_TRACE(testing::Message() << name << ", " << -notches << " notches");
            // What the click does by itself.
            Reset(*w, original);
            ASSERT_TRUE(PutCaret(*w, kind));
            click.act(*w, other);
            BackToJournal(*w);
            const std::vector<JournalLine> clicked = Lines();
            if (clicked != original) {
                SCOPED_TRACE("a click that changes the journal");
                const QString note = original[static_cast<size_t>(typedNote)].Notes;
                Reset(*w, original);
                ASSERT_TRUE(PutCaret(*w, kind));
                click.act(*w, other);
                BackToJournal(*w);
                // What this click did: a new entry takes the project's next number each time.
                const std::vector<JournalLine> clickedNow = Lines();
                const int key = KeyFor(kind);
                KeyRollover::Down(key, Qt::NoModifier);
                KeyRollover::Up(key, Qt::NoModifier);
                BackToJournal(*w);
                const std::vector<JournalLine> typed = Lines();
                ASSERT_EQ(typed.size(), clickedNow.size());
                std::vector<size_t> changed;
                for (size_t i = 0; i < typed.size(); ++i)
                    if (!(typed[i] == clickedNow[i])) changed.push_back(i);
                ASSERT_FALSE(changed.empty()) << "the character landed nowhere";
                // One box of one entry: the caret's line, or the entry the command chose (a new
                // entry, the one selected in place of one deleted). An entry's ID is all its lines'.
                EXPECT_EQ(changed.back() - changed.front() + 1, changed.size());
                for (const size_t i : changed) {
                    EXPECT_EQ(typed[i].EntryId, typed[changed[0]].EntryId);
                    if (clickedNow[i].Notes == note) EXPECT_EQ(typed[i].Notes, noteTyped) << "line " << i;
                }
                continue;
            }
            for (const KeyClass& keyClass : KeyClasses) {
                if (keyClass.key == Qt::Key_Down) continue;
                SCOPED_TRACE(keyClass.name);
                const Outcome expected = Reference(*w, other, original, kind, keyClass);
                EXPECT_EQ(Run(*w, other, original, &click, kind, keyClass), expected);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryToolClickedFromThePlace, testing::Range<size_t>(0, ToolShards),
                         [](const testing::TestParamInfo<size_t>& info) {
                             return "Shard" + std::to_string(info.param);
                         });

// Every widget of the window a click reaches, shown now or later (a panel's button, the date
// box), is of a kind the keeper knows without anyone listing it.
TEST_F(CaretStaysWithItsLine, EveryWidgetOfTheWindowIsOfAKind)
{
    auto w = Open(Start());
    ASSERT_TRUE(w);
    EXPECT_EQ(WidgetKinds::OfNoKind(*w), QStringList());
    const int row = LineOf(BoxKind::Note) - w->ShownTop();
    for (const BoxKind kind : AllKinds)
        EXPECT_EQ(PlaceKeeper::KindOf(*BoxOf(*w, kind, row)), PlaceKeeper::Kind::Place) << NameOf(kind);
    EXPECT_EQ(PlaceKeeper::KindOf(*w->DateLabel(row)), PlaceKeeper::Kind::Place);
    EXPECT_EQ(PlaceKeeper::KindOf(*w->Text1(0)), PlaceKeeper::Kind::OwnBox);
    for (QWidget* tool : {static_cast<QWidget*>(w->Search_Notes(0)), w->CalcButton(ProjectImage),
                          static_cast<QWidget*>(w->ScrollAcc()), static_cast<QWidget*>(w->Command1())})
        EXPECT_EQ(PlaceKeeper::KindOf(*tool), PlaceKeeper::Kind::Tool) << WidgetKinds::Describe(*tool).toStdString();
}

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

// The date box stands in the tab order where the date label it covers does: Shift+Tab goes back
// to its row's entry ID box, Tab on to its row's account number box, each with its text
// selected as Tab selects it, and Ctrl+S saves from there.
TEST_F(CaretStaysWithItsLine, TabAndShiftTabLeaveTheDateBoxForItsOwnRow)
{
    auto w = Open(Start());
    ASSERT_TRUE(w);
    for (const bool back : {true, false}) {
        SCOPED_TRACE(back ? "Shift+Tab" : "Tab");
        ASSERT_TRUE(PutCaret(*w, BoxKind::Date));
        const int row = LineOf(BoxKind::Date) - w->ShownTop();
        KeyRollover::Down(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        KeyRollover::Up(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        QLineEdit* box = EditOf(BoxOf(*w, back ? BoxKind::EntryId : BoxKind::AccountNumber, row));
        ASSERT_TRUE(box->hasFocus()) << QApplication::focusWidget()->metaObject()->className();
        EXPECT_EQ(box->selectedText(), box->text());
        KeyRollover::Down(Qt::Key_S, Qt::ControlModifier);
        KeyRollover::Up(Qt::Key_S, Qt::ControlModifier);
        BackToJournal(*w);
        EXPECT_TRUE(QFile::exists(project.ProjectPath)) << "Ctrl+S saved nothing";
        EXPECT_EQ(LinesOf(Saved()), Lines());
        QFile::remove(project.ProjectPath);
    }
    EXPECT_EQ(prompt.Sounds(), 0);
}

}  // namespace caret_stays_with_its_line_test
