#pragma once
// The keyboard's place, kept by one keeper in each window that has a document.
//
// The place is a place in the document (a journal line and its kind of box, a tape element and
// its caret, a grid cell), never a widget: a widget is a slot that a scroll gives another line.
// The window knows its place and says, through KeyboardPlace, which widget shows it now, how to
// give that widget the focus with the caret where it was, how to bring the place into view, and
// whether the place is gone. Qt's focus serves the place:
// - what a widget of the window is follows from its kind, never from a list (KindOf): a place
//   (a widget that shows a place of the document, or opens one where it is clicked: the window
//   tells, KeyboardPlace::ShowsPlace), a box of its own (any other widget that takes typing: a
//   search box, a name box) or a tool (a widget that types nothing: a button, a slider or scroll
//   bar, a drawn control, an image or picture, which a click does not give the focus);
// - a move of the focus the user aimed (a click into a place or a box of its own, Tab, Shift+Tab
//   or a shortcut into a widget, the window enabled) is the user choosing: the window notes its
//   new place (KeyboardPlace::PlaceChosen) and the keeper lets the focus be;
// - the focus the toolkit hands on from a widget being hidden or disabled, with Tab's reason, is
//   no move the user aimed;
// - every other move (the window activated, a dialog or question closed, a click on a tool; a
//   wheel turn; a resize; the window enabled again after a piece of work; a menu of its menu
//   bar closed, Escape included) is answered once it
//   has run: the focus goes back to the widget that shows the place, or, where none shows it,
//   the keeper holds the keys itself. Holding, the focus waits on the window, where no caret and
//   no focus shading shows;
// - the next key typed while it holds (any key but a modifier or lock alone: characters,
//   Return, Tab, Shift+Tab, Backspace, Delete, arrows, page keys, command keys) first brings the
//   place into view by as little as needed, then gives its widget the focus and the key;
// - a key that types, pressed on a widget that holds the keys for commands of its own but types
//   nothing (the journal's scroll bar, which the page keys give the focus), goes to the place
//   the same way (HandToPlace);
// - where the place is gone (its line deleted), a command key still acts where the window says
//   it does without a place, and any other key sounds and changes nothing.
// The application object shows the keeper every event (GuardedApplication), so that no move of
// the focus reaches a window's widgets unseen; an event of a type the keeper never answers costs
// it one comparison, and no event costs it a walk over the window's widgets. A window with
// nothing to keep (HasPlace false) has its focus left alone.
//
// A class of drawn control that types nothing says so once for all its kind, with
// Q_CLASSINFO("KeyboardKind", "Tool"): its widgets are tools whatever their focus policy.
#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;

// The window's side of its keeper.
class KeyboardPlace {
public:
    // Whether there is a place to keep at all; without one the keeper does nothing.
    virtual bool HasPlace() const = 0;
    // The place's line, element or cell no longer exists.
    virtual bool PlaceGone() const = 0;
    // Whether `widget` shows a place of the document, or opens one where it is clicked (a row
    // box and the parts it is made of, a cell's editor, the grid, a date shown over its box),
    // whether or not it shows the place kept now. Asked for a click or a focus move, never per
    // event.
    virtual bool ShowsPlace(const QWidget& widget) const
    {
        (void)widget;
        return false;
    }
    // The widget that shows the place now and can take the focus; null where none does (the
    // place scrolled out of view).
    virtual QWidget* WidgetShowingPlace() = 0;
    // Gives `widget`, which shows the place, the focus with the caret where it was in the place.
    virtual void FocusPlace(QWidget& widget) = 0;
    // Scrolls the place into view by as little as needed.
    virtual void BringPlaceIntoView() = 0;
    // The same for `key`, which may move on from the place to a neighbour (Tab from a line's
    // last box to the next line's first): whatever the key reaches from the place is brought
    // into view with it, so that it acts as it would had the view not moved.
    virtual void BringPlaceIntoViewFor(const QKeyEvent& key)
    {
        (void)key;
        BringPlaceIntoView();
    }
    // The focus is about to leave `widget` of the window, before the widget or the window
    // answer its going (a box's leave step writing its text again, the toolkit dropping a
    // selection): where the caret is now is where it goes back to.
    virtual void FocusLeaving(QWidget& widget) { (void)widget; }
    // The user aimed the focus at `widget` of the window: a new place, or none.
    virtual void PlaceChosen(QWidget& widget) { (void)widget; }
    // A key typed while the place is gone: true when the window acted on it all the same (a
    // command key), false to have it sound.
    virtual bool ActsWithoutPlace(const QKeyEvent& key)
    {
        (void)key;
        return false;
    }
    // The sound of a key refused.
    virtual void Refuse() = 0;

protected:
    ~KeyboardPlace() = default;
};

class PlaceKeeper : public QObject {
    Q_OBJECT
public:
    // Keeps `place` for `window` until the keeper or the window goes; owned by `owner`.
    PlaceKeeper(QWidget& window, KeyboardPlace& place, QObject* owner = nullptr);
    ~PlaceKeeper() override;

    // The focus back on the widget that shows the place, or the keys held where none does or
    // the place is gone. Nothing while the window is disabled or a dialog is up: the window's
    // enabling or activation calls it again.
    void Restore();
    // Restore once the event being handled, and what it posted, has run.
    void RestoreSoon();
    // The keys held on the window now, whatever shows the place: the window is about to scroll
    // the place's widget away, or give it another line.
    void Hold();
    // Whether the keys wait on the window for the place.
    bool Holds() const;

    // A key typed on a widget of `window` that takes no typing of its own (the journal's scroll
    // bar, which the page keys give the focus): handed to the window's place as a key typed
    // while the keeper holds. False where the window keeps no place.
    static bool HandToPlace(QWidget& window, const QKeyEvent& key);

    // What a widget of a window is to the keys.
    enum class Kind {
        Place,   // shows a place of the document (the window's KeyboardPlace tells)
        OwnBox,  // takes typing of its own: a search box, a name box
        Tool,    // types nothing; a click on it runs a command or moves the view, choosing no place
        Unknown, // takes the focus from a click and no typing, and is of no class known to type
                 // nothing: whether a click on it chooses a place, nothing tells
    };
    static Kind KindOf(const QWidget& widget);
    static bool IsTool(const QWidget& widget) { return KindOf(widget) == Kind::Tool; }

    // Seen by the application object for every event before its delivery: true when the keeper
    // has dealt with the event and it must not reach `receiver`.
    static bool Takes(QObject* receiver, QEvent* event);

private:
    static PlaceKeeper* Of(const QWidget* window);
    static bool TakesTyping(const QWidget& widget);
    static bool TypesNothing(const QWidget& widget);
    bool Notes(QWidget& widget, QEvent& event);
    static void MenuClosed(const QWidget& widget);
    bool HandKey(const QKeyEvent& key);
    bool MayMoveFocus() const;

    QPointer<QWidget> window_;
    KeyboardPlace& place_;
    bool holding_ = false;
    bool restoring_ = false;
    bool restorePosted_ = false;
    bool handedOn_ = false;  // the focus leaves a widget being hidden or disabled
};
