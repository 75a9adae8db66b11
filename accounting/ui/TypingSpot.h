#pragma once
// The box the user was typing in, kept while a command takes the keyboard focus away from it
// and given back when the command is done, the caret where it was. The scroll bar and the
// buttons are kept and given back alike: the page keys and Tab go on from where they were.
//
// The focus goes away in ways the user did not ask for: the window is disabled for a piece of
// work (a save, an open, a ledger being made), which hands the focus on along the tab order;
// an entry command moves it to the scroll bar so that the row box's leave step runs first; a
// button takes it with the click that runs its command. Nothing of this gives the focus back, so
// the keys typed next went to the scroll bar and were lost. (The project panel takes no focus:
// the keys stay with the box typed in while it is up.)
//
// The focus comes back when the window is enabled or activated again and when an entry command
// has run. A row box whose row shows another line by then (a new entry, a failed check that
// scrolled to the offending entry) hands over to the same box of the row that shows the
// selected line. A box the user or a command gives the focus to meanwhile wins, and a project
// replaced by another (open, new project) takes nothing back: its rows show other lines.
//
// A scroll that no key typed in the boxes made (the wheel, the page images) never hands the
// caret to a line the user did not choose: the box is kept with its journal line, not with its
// row. That line and its kind of box are the window's keyboard place, kept by the window's
// PlaceKeeper through every move of the focus the user did not aim (the window activated, a
// dialog closed, a tool-bar image, the scroll bar, the wheel, a resize): where the page shows
// the line the caret goes back into it; where it does not, the focus waits on the window
// itself, where no box shows a caret, and the next key typed brings the line back into view and
// lands in it. A line gone meanwhile takes no key but the command keys: the key sounds.
#include "controls/FocusKeeper.h"
#include "platform/PlaceKeeper.h"
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class TAcount;
class Project;
class QKeyEvent;
class QLineEdit;
class QWidget;

class TypingSpot : public QObject, public FocusKeeper, private KeyboardPlace {
    Q_OBJECT
public:
    // Owned by `owner`, which goes before the window's controls do. The journal window's work
    // guards (DisabledWhile) hand their focus keeping to it.
    TypingSpot(TAcount& window, const Project& project, QObject* owner);

    // Keeps the control that has the focus now, when it is one of the journal window's and none
    // is kept yet.
    void Keep() override;
    // Gives the kept box the focus on the event loop's next turn, when the command that took it
    // has run.
    void GiveBackSoon() override;
    // The rows show another project: nothing is given back.
    void Forget();
    // The entry typed in is gone or another took its place (a delete, a paste): the typing goes
    // on in the entry the page selects once the command is done, in the same kind of box as the
    // one kept, else in the entry's first box shown, also when no box had the focus.
    void MoveToSelectedEntry();

    // What the window does for the boxes that are not rows: the date box opened over the header
    // of a row the page shows (its typing box returned, null where it cannot open), and the
    // sound of a key refused.
    struct Hooks {
        std::function<QWidget*(int row)> openDateBox;
        std::function<void()> refuse;
        // A command key (Ctrl+S, Ctrl+O, Ctrl+D) acted on; false for any other key.
        std::function<bool(const QKeyEvent&)> commandKey;
    };
    void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }

    // A scroll that no key typed in the boxes made is about to take the line of the box that
    // has the focus from its row: the box is kept with its line, and left.
    void FollowLineOfFocus();
    // The same for the open date box, kept with the first line of the entry it dates.
    void FollowDateBox(int entryFirstLine);
    // The same for the box kept while a command runs (its button took the focus), or else the
    // one that has the focus: kept with its line, which the keys go back to after the command.
    void FollowKeptLine();
    // The page shows other lines now: a box kept with its line goes back to it where the page
    // shows it, else the focus waits on the window for the next key.
    void PageMoved();
    // The focus waits for a key to bring the kept line back.
    bool WaitsForKey() const;
    // The page keys hand the focus from the box that has it to the scroll bar, which pages with
    // them and types nothing: the box's line and kind are noted for what the user types there.
    void NoteBoxLeftForBar();
    // A key that types or edits, pressed on the scroll bar: it goes to the line noted as the
    // page keys took the focus, brought back into view, as after a wheel turn; it sounds where
    // that line is gone. False where no line was noted (the bar reached by Tab or a click).
    bool TypeFromBar(const QKeyEvent& key);
    // The selected entry's lines [first, last] are deleted: a line of another entry kept through
    // a scroll moves with the lines after it, and the keys go back to it once the delete is
    // done; true when so. A line of the deleted entry goes to the selected entry's, as a box
    // typed in does (MoveToSelectedEntry).
    bool KeepThroughDelete(int first, int last);
    // A command put the place in the box of `column` on journal `line` (New Entry: the new
    // entry's ID), the caret after its text: the next key goes there, brought into view where a
    // scroll has taken it off the page, never to a line kept before the command.
    void PlaceNamed(int line, int column);
    // A command moved the page to the entry it selected (a New Entry refused): a line kept
    // through a scroll is kept as a box typed in is, back in its line where the page shows it,
    // else in the selected entry.
    void PageMovedToSelectedEntry();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The keeper's questions about the kept line.
    bool HasPlace() const override;
    bool PlaceGone() const override;
    bool ShowsPlace(const QWidget& widget) const override;
    QWidget* WidgetShowingPlace() override;
    void FocusPlace(QWidget& widget) override;
    void BringPlaceIntoView() override;
    void BringPlaceIntoViewFor(const QKeyEvent& key) override;
    void FocusLeaving(QWidget& widget) override;
    void PlaceChosen(QWidget& widget) override;
    // The box the page keys left for the bar becomes the kept line's, while the bar has the keys.
    bool AdoptBoxLeftForBar();
    bool ActsWithoutPlace(const QKeyEvent& key) override;
    void Refuse() override;

