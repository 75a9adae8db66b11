#include "accounting/ui/TypingSpot.h"
#include "platform/TypingKey.h"

#include "accounting/model/Project.h"
#include "accounting/ui/JournalNavigation.h"
#include "accounting/ui/TAcount.h"
#include "controls/CalanderForm.h"
#include "controls/QelVerticalScroll.h"
#include "controls/SuperButton.h"
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <memory>
#include <utility>

namespace {
constexpr int RowColumns = 5;  // entry ID, account number, account name, amount, note
constexpr int DateColumn = RowColumns;  // the date box, opened over its entry's header row

}  // namespace

TypingSpot::TypingSpot(TAcount& window, const Project& project, QObject* owner)
    : QObject(owner), w_(window), project_(project), keeper_(window, *this, this)
{
    KeepFocusOf(window);
    window.installEventFilter(this);
    for (SuperButton* button : window.findChildren<SuperButton*>())
        button->installEventFilter(this);
    if (QelVerticalScroll* bar = window.ScrollAcc()) bar->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &TypingSpot::FocusChanged);
}

QWidget* TypingSpot::RowBox(int row, int column) const
{
    switch (column) {
    case 0: return w_.JournalID(row);
    case 1: return w_.DebitFolio(row);
    case 2: return w_.DebitAccName(row);
    case 3: return w_.DebitAmountText(row);
    case 4: return w_.AccNote(row);
    default: return nullptr;
    }
}

bool TypingSpot::IsTypingBox(const QWidget* widget) const
{
    if (!widget || !w_.isAncestorOf(widget)) return false;
    if (qobject_cast<const QLineEdit*>(widget)) return true;
    const auto* combo = qobject_cast<const QComboBox*>(widget);
    return combo && combo->isEditable();
}

bool TypingSpot::HoldsKeys(const QWidget* widget) const
{
    if (IsTypingBox(widget)) return true;
    return widget && w_.isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus);
}

QLineEdit* TypingSpot::EditOf(QWidget* box)
{
    if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->lineEdit();
    return qobject_cast<QLineEdit*>(box);
}

bool TypingSpot::CanTakeFocus(const QWidget* box, int row) const
{
    if (row >= w_.ShownRowCount()) return false;
    return box && box->isVisible() && box->isEnabled();
}

void TypingSpot::Keep()
{
    KeepBox(w_.focusWidget());
}

void TypingSpot::KeepBox(QWidget* box)
{
    if (kept_.box || !HoldsKeys(box)) return;
    kept_ = SpotOf(box);
    keptAtDeactivation_ = false;
}

TypingSpot::Spot TypingSpot::SpotOf(QWidget* box) const
{
    Spot spot;
    spot.box = box;
    for (int r = 0; r < w_.RowCount() && spot.row < 0; ++r)
        for (int c = 0; c < RowColumns; ++c)
            if (RowBox(r, c) == box) {
                spot.row = r;
                spot.column = c;
                spot.line = w_.ShownTop() + r;
                break;
            }
    // The date box floats over the header of the entry it dates: its place is that entry's first
    // line, where it opens again once a command or the bar has closed it.
    if (spot.row < 0 && w_.Datetext()->isAncestorOf(box)) {
        spot.line = project_.EntryFirstLine;
        spot.row = spot.line - w_.ShownTop();
        spot.column = DateColumn;
    }
    if (const QLineEdit* edit = EditOf(box)) {
        Caret caret = CaretOf(*edit);
        if (box == left_.box && !box->hasFocus()) caret = left_.caret;
        spot.text = caret.text;
        spot.caret = caret.caret;
        spot.selectionStart = caret.selectionStart;
        spot.selectionLength = caret.selectionLength;
    }
    return spot;
}

void TypingSpot::Forget()
{
    kept_ = Spot();
    keptAtDeactivation_ = false;
}

void TypingSpot::MoveToSelectedEntry()
{
    Keep();
    if (kept_.row < 0) kept_ = Spot();
    kept_.line = -1;
    kept_.followsLine = false;
    kept_.selectedEntry = true;
    keptAtDeactivation_ = false;
    GiveBackSoon();
}

void TypingSpot::GiveBackSoon()
{
    if (!Kept() || giveBackPosted_) return;
    giveBackPosted_ = true;
    QMetaObject::invokeMethod(this, [this] {
        giveBackPosted_ = false;
        GiveBack();
    }, Qt::QueuedConnection);
}

