#pragma once
// The tape behind the calculator window, without the window: the rows' events come in
// (focus, characters, key releases, arrows, operator clicks, the scroll bar, the keypad, the
// memory keys and the tape commands) and the tape, the rows' looks, the total, the memory and
// where the focus should go come out. The window forwards its controls' events here and
// shows the state after each one.
#include "calculator/engine/TotalsEngine.h"
#include "calculator/ui/RowDisplay.h"

#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// Element indices and scroll values are 16-bit on the tape: it holds at most this many.
inline constexpr int MaxTapeLength = 32768;
// A plain-text paste stops after the line that takes the scroll maximum above this.
inline constexpr int PasteScrollLimit = 32000;

inline const QString TapeFullNotice = QStringLiteral("The tape holds no more than 32768 numbers.");

// Told once after a paste that left out lines whose numbers the tape cannot hold.
inline QString PasteSkippedNotice(int lines) {
    return lines == 1
               ? QStringLiteral("1 line was not pasted: its number is too large or has too many figures for the tape.")
               : QStringLiteral("%1 lines were not pasted: their numbers are too large or have too many figures for the tape.")
                     .arg(lines);
}

// Told once after a paste that stopped at the tape's end, of the lines it never reached.
inline QString PasteCutNotice(int lines) {
    return lines == 1 ? QStringLiteral("1 line was not pasted: the tape is full.")
                      : QStringLiteral("%1 lines were not pasted: the tape is full.").arg(lines);
}

// Told once after a plain-text paste that stopped at the most lines one paste takes, of the
// lines it took and those with a figure that it left out. The most follows the rows the tape
// shows, so the notice names the count the paste stopped at, not the scroll's limit.
QString PasteLimitNotice(int taken, int lines);

// Told when a row is left holding figures that are no number by the locale's rules ("12.50"
// where "." groups thousands and "," is the decimal separator): the row holds no number then.
QString UnreadFigureNotice(const QString& typed, NumberSeparators separators);

// Told when a row would take a text that a calculation file could not give back: a row holds a
// number, a function or percent entry, or nothing, always on one line.
inline const QString RowTextRefusedNotice =
    QStringLiteral("A row holds a number, a function entry such as Sin(30) or a percent entry such as 10%, on one "
                   "line; this text cannot be kept.");
// Told when "%" is typed into a row: the figure typed before it would otherwise be taken for
// the whole amount.
inline const QString PercentTypedNotice =
    QStringLiteral("A row takes figures only: for a percent, type the figure, then press the % key of the keypad.");
// Told when a key would turn a row into a number the tape cannot hold.
inline const QString NumberBeyondTapeNotice =
    QStringLiteral("This number is too large or has too many figures for the tape.");

// Keys that move on to the next element, adding one at the tape's end (Enter and the
// operator keys), act on their first press only: held down, they would run a line of empty
// rows down the tape, which no adding machine does. Figures, separators, Backspace, the
// arrows and the paste key repeat, as typing and moving do.
bool RowKeyActsOnce(QChar typed);

struct TapeRowView {
    enum class Back { White, Focused, Memory };
    QString text;
    QChar op = u'+';
    bool negativeInk = false;  // RGB(192,0,0) text
    Back back = Back::White;
};

// Where the focus should go next: a row (with the caret, -1 to leave it) or nowhere new. A
// selection the place keeps goes back with it, the caret at the end it was at.
struct FocusRequest {
    int row = 0;
    int caret = -1;
    int selectionStart = 0;
    int selectionLength = 0;
};

enum class KeypadKey : int {
    Digit0 = 0, Separator = 10, ClearAll = 11, Plus = 12, Minus = 13, Times = 14, Divide = 15,
    Clear = 16, Delete = 17, Power = 18, Sign = 19, Percent = 20
};

class TapeController {
public:
    // `rowControls` row boxes (K + 1), all of them shown until the first layout. The reduced
    // tape of the accounting program's calculator reads every row as a number, shows negative
    // values in parentheses and knows no power operator.
    TapeController(int rowControls, NumberSeparators separators, EngineVariant variant = EngineVariant::Full);

