// Random sessions in the journal: clicks into the boxes of shown lines, typing, the keys that
// move on from a box, Ctrl+S, and between them every move of the focus or of the page that
// the user does not aim at a box. A model of the journal's lines and of the keyboard's place
// (a line, its kind of box and the caret in it) says what each step makes of them, as a user
// would expect it: the key lands in the place, Tab goes to the next box as it does where no
// move came first. The lines are compared after every step, the file read back after every
// save, and the keys are checked to be where the model says.
#include "ClippedJournalFixture.h"
#include "tests/support/KeyRollover.h"

#include <QDialog>
#include <QRandomGenerator>
#include <optional>
#include <vector>

namespace random_sessions_test {

namespace {

constexpr int Notch = 120;

enum class Box { Id, Date, Folio, Name, Amount, Note };

const char* NameOf(Box box)
{
    switch (box) {
    case Box::Id: return "ID";
    case Box::Date: return "date";
    case Box::Folio: return "account number";
    case Box::Name: return "account name";
    case Box::Amount: return "amount";
    case Box::Note: return "note";
    }
    return "";
}

// The keyboard's place: a box of a line and the caret in its text. The ID and the date belong
// to the entry's first line, the note to its last.
struct Place {
    int line = 0;
    Box box = Box::Amount;
    int caret = 0;
    bool whole = false;  // the whole text selected, as Tab and Shift+Tab leave a box they enter
};

// An account the user picks by typing the start of its name, which no other name starts with.
struct Pick {
    QString prefix;
    Currency folio;
};

// A line as the user reads it, for the failure messages.
std::string Described(const JournalLine& l)
{
    return QStringLiteral("ID '%1', day %2, side %3, account %4, amount %5, notes '%6'")
        .arg(l.EntryId.ToQString())
        .arg(l.EntryDate)
        .arg(l.Side)
        .arg(l.AccountFolio.ToPlainText(), l.Amount.ToPlainText(), l.Notes)
        .toStdString();
}

}  // namespace

class JournalSessions : public ClippedJournalTest {
protected:
    static constexpr int Steps = 80;

    // --- The model: what each box shows and so what each line holds -----------------------

    std::vector<JournalLine> initial;
    std::vector<int> entryOfLine;  // entries counted from 1
    std::vector<QString> ids;      // per entry
    std::vector<QString> notes;    // per entry: the visible note
    std::vector<QString> folios;   // per line: the account number's text
    std::vector<QString> amounts;  // per line
    // Up or Down gave the scroll bar the keys: its page keys, moves and Ctrl+S leave them there,
    // and what is typed goes back to the place.
    bool barHolds = false;
    Place place;
    std::vector<Pick> picks;

    static QString WholeText(Currency value) { return value.IsZero() ? QString() : QString::number(value.WholePart()); }

    void MakeModel()
    {
        initial = {project.JournalLines.begin(), project.JournalLines.begin() + project.LastLine + 1};
        entryOfLine.assign(initial.size(), 0);
        ids.assign(Entries + 1, QString());
        notes.assign(Entries + 1, QString());
        for (int e = 1; e <= Entries; ++e) {
            ids[static_cast<size_t>(e)] = QStringLiteral("E%1").arg(e);
            notes[static_cast<size_t>(e)] = QStringLiteral("note %1").arg(e);
            for (int i = FirstLine(e); i <= LastLine(e); ++i) entryOfLine[static_cast<size_t>(i)] = e;
        }
        folios.clear();
        amounts.clear();
        for (const JournalLine& l : initial) {
            folios.push_back(WholeText(l.AccountFolio));
            amounts.push_back(WholeText(l.Amount));
        }
    }

    int EntryOf(int line) const { return entryOfLine[static_cast<size_t>(line)]; }
    bool StartsEntry(int line) const { return FirstLine(EntryOf(line)) == line; }
    bool EndsEntry(int line) const { return LastLine(EntryOf(line)) == line; }

    QString& TextOf(const Place& p)
    {
        static QString none;
        switch (p.box) {
        case Box::Id: return ids[static_cast<size_t>(EntryOf(p.line))];
        case Box::Note: return notes[static_cast<size_t>(EntryOf(p.line))];
        case Box::Folio: return folios[static_cast<size_t>(p.line)];
        case Box::Amount: return amounts[static_cast<size_t>(p.line)];
        default: none.clear(); return none;
        }
    }