void TypingSpot::FocusChanged(QWidget* old, QWidget* now)
{
    if (now && now == left_.box) left_ = Left();
    // The box left for the bar counts while the bar keeps the focus, the window going to the
    // back and coming again included.
    if (now && now != w_.ScrollAcc() && w_.isAncestorOf(now)) leftForBar_ = Spot();
    if (givingBack_) return;
    // A click on the scroll bar takes the focus as the page starts to move: the box is kept with
    // its line, which takes the keys back once the click is done (PlaceKeeper).
    if (std::exchange(barClicked_, false) && !kept_.followsLine && old && now == w_.ScrollAcc()) {
        Forget();
        KeepBox(old);
        if (kept_.column >= 0 && kept_.line >= 0) {
            kept_.followsLine = true;
            return;
        }
        Forget();
    }
    // The user or a command put the focus elsewhere in the window: the keys go there now. The
    // window going to the back and coming again leaves the wait as it was, and so do a click on
    // a tool, which chooses no line, and the focus handed on while the window is disabled.
    if (kept_.followsLine && now && now != &w_ && w_.isAncestorOf(now) && w_.isEnabled() && !PlaceKeeper::IsTool(*now))
        Forget();
    if (kept_.followsLine) {
        buttonClicked_ = false;
        return;
    }
    // A button clicked takes the focus on the press; its command runs on the release.
    if (std::exchange(buttonClicked_, false) && HoldsKeys(old)) {
        KeepBox(old);
        GiveBackSoon();
        return;
    }
    // A disabled window hands the focus of its boxes on along the tab order, even into other
    // boxes still to be disabled; the box the user was in is the first to lose it.
    if (old && !old->isEnabled() && HoldsKeys(old)) {
        KeepBox(old);
        return;
    }
    if (!IsTypingBox(now)) return;
    // Focus coming from another window is the window's activation handing it to the box that
    // held it last, which a disabling while the window was not active may have moved.
    const bool fromOutside = !old || old->window() != &w_;
    if (fromOutside && !keptAtDeactivation_)
        GiveBackSoon();
    else if (fromOutside || w_.isEnabled())
        Forget();  // the user or a command chose this box, or nothing moved the focus meanwhile
}

TypingSpot::Caret TypingSpot::CaretOf(const QLineEdit& edit)
{
    return {edit.text(), edit.cursorPosition(), edit.selectionStart(), static_cast<int>(edit.selectedText().size())};
}

bool TypingSpot::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
        if (qobject_cast<SuperButton*>(watched)) buttonClicked_ = true;
        if (watched == w_.ScrollAcc()) barClicked_ = true;
    }
    if (watched != &w_) return QObject::eventFilter(watched, event);
    // A window that is not active moves its focus along the tab order when it is disabled,
    // without a word: the box is kept as the window goes to the back.
    if (event->type() == QEvent::WindowDeactivate && !kept_.box) {
        Keep();
        keptAtDeactivation_ = kept_.box != nullptr;
    } else if (event->type() == QEvent::EnabledChange && !w_.isEnabled()) {
        keptAtDeactivation_ = false;  // the disabling has moved the focus: the box is wanted back
    } else if ((event->type() == QEvent::EnabledChange || event->type() == QEvent::WindowActivate) &&
               w_.isEnabled()) {
        GiveBackSoon();
    }
    return QObject::eventFilter(watched, event);
}

QWidget* TypingSpot::BoxToGiveBack() const
{
    if (kept_.column < 0 && !kept_.selectedEntry) return CanTakeFocus(kept_.box, -1) ? kept_.box.data() : nullptr;
    const int top = w_.ShownTop();
    // The line typed in is still shown, perhaps on another row now.
    if (kept_.line >= 0)
        if (QWidget* box = BoxOnRow(kept_.line - top, kept_.column)) return box;
    // Otherwise the typing goes on in the entry the command brought into view, which the page
    // keeps selected: the same box of its first shown row, else that row's entry ID or account.
    const int row = std::max(project_.EntryFirstLine, top) - top;
    if (row < 0 || row >= w_.ShownRowCount() || project_.EntryLastLine < top) return nullptr;
    for (const int column : {kept_.column, 0, 1})
        if (QWidget* box = BoxOnRow(row, column)) return box;
    return nullptr;
}