    // ---- state the window shows
    const Tape& TapeData() const { return tape_; }
    int RowControls() const { return static_cast<int>(rows_.size()); }
    const TapeRowView& Row(int i) const { return rows_.at(static_cast<size_t>(i)); }
    int LastTapeRow() const { return lastTapeRow_; }
    int ScrollValue() const { return scrollValue_; }
    int ScrollMax() const { return scrollMax_; }
    int CurTapeRow() const { return curTapeRow_; }
    int CaretPos() const { return caretPos_; }
    int SelectionStart() const { return selectionStart_; }
    int SelectionLength() const { return selectionLength_; }
    bool TotalFocused() const { return totalFocused_; }
    const QString& TotalText() const { return totalText_; }
    TotalBox::Ink TotalInk() const { return totalInk_; }
    bool TotalMemoryBack() const { return totalMemoryBack_; }
    const TapeValue& MemoryValue() const { return memoryValue_; }
    const QString& MemoryCaption() const { return memoryCaption_; }
    int Decimals() const { return engine_.Settings().decimals; }
    TotalMode Mode() const { return engine_.Settings().totalMode; }
    NumberSeparators Separators() const { return separators_; }
    bool Reduced() const { return engine_.Settings().variant == EngineVariant::Reduced; }
    int CurrentElement() const { return scrollValue_ + curTapeRow_; }
    // The element the caret belongs to. The scroll bar and the wheel move the tape under the
    // rows and leave it there, even where its row now shows another element or none of it.
    int CaretElement() const { return caretElement_; }
    // Whether row `row` is where the caret's element is shown.
    bool CaretIn(int row) const { return caretElement_ == scrollValue_ + row; }
    // Whether some row shows the caret's element. Where none does, no row has the focus or its
    // shading: the window holds the keys until the next one brings the element back.
    bool CaretShown() const;

    // The function buttons' captions and formulas, as the totals read them.
    std::vector<FunctionButton>& Buttons() { return buttons_; }

    // Taken once by the window after each event.
    std::optional<FocusRequest> TakeFocusRequest();
    // What the event refused, which the window tells: nothing when it refused nothing, else the
    // reason, empty where the row shows why (a letter typed into it).
    std::optional<QString> TakeRefusal();
    // The reason alone, empty when there is none.
    QString TakeNotice() { return TakeRefusal().value_or(QString()); }

    // ---- the window
    void SetWindowVisible(bool visible) { windowVisible_ = visible; }
    // The layout pass: rows 0..lastTapeRow shown, the tape back at its first row.
    void SetVisibleRows(int lastTapeRow);
    void SetDecimals(int decimals);
    // The Mean and Mode totals are long jobs over a long tape: `progress` hears how far they are.
    void SetTotalMode(TotalMode mode, const JobProgress& progress = {});

    // ---- tape rows
    void RowFocused(int row, int caret);
    // Before a key acts on the caret's element: the tape scrolls just far enough to show it and
    // the caret goes to its row. False, with the refusal told, where the element is gone.
    bool BringCaretBack();
    // After a key of the window that the tape's keys go on from: the focus goes back to the
    // caret's row, brought back into view.
    void FocusCaretRow();
    void RowCaretMoved(int row, int caret);
    // The row box's selection while it has the focus (length 0: none). A keypad digit replaces
    // what the current row had selected when the key took the focus.
    void RowSelectionChanged(int row, int start, int length);
    // A character typed into a row; true when the row box is to take it, at CaretPos.
    bool RowKeyPress(int row, QChar character);
    // Before `edit` acts in a row: the caret goes where the edit is to act (CaretPos), inside
    // the parentheses of a negative reduced row.
    void RowEditing(int row, RowEdit edit);
    // The row box's own editing changed its text: its element takes it and the total follows.
    void RowTextEdited(int row, const QString& text, int caret);
    void RowKeyUp(int row, int caret);
    // Up and Down; true when the key is taken here.
    bool RowKeyDown(int row, int keyCode);
    void OpClicked(int row);
    // The scroll bar moved (or was set): the rows show the tape from there, and the focus and
    // its shading go with the caret's element, to the row now showing it or to none.
    void ScrollChanged(int value);
    void TotalGotFocus();

    // ---- keypad, memory and tape commands
    // Every keypad key, Pi too, gives the focus back to the current row, so that the next
    // figure typed on the keyboard goes on in the row rather than pressing the key again.
    void Keypad(KeypadKey key);
    void Pi();
    void MemoryPlus();
    void MemoryRecall();
    void MemoryEquals();
    void MemoryKeyLostFocus();
    void ClearAll();
    QString CopyNumbers() const;
    void PasteNumbers(const QString& clipboardText, const JobProgress& progress = {});
    void SortNumbers(const JobProgress& progress = {});

    // Function button k (0..22): the current row becomes the entry Caption(number).
    void Stific_Click(int k);
    // Replaces the tape by an opened calculation, padded to cover the rows shown.
    void ReplaceTape(Tape tape);