    std::vector<JournalLine> Expected() const
    {
        std::vector<JournalLine> lines = initial;
        for (size_t i = 0; i < lines.size(); ++i) {
            JournalLine& l = lines[i];
            const auto e = static_cast<size_t>(entryOfLine[i]);
            if (ids[e] != QStringLiteral("E%1").arg(e)) l.EntryId = EntryIdText(ids[e]);
            if (EndsEntry(static_cast<int>(i))) l.Notes = notes[e] + u'_';
            l.AccountFolio = Currency::FromWhole(folios[i].toLongLong());
            l.Amount = Currency::FromWhole(amounts[i].toLongLong());
        }
        return lines;
    }

    std::vector<JournalLine> Lines() const
    {
        return {project.JournalLines.begin(), project.JournalLines.begin() + project.LastLine + 1};
    }

    // The boxes of a line in the order Tab takes them.
    std::vector<Box> BoxesOf(int line) const
    {
        std::vector<Box> boxes;
        if (StartsEntry(line)) boxes.push_back(Box::Id);
        boxes.insert(boxes.end(), {Box::Folio, Box::Name, Box::Amount});
        if (EndsEntry(line)) boxes.push_back(Box::Note);
        return boxes;
    }

    // Where Tab (or Shift+Tab) takes the keys from the place: the next box in reading order.
    // The date box sits between the ID and the account number.
    std::optional<Place> NextBox(bool forward) const
    {
        Place to;
        to.whole = true;
        if (place.box == Box::Date) {
            to.line = place.line;
            to.box = forward ? Box::Folio : Box::Id;
            return to;
        }
        const std::vector<Box> boxes = BoxesOf(place.line);
        const auto at = static_cast<int>(std::find(boxes.begin(), boxes.end(), place.box) - boxes.begin());
        const int next = at + (forward ? 1 : -1);
        if (next >= 0 && next < static_cast<int>(boxes.size())) {
            to.line = place.line;
            to.box = boxes[static_cast<size_t>(next)];
            return to;
        }
        to.line = place.line + (forward ? 1 : -1);
        if (to.line < 0 || to.line >= static_cast<int>(initial.size())) return std::nullopt;
        const std::vector<Box> there = BoxesOf(to.line);
        to.box = forward ? there.front() : there.back();
        return to;
    }

    // --- The window ------------------------------------------------------------------------

    std::unique_ptr<TAcount> w;
    QWidget other;

    int RowOf(int line) const { return line - w->ShownTop(); }
    bool Shown(int line) const { return RowOf(line) >= 0 && RowOf(line) < w->ShownRowCount(); }

    QWidget* BoxWidget(Box box, int row) const
    {
        switch (box) {
        case Box::Id: return w->JournalID(row);
        case Box::Date: return w->Datetext()->DateX();
        case Box::Folio: return w->DebitFolio(row);
        case Box::Name: return w->DebitAccName(row);
        case Box::Amount: return w->DebitAmountText(row);
        case Box::Note: return w->AccNote(row);
        }
        return nullptr;
    }

    static QLineEdit* EditOf(QWidget* box)
    {
        if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->lineEdit();
        return qobject_cast<QLineEdit*>(box);
    }

