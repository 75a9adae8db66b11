#pragma once
// What the ledger windows' boxes do alike: the account box's type-ahead, the date range the
// date boxes start with, a key's character code and the focus look of a text box.
#include "common/DateSerial.h"
#include <QChar>
#include <QColor>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>

class CalanderForm;
class ChartOfAccounts;
class Project;
class Prompt;
struct ProgramState;
class QComboBox;
class QEvent;
class QKeyEvent;
class QLineEdit;
class QObject;
class QWidget;

// Completes the account box's text from its list as a key is typed; true when the key is used
// up. Completing selects no account yet: Enter or a click on the list builds. A key that no
// account's name goes on with is told as refused.
bool AccountBoxTypeAhead(QComboBox& box, ProgramState& state, int keyAscii, Prompt& prompt);

// The account box beside a folio the chart has no account for: the name of the account shown
// before would read as that folio's.
void ShowNoAccount(QComboBox& box);

// A character the folio box does not take is told; true when so, the key then used up.
bool RefuseFolioKey(int keyAscii, QChar decimalSeparator, Prompt& prompt);

// A press of Return or Enter that repeats a held one. Return in a box builds the whole ledger
// or statement again: it acts on its first press only, however long it is held.
bool RepeatsHeldReturn(const QEvent& event);

// Whether the account box names an account of the chart: a build then shows that account's
// ledger. Built for no account, the window writes folio 0 into the account number box over
// what the user typed there.
bool NamesAccount(const QComboBox& account, const ChartOfAccounts& chart);

// The account box with the chart's names, sorted as a list box sorts them, none chosen.
void FillAccountBox(QComboBox& box, QStringList names);

// The earliest and the latest entry date of the live journal lines; nullopt without lines.
std::optional<std::pair<DateSerial, DateSerial>> JournalDateRange(const Project& project);

// What the keys may put into the folio box; the folio a build shows may be longer (ShowUncut).
constexpr int FolioChoiceMaxLength = 9;

// The text colour and weight of a box that has or loses the focus.
void SetBoxLook(QWidget& box, const QColor& colour, bool bold);

// A ledger window's answers to the events of its date, folio and account boxes.
class LedgerBoxEvents {
public:
    virtual ~LedgerBoxEvents() = default;
    virtual void DateBoxGotFocus(int k) = 0;
    virtual void DateBoxLostFocus(int k) = 0;
    virtual void FolioGotFocus() = 0;
    virtual void FolioLostFocus() = 0;
    // The paging or scrolling keys typed in the folio box; true when the key is used up.
    virtual bool MoveByKey(int keyCode) = 0;
    virtual bool FolioKeyPress(int keyAscii) = 0;
    virtual bool AccountKeyPress(int keyAscii) = 0;
};

struct LedgerBoxWidgets {
    std::array<CalanderForm*, 2> dates{};
    QLineEdit* folio = nullptr;
    QComboBox* account = nullptr;
};

// Puts `window`'s event filter on the date boxes' texts, the folio box and the account box with
// its text: the account box itself has the keys when the focus came by Tab, and hands them to
// its text past any filter. The date and folio boxes tell through `prompt` the keys their
// limits leave out.
void WatchLedgerBoxes(QObject& window, const LedgerBoxWidgets& boxes, Prompt& prompt);

// Whether `watched` is one of the boxes or the text of one.
bool IsLedgerBox(const LedgerBoxWidgets& boxes, const QObject* watched);

// What a ledger window's event filter does with an event of its boxes: nothing (nullopt) when
// the event is none of theirs, else whether it is used up. While the window builds, focus
// changes are its own doing, not the user's, and pass untouched whatever box they reach. A
// held Return's repeats are used up.
std::optional<bool> FilterLedgerBoxEvent(const LedgerBoxWidgets& boxes, LedgerBoxEvents& window, bool building,
                                         QObject* watched, QEvent* event);
