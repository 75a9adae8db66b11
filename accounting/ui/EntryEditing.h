#pragma once
// The journal window's entry work: the row controls writing straight into their journal
// lines, the New Entry button, compound lines and the balancing amount, copy, paste and
// delete of the selected entry, the go-to-ID box, the reconcile marks and the extended notes.
// The computations live in the project model; this class gathers the input from the window's
// controls and shows the outcome.
#include "accounting/model/ProgramState.h"
#include "accounting/model/Project.h"
#include "platform/Clipboard.h"
#include "platform/LocaleInfo.h"
#include "platform/Prompt.h"
#include "platform/ScreenMetrics.h"
#include <QHash>
#include <QObject>
#include <functional>

class TAcount;
struct JournalPage;
class TypingSpot;
class QComboBox;
class QKeyEvent;
class QLineEdit;

struct EntryEditingServices {
    Project& project;
    ProgramState& state;
    Prompt& prompt;
    Clipboard& clipboard;
    LocaleInfo locale;
    ScreenMetrics screen;
    std::function<void()> saveProject;  // Ctrl+S in the row boxes
    std::function<void()> openProject;  // Ctrl+O in the row boxes
};

// Turns the box's text to upper case in place, the caret where it was.
void KeepUpperCase(QLineEdit* box);

class EntryEditing : public QObject {
    Q_OBJECT
public:
    EntryEditing(TAcount& window, EntryEditingServices services);

    // Hooks every row's controls, the date box, the images and the ID box; once the rows exist.
    void Attach();

    void Command1_Click();
    void CompoundEntry_Click(int side);
    void CalcCompound_Click();
    void DelEntry();
    void CopyTheEntry();
    void PasteEntry();
    void Reconcile_Click(int index);
    void ExtraNotes_MouseDown();
    // Enter in the ID box.
    void GoToEntryId();
    // The box the user was typing in, given back after the commands that take the focus.
    TypingSpot& Typing() const { return *typing_; }
    // Ctrl+S, Ctrl+O and Ctrl+D, acted on as the letter goes down; false for any other key.
    bool CommandKey(QKeyEvent* key);
    // The page is about to show `next`, moved by no key typed in its boxes. A row box with the
    // focus whose line will not be in its place then is left now, its leave step writing the
    // line it showed, and kept with its line for the typing to go on there (TypingSpot). The
    // date box floated over a row is left and kept the same way.
    void FollowBoxMovedBy(const JournalPage& next);
    // The date box's leave step: its date goes into every line of the selected entry.
    void DateLeave();
    // A day picked in the date box's month grid: stored as the leave step stores it.
    void DatePicked();
    // The box the user is typing in stores what it shows, as its own leave step stores it,
    // before the project is judged; the box keeps the focus and the caret, so that the user
    // goes on typing when the project is not left after all.
    void StoreTypedBox();
    // Another project took the rows: a date typed for the old one must not date the new one.
    void DropDateBox();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Kind { JournalId, DateLabel, Folio, AccountName, Amount, Note, Reconcile };
    struct RowControl {
        Kind kind;
        int row;
    };

    bool RowEvent(QWidget* widget, const RowControl& control, QEvent* event);
    void RowMouseMove(const RowControl& control);
    bool KeyPress(const RowControl& control, QKeyEvent* key);
    // A typed character its box leaves out is told; true when so, the key then used up.
    bool RefusedUnless(bool accepted, const QString& reason = {});
    void TextEdited(const RowControl& control);
    void FocusIn(const RowControl& control);
    void FocusOut(const RowControl& control);
    bool DateBoxEvent(QEvent* event);
    bool DateBoxTab(const QKeyEvent& key);
    bool IdBoxEvent(int k, QEvent* event);
    bool AccountListEvent(int row, QEvent* event);
    // The row control that is or holds `widget`.
    const RowControl* RowControlOf(const QWidget* widget) const;

    void JournalID_GotFocus(int row);
    void DateLabel_Click(int row);
    void DebitFolio_Write(int row);
    void DebitAmountText_LostFocus(int row);
    void DebitFolio_LostFocus(int row);
    void DebitAccName_NameStep(int row);
    bool DebitAccName_TypeAhead(int row, QKeyEvent* key);
    void DebitAmountText_Write(int row);
    void AccNote_GotFocus(int row);
    void AccNote_Write(int row);
    void DateBoxUpDown(int keyCode);
    // The box's day into every line of the selected entry and into the row's date label.
    void StoreBoxDate();
    void ShortcutKeys(QKeyEvent* key);
    // A command key (Ctrl with D, S or O) pressed in any box of the window runs its command;
    // true when the key was one, and so is used up.
    // The date box opened over the header of `row`, its entry selected; its typing box, or null
    // where the row shows no header.
    QWidget* OpenDateBoxOver(int row);
    // True when the key is used up.
    bool ScrollBarKey(QKeyEvent* key);

    // Leave steps of a focused row control run against the selection as it stands before a
    // command changes the journal's shape; the box has the focus back once the command is done.
    void TakeFocusFromRows();
    void ShowDateBoxOver(int row);
    void TakeNewJournalLength();
    QChar DecimalSeparator() const;
    QChar ThousandSeparator() const;

    TAcount& w_;
    EntryEditingServices s_;
    QHash<QObject*, RowControl> controls_;
    QHash<QObject*, int> accountLists_;  // the dropped-down list of each row's account box
    TypingSpot* typing_ = nullptr;       // a child of this
};