    // The keys are in the place's box on the row that shows its line, the caret where the model
    // has it; or, where the page does not show the line, they wait on the window.
    void ExpectKeysInPlace(bool mayWait) const
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus) << "no widget has the keys";
        if (barHolds) {
            EXPECT_EQ(focus, w->ScrollAcc()) << "the keys are on " << focus->metaObject()->className();
            return;
        }
        if (!Shown(place.line)) {
            ASSERT_TRUE(mayWait) << "the place's line is off the page";
            EXPECT_EQ(focus, w.get()) << "the keys are on " << focus->metaObject()->className();
            return;
        }
        QWidget* box = BoxWidget(place.box, RowOf(place.line));
        ASSERT_TRUE(focus == box || box->isAncestorOf(focus))
            << "the keys are on " << focus->metaObject()->className() << ", not in the " << NameOf(place.box) << " of line "
            << place.line;
        if (place.box == Box::Date) {
            EXPECT_EQ(w->Datetext()->y(), w->DateLabel(RowOf(place.line))->y()) << "the date box over another entry";
            return;
        }
        if (place.box == Box::Name) return;
        const QLineEdit* edit = EditOf(box);
        const QString text = const_cast<JournalSessions*>(this)->TextOf(place);
        EXPECT_EQ(edit->text(), text);
        if (place.whole) {
            EXPECT_EQ(edit->selectedText(), text) << "the box's text is not selected whole";
        } else {
            EXPECT_FALSE(edit->hasSelectedText()) << edit->selectedText().toStdString();
            EXPECT_EQ(edit->cursorPosition(), place.caret);
        }
    }

    // No box that the keys do not reach shows a selection.
    void ExpectNoStraySelection() const
    {
        QWidget* focus = QApplication::focusWidget();
        for (const QLineEdit* edit : w->findChildren<QLineEdit*>()) {
            if (!edit->isVisible() || edit == focus || (focus && focus->isAncestorOf(edit))) continue;
            EXPECT_FALSE(edit->hasSelectedText())
                << "a selection in a box the keys do not reach: '" << edit->selectedText().toStdString() << "'";
        }
    }

    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        KeyRollover::Down(key, modifiers);
        KeyRollover::Up(key, modifiers);
        BackToJournal(*w);
    }

    // --- Steps -----------------------------------------------------------------------------

    // A click at the end of the text of the box of `line`: the user choosing a place.
    void ClickBox(int line, Box box)
    {
        const int row = RowOf(line);
        if (box == Box::Date) {
            WindowSystemInput::QueueClick(w->DateLabel(row));
        } else {
            QWidget* target = BoxWidget(box, row);
            if (QLineEdit* edit = EditOf(target)) target = edit;
            // Right of the text; a note's right end holds the images of its extended note.
            const int x = box == Box::Note ? target->width() / 2 : target->width() - 3;
            WindowSystemInput::QueueClick(target, QPoint(x, target->height() / 2));
        }
        BackToJournal(*w);
        place = Place{line, box, 0, false};
        place.caret = static_cast<int>(TextOf(place).size());
    }

    // A click into a box of a shown line.
    void ClickABox(QRandomGenerator& random)
    {
        const int line = w->ShownTop() + random.bounded(w->ShownRowCount());
        std::vector<Box> boxes = BoxesOf(line);
        if (StartsEntry(line)) boxes.push_back(Box::Date);
        ClickBox(line, boxes[static_cast<size_t>(random.bounded(static_cast<int>(boxes.size())))]);
    }

    // A character typed into the place: figures into the account number and the amount, letters
    // and figures into the ID, letters into the note. False where the box takes none here.
    bool TypeCharacter(QRandomGenerator& random, bool fitting = true)
    {
        QString& text = TextOf(place);
        QChar c;
        switch (place.box) {
        case Box::Folio:
        case Box::Amount:
            if (!place.whole && text.size() >= 8) return false;
            c = QChar(u'1' + random.bounded(9));  // a leading 0 would show as typed, not as stored
            break;
        case Box::Id:
            if (!place.whole && text.size() >= 12) return false;
            c = random.bounded(3) ? QChar(u'a' + random.bounded(26)) : QChar(u'1' + random.bounded(9));
            break;
        case Box::Note:
            if (!place.whole && text.size() >= 20) return false;
            c = QChar(u'a' + random.bounded(26));
            break;
        default:
            return false;
        }
        // A text wider than its box scrolls in it, and a click no longer puts the caret at its end.
        const QLineEdit* measure = EditOf(BoxWidget(place.box, 0));
        if (fitting && !place.whole && measure->fontMetrics().horizontalAdvance(text + c) > measure->width() - 8) return false;
        Key(KeyRollover::KeyOf(c));
        const QChar stored = place.box == Box::Id ? c.toUpper() : c;
        if (place.whole) {
            text = QString(stored);
            place.caret = 1;
            place.whole = false;
        } else {
            text.insert(place.caret++, stored);
        }
        return true;
    }

    bool Backspace()
    {
        if (place.box == Box::Date || place.box == Box::Name) return false;
        QString& text = TextOf(place);
        Key(Qt::Key_Backspace);
        if (place.whole) {
            text.clear();
            place.caret = 0;
            place.whole = false;
        } else if (place.caret > 0) {
            text.remove(--place.caret, 1);
        }
        return true;
    }

    // The start of an account's name typed into the account name box, whose whole text is
    // selected: the list drops down on the account, which the line takes at once; Escape closes
    // the list.
    bool PickAccountByName(QRandomGenerator& random)
    {
        if (place.box != Box::Name || !place.whole || picks.empty()) return false;
        const Pick& pick = picks[static_cast<size_t>(random.bounded(static_cast<int>(picks.size())))];
        for (const QChar c : pick.prefix) Key(KeyRollover::KeyOf(c));
        Key(Qt::Key_Escape);
        folios[static_cast<size_t>(place.line)] = WholeText(pick.folio);
        place.whole = false;
        return true;
    }

    bool CaretKey(bool left)
    {
        if (place.box == Box::Date || place.box == Box::Name || place.whole) return false;
        Key(left ? Qt::Key_Left : Qt::Key_Right);
        place.caret = std::clamp(place.caret + (left ? -1 : 1), 0, static_cast<int>(TextOf(place).size()));
        return true;
    }

    // Tab or Shift+Tab, where the box it goes to is on the page once the place's line is back
    // on it: the line comes back on the page's first row from above, on its last from below.
    bool TabKey(bool forward)
    {
        const std::optional<Place> to = NextBox(forward);
        if (!to) return false;
        const bool above = RowOf(place.line) < 0;
        const bool below = RowOf(place.line) >= w->ShownRowCount();
        if (!above && !below && !Shown(to->line)) return false;
        if (above && to->line < place.line) return false;
        if (below && to->line > place.line) return false;
        if (forward)
            Key(Qt::Key_Tab);
        else
            Key(Qt::Key_Backtab, Qt::ShiftModifier);
        place = *to;
        place.caret = static_cast<int>(TextOf(place).size());
        return true;
    }

    // --- Moves the user does not aim at a box --------------------------------------------

    void Notches(int notches)
    {
        QWidget* page = w->JournalID(0)->parentWidget();
        const QPoint id = w->JournalID(0)->geometry().topLeft();
        const QPoint spot(id.x() / 2, id.y() + w->JournalID(0)->height() / 2);
        for (int k = 0; k < std::abs(notches); ++k)
            WindowSystemInput::QueueWheel(page, notches < 0 ? -Notch : Notch, spot);
        BackToJournal(*w);
    }

    void ClickBar(int y)
    {
        QelVerticalScroll* bar = w->ScrollAcc();
        WindowSystemInput::QueueClick(bar, QPoint(bar->width() / 2, y));
        BackToJournal(*w);
    }

    void DragThumb(int by)
    {
        QelVerticalScroll* bar = w->ScrollAcc();
        const QPoint from(bar->width() / 2, bar->ThumbTop() + bar->ThumbHeight() / 2);
        QTest::mousePress(bar, Qt::LeftButton, {}, from);
        QTest::mouseMove(bar, from + QPoint(0, by / 2));
        QTest::mouseMove(bar, from + QPoint(0, by));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, from + QPoint(0, by));
        BackToJournal(*w);
    }

    QString Move(QRandomGenerator& random)
    {
        constexpr int CopyImage = 2;
        constexpr int SaveImage = 6;
        QelVerticalScroll* bar = w->ScrollAcc();
        switch (random.bounded(9)) {
        case 0:
            QApplication::setActiveWindow(&other);
            if (random.bounded(2)) Notches(random.bounded(2) ? 3 : -3);
            QApplication::setActiveWindow(w.get());
            BackToJournal(*w);
            return QStringLiteral("another window active and back");
        case 1: {
            QDialog dialog(w.get());
            dialog.setModal(true);
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            QApplication::processEvents();
            dialog.accept();
            BackToJournal(*w);
            return QStringLiteral("a dialog opened and closed");
        }
        case 2: {
            const bool save = random.bounded(2);
            QTest::mouseClick(w->CalcButton(save ? SaveImage : CopyImage), Qt::LeftButton);
            BackToJournal(*w);
            if (save) {
                EXPECT_FALSE(w->ProjectChanged()) << "the Save image saved nothing";
                ExpectSavedAsModelled();
            }
            return save ? QStringLiteral("the Save image") : QStringLiteral("the Copy image");
        }
        case 3:
        case 4: {
            const int notches = (random.bounded(2) ? 1 : 10) * (random.bounded(2) ? 1 : -1);
            Notches(notches);
            return QStringLiteral("%1 notches").arg(notches);
        }
        case 5: {
            const bool up = random.bounded(2);
            ClickBar(up ? 2 : bar->height() - 2);
            return up ? QStringLiteral("the bar's upper arrow") : QStringLiteral("the bar's lower arrow");
        }
        case 6: {
            const int below = bar->ThumbTop() + bar->ThumbHeight();
            const bool up = random.bounded(2) && bar->ThumbTop() > 2 * bar->width();
            ClickBar(up ? (bar->width() + bar->ThumbTop()) / 2 : below + (bar->height() - bar->width() - below) / 2);
            return up ? QStringLiteral("the bar's track above the thumb") : QStringLiteral("the bar's track below the thumb");
        }
        case 7: {
            const int by = random.bounded(-bar->height() / 4, bar->height() / 4);
            DragThumb(by);
            return QStringLiteral("the thumb dragged by %1").arg(by);
        }
        default: {
            const int percent = random.bounded(2) ? 60 : 120;
            const QSize size = w->size();
            w->resize(size.width() * percent / 100, size.height() * percent / 100);
            QApplication::processEvents();
            w->resize(size);
            BackToJournal(*w);
            return QStringLiteral("a resize to %1% and back").arg(percent);
        }
        }
    }

    void ExpectSavedAsModelled()
    {
        const Project saved = Saved();
        const std::vector<JournalLine> lines(saved.JournalLines.begin(), saved.JournalLines.begin() + saved.LastLine + 1);
        const std::vector<JournalLine> expected = Expected();
        ASSERT_EQ(lines.size(), expected.size());
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_TRUE(lines[i] == expected[i])
                << "line " << i << " of the file: " << Described(lines[i]) << "; the model: " << Described(expected[i]);
    }

    // Accounts whose names start with three letters that no other name in the list starts with.
    void FindPicks()
    {
        const QComboBox* names = w->DebitAccName(0);
        QStringList starts;
        for (int i = 0; i < names->count(); ++i) starts << names->itemText(i).left(3).toLower();
        for (int i = 0; i < names->count(); ++i) {
            const QString name = names->itemText(i);
            const QString start = starts[i];
            const Currency folio = project.Chart.FolioOfAccountName(name);
            const bool letters = start.size() == 3 && std::all_of(start.begin(), start.end(), [](QChar c) {
                                     return c >= u'a' && c <= u'z';
                                 });
            if (letters && starts.count(start) == 1 && !folio.IsZero() && folio.Raw() % 10000 == 0)
                picks.push_back({start, folio});
        }
    }
};