void TypingSpot::GiveBack()
{
    // A message or dialog still up, or work still going on: the focus comes back after it.
    if (!Kept() || !w_.isEnabled() || QApplication::activeModalWidget()) return;
    // Nothing has moved the focus since the window went to the back.
    if (keptAtDeactivation_) {
        Forget();
        return;
    }
    if (kept_.followsLine) {
        // A press held on the scroll bar goes on moving the page: the line takes the keys back
        // once it is let go.
        if (QApplication::mouseButtons() == Qt::NoButton || !w_.ScrollAcc()->hasFocus()) keeper_.Restore();
        return;
    }
    const Spot spot = kept_;
    QWidget* box = BoxToGiveBack();
    Forget();
    if (!box || box->hasFocus()) return;
    givingBack_ = true;
    box->setFocus(Qt::OtherFocusReason);
    givingBack_ = false;
    if (QLineEdit* edit = EditOf(box)) PlaceCaret(*edit, spot, box == spot.box);
}

void TypingSpot::PlaceCaret(QLineEdit& edit, const Spot& spot, bool sameBox)
{
    // A box that shows another text now is typed on at its end, as a new entry's ID is.
    if (!sameBox || spot.caretAtEnd || edit.text() != spot.text)
        edit.end(false);
    else if (spot.selectionStart >= 0)
        edit.setSelection(spot.selectionStart, spot.selectionLength);
    else
        edit.setCursorPosition(spot.caret);
}

void TypingSpot::FollowLineOfFocus()
{
    Forget();
    Keep();
    if (kept_.line < 0) {
        Forget();
        return;
    }
    kept_.followsLine = true;
    keeper_.Hold();
}

void TypingSpot::FollowKeptLine()
{
    if (kept_.followsLine) return;
    if (!kept_.box) Keep();
    if (kept_.line < 0) return;
    kept_.followsLine = true;
    keeper_.Hold();
}

void TypingSpot::FollowDateBox(int entryFirstLine)
{
    Forget();
    Keep();
    if (!kept_.box) return;
    kept_.row = entryFirstLine - w_.ShownTop();
    kept_.column = DateColumn;
    kept_.line = entryFirstLine;
    kept_.followsLine = true;
    keeper_.Hold();
}

void TypingSpot::NoteBoxLeftForBar()
{
    QWidget* box = w_.focusWidget();
    leftForBar_ = IsTypingBox(box) ? SpotOf(box) : Spot();
}

bool TypingSpot::AdoptBoxLeftForBar()
{
    if (leftForBar_.line < 0 || leftForBar_.column < 0 || w_.focusWidget() != w_.ScrollAcc()) return false;
    Forget();
    kept_ = std::exchange(leftForBar_, Spot());
    kept_.followsLine = true;
    return true;
}

bool TypingSpot::TypeFromBar(const QKeyEvent& key)
{
    if (!AdoptBoxLeftForBar()) return false;
    PlaceKeeper::HandToPlace(w_, key);
    // A line gone meanwhile took only the sound; the bar keeps the page keys.
    if (kept_.followsLine && LineGone()) Forget();
    return true;
}

bool TypingSpot::WaitsForKey() const
{
    return kept_.followsLine && keeper_.Holds();
}

bool TypingSpot::KeepThroughDelete(int first, int last)
{
    // Ctrl+D on the bar the page keys gave the focus: the keys go back to the box they left.
    AdoptBoxLeftForBar();
    if (!kept_.followsLine || (kept_.line >= first && kept_.line <= last)) return false;
    if (kept_.line > last) kept_.line -= last - first + 1;
    return true;
}

void TypingSpot::PlaceNamed(int line, int column)
{
    Forget();
    leftForBar_ = Spot();
    kept_.line = line;
    kept_.column = column;
    kept_.row = line - w_.ShownTop();
    kept_.followsLine = true;
    kept_.caretAtEnd = true;
    keeper_.RestoreSoon();
}

void TypingSpot::PageMovedToSelectedEntry()
{
    if (!kept_.followsLine) return;
    kept_.followsLine = false;
    kept_.selectedEntry = true;
    GiveBackSoon();
}

void TypingSpot::PageMoved()
{
    if (kept_.followsLine && !givingBack_) GiveBack();
}