    // Recomputes the total box from the tape.
    void MailCalc(const JobProgress& progress = {});
    // How many times the total has been recomputed.
    int TotalRuns() const { return totalRuns_; }

private:
    TapeRowView& RowAt(int row) { return rows_.at(static_cast<size_t>(row)); }
    bool ElementShown(int row) const;
    void SetElement(int element, const TapeValue& value);
    void SetScroll(int value);
    // The rows show the tape from `value` on; the caret keeps its element.
    void ShowFrom(int value);
    void DrawRows();
    void RedrawKeepingCaret(const std::function<void()>& change);
    void MoveFocus(int row, int caret = -1);
    // The focus back to the caret's element in `row`, its caret and selection as they were.
    void FocusKeepingSelection(int row);
    // After a redraw: the focus, caret and selection back in the caret's row, where it shows.
    void KeepPlaceShown();
    // What refuses an edit of a row, typed, pasted or from the keypad: nothing where the row
    // may take `text`, else the reason (empty: the sound alone).
    std::optional<QString> RowEditRefusal(int row, const QString& text) const;
    bool DecimalSeparatorOutOfPlace(const QString& before, const QString& after) const;
    void InkFromText(int row);
    void FmNo();
    // Grows the tape by one element at its end; false (with a notice) when it is full.
    bool GrowTape();
    void OperatorKey(int row, QChar op);
    void KeypadOperator(QChar op);
    void StoreRowText(int row);
    // What a row's text makes of an element that holds a function or percent entry: the text,
    // or its number where the text would not read back as itself; none for a text the tape
    // cannot hold.
    std::optional<TapeValue> EntryValueOf(const QString& text) const;
    bool HoldsEntry(int element) const;
    bool RowCanHold(int row, const QString& text) const;
    std::optional<TapeValue> RowValueOf(int element, const QString& text) const;
    bool NoFigureYet(const QString& text) const;
    // The row takes back what it showed, the caret where it stood, and the user is told why.
    void RefuseRowText(int row, const QString& text, int caret, const QString& notice);
    void FinalStore();
    // Whether the user has typed into a row (a figure, a separator, Delete, Backspace, a paste)
    // since it last showed its element. Only such a row holds a figure of its own: one that shows
    // its element shows it rounded to the decimals chosen, and a box is a place on the screen,
    // not the element, which a scroll changes under it. Every path that stores a row's text asks
    // this first.
    bool RowTypedInto(int row) const;
    void NoteRowTyped(int row);
    // The row shows its element as the tape or a command has just made it.
    void NoteRowShowsElement(int row);
    // The figure a key works on: the text typed into the row, or the element's own number,
    // every figure of it, where the row only shows it.
    QString FigureText(int row) const;
    // The text the tape draws for an element at the decimals shown.
    QString DrawnText(int element) const;
    void StoreNumberOf(int element, const QString& text);
    bool FigureUnread(const QString& text) const;
    void RefuseUnreadFigure(int row);
    void DigitKey(KeypadKey key);
    std::pair<int, int> RowSelection(qsizetype length) const;
    void PercentKey();
    void SignKey();
    void ClearKey();
    void BackSpaceKey();
    // The keypad's Delete in a reduced row shown in parentheses: `text` without the figure
    // before the caret, regrouped, and `value` its number; returns the caret after it.
    int BackSpaceInParentheses(QString& text, TapeValue& value) const;
    void ShowMemory(bool plain);
    std::optional<TapeValue> TotalAsNumber() const;
    struct PastedLine {
        QChar op = u'+';
        std::optional<TapeValue> value;  // none: a journal line without an amount
    };
    std::optional<PastedLine> ReadPastedLine(const QString& line, bool journal) const;
    // Adds a notice to what the paste already has to tell.
    void TellAfterPaste(const QString& notice);

    NumberSeparators separators_;
    Tape tape_;
    TotalsEngine engine_;
    std::vector<FunctionButton> buttons_;
    std::vector<TapeRowView> rows_;
    // Per row, the element typed into while the row showed it; -1: none since it was shown.
    std::vector<int> typedElement_;
    int lastTapeRow_ = 0;
    int scrollValue_ = 0;
    int scrollMax_ = 0;
    int curTapeRow_ = 0;
    int caretElement_ = 0;
    int caretPos_ = 0;
    int selectionStart_ = 0;
    int selectionLength_ = 0;
    bool totalFocused_ = false;
    bool windowVisible_ = false;
    QString totalText_;
    TotalBox::Ink totalInk_ = TotalBox::Ink::Black;
    bool totalMemoryBack_ = false;
    TapeValue memoryValue_;
    QString memoryCaption_ = QStringLiteral("0");
    std::optional<FocusRequest> focusRequest_;
    std::optional<QString> refusal_;
    int totalRuns_ = 0;
};