// A redraw of the rows (a resize and back) leaves the box typed in as it was: the caret where
// it was, the text that Tab selected still selected, so that the next key acts as it does
// without the redraw.
TEST_F(JournalSessions, ARedrawLeavesTheBoxTypedInAsItWas)
{
    w = Open(FirstLine(20));
    ASSERT_TRUE(w);
    MakeModel();
    QRandomGenerator random(1);
    constexpr int Entry = 21;
    for (const Box box : {Box::Id, Box::Folio, Box::Amount, Box::Note})
        for (const bool whole : {false, true})
            for (const int percent : {60, 120}) {
                SCOPED_TRACE(testing::Message() << NameOf(box) << (whole ? ", selected by Tab" : ", caret inside") << ", "
                                                << percent << "%");
                const int line = box == Box::Note ? LastLine(Entry) : FirstLine(Entry);
                if (whole) {
                    // From the box before it.
                    const std::vector<Box> boxes = BoxesOf(line);
                    const auto at = std::find(boxes.begin(), boxes.end(), box);
                    if (at == boxes.begin())
                        ClickBox(line - 1, BoxesOf(line - 1).back());
                    else
                        ClickBox(line, *(at - 1));
                    ASSERT_TRUE(TabKey(true));
                } else {
                    ClickBox(line, box);
                    ASSERT_TRUE(CaretKey(true));
                }
                ASSERT_EQ(place.box, box);
                ExpectKeysInPlace(false);
                const QSize size = w->size();
                w->resize(size.width() * percent / 100, size.height() * percent / 100);
                QApplication::processEvents();
                w->resize(size);
                BackToJournal(*w);
                ExpectKeysInPlace(false);
                ASSERT_TRUE(TypeCharacter(random, false));
                ExpectKeysInPlace(false);
                EXPECT_TRUE(Lines() == Expected());
                // Taken back, so that the next click finds the text inside its box.
                ASSERT_TRUE(Backspace());
                EXPECT_TRUE(Lines() == Expected());
            }
}