QWidget* TypingSpot::BoxOnRow(int row, int column) const
{
    if (row < 0 || row >= w_.ShownRowCount()) return nullptr;
    if (column != DateColumn) {
        QWidget* box = RowBox(row, column);
        return CanTakeFocus(box, row) ? box : nullptr;
    }
    return hooks_.openDateBox ? hooks_.openDateBox(row) : nullptr;
}

bool TypingSpot::LineGone() const
{
    return kept_.line < 0 || kept_.line > project_.LastLine;
}

bool TypingSpot::ShowsPlace(const QWidget& widget) const
{
    if (w_.RowCount() == 0) return false;
    // The date box floats over its entry's date label, which opens it where it is clicked.
    if (CalanderForm* date = w_.Datetext(); date && (&widget == date || date->isAncestorOf(&widget))) return true;
    // A row's boxes are children of the page, whose click lands among them; an account name box
    // is made of parts of its own.
    const QWidget* page = w_.JournalID(0)->parentWidget();
    if (&widget == page) return true;
    const QWidget* box = &widget;
    while (box && box->parentWidget() != page) box = box->isWindow() ? nullptr : box->parentWidget();
    if (!box) return false;
    for (int row = 0; row < w_.RowCount(); ++row) {
        if (box == w_.DateLabel(row)) return true;
        for (int column = 0; column < RowColumns; ++column)
            if (box == RowBox(row, column)) return true;
    }
    return false;
}

bool TypingSpot::HasPlace() const
{
    return kept_.followsLine;
}

bool TypingSpot::PlaceGone() const
{
    return kept_.followsLine && LineGone();
}

QWidget* TypingSpot::WidgetShowingPlace()
{
    if (!kept_.followsLine || LineGone()) return nullptr;
    return BoxOnRow(kept_.line - w_.ShownTop(), kept_.column);
}

void TypingSpot::FocusPlace(QWidget& box)
{
    const Spot spot = kept_;
    Forget();
    givingBack_ = true;
    box.setFocus(Qt::OtherFocusReason);
    givingBack_ = false;
    // The caret where it was in its line, whichever row shows the line now.
    if (QLineEdit* edit = EditOf(&box)) PlaceCaret(*edit, spot, true);
}

int TypingSpot::TopShowingLine(int line, int top) const
{
    return JournalNavigation::TopShowing(line, top, [this](int from) { return w_.ShownRowsFrom(from); });
}

void TypingSpot::BringPlaceIntoView()
{
    QelVerticalScroll* scroll = w_.ScrollAcc();
    scroll->SetValue(TopShowingLine(kept_.line, scroll->Value()));
}

void TypingSpot::BringPlaceIntoViewFor(const QKeyEvent& key)
{
    // Tab goes on from a line's note to the next line's entry ID, Shift+Tab back from its entry
    // ID to the line before's note: the page shows that line too, as it did when the box was left.
    int neighbour = -1;
    if (key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier) && kept_.column == RowColumns - 1)
        neighbour = kept_.line + 1;
    else if ((key.key() == Qt::Key_Backtab || (key.key() == Qt::Key_Tab && (key.modifiers() & Qt::ShiftModifier))) &&
             kept_.column == 0)
        neighbour = kept_.line - 1;
    QelVerticalScroll* scroll = w_.ScrollAcc();
    int top = TopShowingLine(kept_.line, scroll->Value());
    if (neighbour >= 0 && neighbour <= project_.LastLine) {
        const int both = TopShowingLine(neighbour, top);
        if (kept_.line >= both && kept_.line < both + w_.ShownRowsFrom(both)) top = both;
    }
    scroll->SetValue(top);
}

void TypingSpot::FocusLeaving(QWidget& widget)
{
    if (!IsTypingBox(&widget)) return;
    if (const QLineEdit* edit = EditOf(&widget)) left_ = {&widget, CaretOf(*edit)};
}

void TypingSpot::PlaceChosen(QWidget&)
{
    if (kept_.followsLine) Forget();
}

bool TypingSpot::ActsWithoutPlace(const QKeyEvent& key)
{
    return hooks_.commandKey && hooks_.commandKey(key);
}

void TypingSpot::Refuse()
{
    if (hooks_.refuse) hooks_.refuse();
}