private:
    // The caret and selection of a typing box.
    struct Caret {
        QString text;
        int caret = 0;
        int selectionStart = -1;
        int selectionLength = 0;
    };
    static Caret CaretOf(const QLineEdit& edit);
    // Brings `line` into view by as little as needed from the page `top`; the new top.
    int TopShowingLine(int line, int top) const;

    struct Spot {
        QPointer<QWidget> box;
        int row = -1;     // -1 for a box outside the rows
        int column = -1;  // the row box's place among its row's typing boxes
        int line = -1;    // the journal line the row showed; -1 when its place is gone
        bool selectedEntry = false;  // given to the selected entry, with or without a box kept
        QString text;
        int caret = 0;
        int selectionStart = -1;
        int selectionLength = 0;
        bool followsLine = false;  // kept by a scroll: goes back to its line, never to another's
        bool caretAtEnd = false;   // named by a command: the caret goes after the text
    };
    // A kept line's own entry deleted: the keys sound until a box is chosen.
    bool LineGone() const;

    void FocusChanged(QWidget* old, QWidget* now);
    Spot SpotOf(QWidget* box) const;
    void KeepBox(QWidget* box);
    void GiveBack();
    // The box of kind `column` on `row`, the date box opened over it; null where it cannot be
    // focused.
    QWidget* BoxOnRow(int row, int column) const;
    static void PlaceCaret(QLineEdit& edit, const Spot& spot, bool sameBox);
    QWidget* BoxToGiveBack() const;
    QWidget* RowBox(int row, int column) const;
    bool IsTypingBox(const QWidget* widget) const;
    // A control of the window that takes the keys: a typing box, the scroll bar, a button.
    bool HoldsKeys(const QWidget* widget) const;
    static QLineEdit* EditOf(QWidget* box);
    bool Kept() const { return kept_.box || kept_.selectedEntry; }
    // A box of a row the page shows, or a box outside the rows, visible and enabled.
    bool CanTakeFocus(const QWidget* box, int row) const;

    TAcount& w_;
    const Project& project_;
    Hooks hooks_;
    Spot kept_;
    Spot leftForBar_;  // the box the page keys took the focus from, while the bar has it
    bool buttonClicked_ = false;  // a button of the window took the focus with a click
    bool barClicked_ = false;     // the scroll bar took it so
    // Kept only because the window went to the back: a box clicked into meanwhile, or the one
    // that had the focus, takes it as the window comes back; a disabling meanwhile needs it back.
    bool keptAtDeactivation_ = false;
    // The caret of the box the focus last left, as it was before the box saw it go: the
    // toolkit drops a box's selection as it loses the focus, and the date box's leave step
    // writes its date again, both before the focus change is seen here.
    struct Left {
        QPointer<QWidget> box;
        Caret caret;
    };
    Left left_;
    bool giveBackPosted_ = false;
    bool givingBack_ = false;
    PlaceKeeper keeper_;
};