class EverySeed : public JournalSessions, public testing::WithParamInterface<quint32> {};

// Each seed a session of its own window, printed with every failure so that it repeats.
TEST_P(EverySeed, RandomSessionsKeepTheLinesTheModelKeeps)
{
    const quint32 seed = GetParam();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    QRandomGenerator random(seed);
    w = Open(FirstLine(20));
    ASSERT_TRUE(w);
    other.resize(200, 100);
    other.show();
    MakeModel();
    FindPicks();
    ASSERT_GE(picks.size(), 3u);
    ClickABox(random);
    QStringList trail(QStringLiteral("the %1 of line %2 clicked").arg(QLatin1String(NameOf(place.box))).arg(place.line));

    for (int step = 0; step < Steps; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step << " from the " << NameOf(place.box) << " of line " << place.line);
        QString what;
        bool moved = false;
        bool arrow = false;
        const int roll = random.bounded(100);
        // Tab and the caret keys on the bar go on from the bar, not from the place.
        if (barHolds && roll >= 68 && roll < 87) continue;
        if (roll < 12) {
            barHolds = false;
            ClickABox(random);
            what = QStringLiteral("a click into the %1 of line %2").arg(QLatin1String(NameOf(place.box))).arg(place.line);
        } else if (roll < 35) {
            what = Move(random);
            moved = true;
        } else if (roll < 55) {
            if (!TypeCharacter(random) && !PickAccountByName(random)) continue;
            barHolds = false;
            what = QStringLiteral("a character");
        } else if (roll < 63) {
            if (!Backspace()) continue;
            barHolds = false;
            what = QStringLiteral("Backspace");
        } else if (roll < 68) {
            if (!PickAccountByName(random)) continue;
            barHolds = false;
            what = QStringLiteral("an account picked by name");
        } else if (roll < 78) {
            const bool forward = random.bounded(3) != 0;
            if (!TabKey(forward)) continue;
            what = forward ? QStringLiteral("Tab") : QStringLiteral("Shift+Tab");
        } else if (roll < 82) {
            Key(Qt::Key_Return);
            barHolds = false;
            what = QStringLiteral("Return");
        } else if (roll < 87) {
            const bool left = random.bounded(2);
            if (!CaretKey(left)) continue;
            what = left ? QStringLiteral("Left") : QStringLiteral("Right");
        } else if (roll < 93) {
            const bool down = random.bounded(2);
            Key(down ? Qt::Key_Down : Qt::Key_Up);
            what = down ? QStringLiteral("Down") : QStringLiteral("Up");
            arrow = true;
            barHolds = true;
        } else {
            Key(Qt::Key_S, Qt::ControlModifier);
            what = QStringLiteral("Ctrl+S");
            EXPECT_FALSE(w->ProjectChanged()) << "Ctrl+S saved nothing";
            ExpectSavedAsModelled();
        }
        SCOPED_TRACE(QStringLiteral("%1; now the %2 of line %3")
                         .arg(what, QLatin1String(NameOf(place.box)))
                         .arg(place.line)
                         .toStdString());
        const std::vector<JournalLine> lines = Lines();
        const std::vector<JournalLine> expected = Expected();
        EXPECT_EQ(lines.size(), expected.size());
        for (size_t i = 0; i < std::min(lines.size(), expected.size()); ++i)
            EXPECT_TRUE(lines[i] == expected[i])
                << "line " << i << ": " << Described(lines[i]) << "; the model: " << Described(expected[i]);
        ExpectNoStraySelection();
        if (!arrow) ExpectKeysInPlace(moved);
        trail << QStringLiteral("%1: %2, the %3 of line %4, top %5")
                     .arg(step)
                     .arg(what, QLatin1String(NameOf(place.box)))
                     .arg(place.line)
                     .arg(w->ShownTop());
        // Past the first divergence the model no longer tells the window's state.
        if (HasFailure()) {
            ADD_FAILURE() << "the session so far:\n" << trail.join(u'\n').toStdString();
            return;
        }
    }
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(w->ProjectChanged()) << "Ctrl+S saved nothing";
    ExpectSavedAsModelled();
}

INSTANTIATE_TEST_SUITE_P(JournalSessions, EverySeed, testing::Values(1u, 2u, 3u, 4u, 5u, 6u),
                         [](const testing::TestParamInfo<quint32>& info) { return "Seed" + std::to_string(info.param); });

}  // namespace random_sessions_test
