#include "calculator/ui/TapeController.h"

#include "calculator/engine/CalculationFile.h"
#include "calculator/ui/ButtonDesign.h"
#include "calculator/ui/RowDisplay.h"

#include <QLocale>
#include <algorithm>

namespace {

constexpr int KeyUpCode = 38;
constexpr int KeyDownCode = 40;
constexpr QChar Enter = u'\r';
constexpr QChar BackSpace = u'\b';
constexpr QChar CtrlC = QChar(3);
constexpr QChar CtrlV = QChar(22);

QChar OperatorOfCharacter(QChar c) {
    switch (c.unicode()) {
    case u'+': return u'+';
    case u'-': return u'-';
    case u'*': return u'x';
    case u'/': return u'/';
    default: return QChar();
    }
}

// The operator cycle of the operator buttons; the first element never divides or raises, and
// the reduced tape has no power.
QChar NextOperator(QChar op, bool firstElement, bool reduced) {
    switch (op.unicode()) {
    case u'+': return u'-';
    case u'-': return u'x';
    case u'x': return firstElement && !reduced ? u'+' : u'/';
    case u'/': return reduced ? u'+' : u'^';
    case u'^': return u'+';
    default: return op;
    }
}

}  // namespace

bool RowKeyActsOnce(QChar typed) { return typed == Enter || !OperatorOfCharacter(typed).isNull(); }

TapeController::TapeController(int rowControls, NumberSeparators separators, EngineVariant variant)
    : separators_(separators), tape_(std::max(rowControls, 1)), buttons_(DefaultFunctionButtons()),
      rows_(static_cast<size_t>(std::max(rowControls, 1))), typedElement_(rows_.size(), -1) {
    engine_.Settings().separators = separators;
    engine_.Settings().variant = variant;
    if (variant == EngineVariant::Reduced) {
        engine_.Settings().decimals = 2;
        buttons_.clear();
    }
    lastTapeRow_ = RowControls() - 1;
}

std::optional<FocusRequest> TapeController::TakeFocusRequest() {
    std::optional<FocusRequest> request = focusRequest_;
    focusRequest_.reset();
    return request;
}

QString PasteLimitNotice(int taken, int lines) {
    const QString most = QLocale(QLocale::English).toString(taken);
    return lines == 1 ? QStringLiteral("A paste takes at most %1 lines: 1 line was not pasted.").arg(most)
                      : QStringLiteral("A paste takes at most %1 lines: %2 lines were not pasted.").arg(most).arg(lines);
}

QString UnreadFigureNotice(const QString& typed, NumberSeparators separators) {
    return QStringLiteral("%1 is not a number: \"%2\" groups thousands in threes, \"%3\" starts the decimals.")
        .arg(typed, separators.group, separators.decimal);
}

std::optional<QString> TapeController::TakeRefusal() {
    std::optional<QString> refusal = refusal_;
    refusal_.reset();
    return refusal;
}

bool TapeController::ElementShown(int row) const {
    return row >= 0 && row <= lastTapeRow_ && scrollValue_ + row < tape_.Length();
}

void TapeController::SetElement(int element, const TapeValue& value) {
    if (element >= 0 && element < tape_.Length()) tape_.SetValue(element, value);
}

void TapeController::MailCalc(const JobProgress& progress) {
    ++totalRuns_;
    const TotalBox box = engine_.MailCalc(tape_, buttons_, totalText_, progress);
    totalText_ = box.text;
    if (box.ink != TotalBox::Ink::Keep) totalInk_ = box.ink;
}

void TapeController::SetVisibleRows(int lastTapeRow) {
    // A wheel turn may have left the caret's element out of its row: the caret stays with it.
    const bool inItsRow = CaretIn(curTapeRow_);
    const int element = std::clamp(caretElement_, 0, std::max(tape_.Length() - 1, 0));
    lastTapeRow_ = std::clamp(lastTapeRow, 0, RowControls() - 1);
    // Every shown row needs an element, whatever an opened calculation left.
    if (tape_.Length() < lastTapeRow_ + 1) tape_.Resize(lastTapeRow_ + 1, u'+');
    scrollMax_ = std::max(tape_.Length() - 1 - lastTapeRow_, 0);
    // The full tape goes back to its first row and the reduced one stays, unless that would
    // hide the element being typed: it stays in view and keeps the focus, so that typing goes
    // on in the same element.
    // What is typed there shows as typed, not reformatted.
    const QString typed = RowAt(curTapeRow_).text;
    const bool typedInto = RowTypedInto(curTapeRow_);
    const int caret = caretPos_, selectionStart = selectionStart_, selectionLength = selectionLength_;
    int scroll = Reduced() ? scrollValue_ : 0;
    scroll = std::clamp(scroll, element - lastTapeRow_, element);
    SetScroll(scroll);
    const int row = std::clamp(element - scrollValue_, 0, lastTapeRow_);
    if (inItsRow && element - scrollValue_ == row) {
        RowAt(row).text = typed;
        if (typedInto) NoteRowTyped(row);
        InkFromText(row);
        caretPos_ = caret;
        selectionStart_ = selectionStart;
        selectionLength_ = selectionLength;
    }
    if (row != curTapeRow_ || !inItsRow) MoveFocus(row, caretPos_);
}

void TapeController::SetDecimals(int decimals) {
    RedrawKeepingCaret([&] { engine_.Settings().decimals = decimals; });
    KeepPlaceShown();
}

// The row box shows the text afresh with its caret at its end: the place's caret and selection
// go back into it, among the same figures.
void TapeController::KeepPlaceShown() {
    if (!totalFocused_ && CaretShown()) FocusKeepingSelection(caretElement_ - scrollValue_);
}

// A row shown afresh keeps the caret at its end or after the same figures: its old character
// index would put the next figure typed into the middle of the number.
// A selection stays over the same figures too.
void TapeController::RedrawKeepingCaret(const std::function<void()>& change) {
    const bool hasCaret = caretElement_ >= 0 && caretElement_ < tape_.Length();
    const QString before = !hasCaret    ? QString()
                           : CaretShown() ? RowAt(caretElement_ - scrollValue_).text
                                          : DrawnText(caretElement_);
    change();
    DrawRows();
    if (!hasCaret || caretElement_ >= tape_.Length()) return;
    const QString after = DrawnText(caretElement_);
    caretPos_ = CaretAfterSameFigures(before, after, caretPos_);
    if (selectionLength_ > 0) {
        const int end = CaretAfterSameFigures(before, after, selectionStart_ + selectionLength_);
        selectionStart_ = CaretAfterSameFigures(before, after, selectionStart_);
        selectionLength_ = std::max(end - selectionStart_, 0);
    }
}

void TapeController::SetTotalMode(TotalMode mode, const JobProgress& progress) {
    engine_.Settings().totalMode = mode;
    MailCalc(progress);
}

// A key or command that scrolls takes the caret along in its row, onto the element it brings.
void TapeController::SetScroll(int value) {
    ShowFrom(value);
    caretElement_ = CurrentElement();
}

// A row typed into shows its element afresh, with the decimals chosen: the caret stays among the
// same figures.
void TapeController::ShowFrom(int value) {
    RedrawKeepingCaret([&] { scrollValue_ = std::clamp(value, 0, std::max(scrollMax_, 0)); });
}

// The bar and the wheel move the view, not the caret: it stays with its element, and so do the
// focus and its shading, rather than stay with the row that now shows another element. While
// the total box has the focus, the keys are not the tape's and stay there.
void TapeController::ScrollChanged(int value) {
    ShowFrom(value);
    if (totalFocused_) return;
    if (CaretShown()) {
        FocusKeepingSelection(caretElement_ - scrollValue_);
        return;
    }
    for (TapeRowView& r : rows_) r.back = TapeRowView::Back::White;
    focusRequest_.reset();
}

bool TapeController::CaretShown() const {
    return caretElement_ >= scrollValue_ && caretElement_ <= scrollValue_ + lastTapeRow_ && caretElement_ < tape_.Length();
}

bool TapeController::BringCaretBack() {
    const int element = caretElement_;
    if (CaretIn(curTapeRow_)) return true;
    if (element < 0 || element >= tape_.Length()) {
        refusal_ = QString();
        return false;
    }
    if (element < scrollValue_) ShowFrom(element);
    else if (element > scrollValue_ + lastTapeRow_) ShowFrom(element - lastTapeRow_);
    const int row = element - scrollValue_;
    caretPos_ = std::clamp(caretPos_, 0, static_cast<int>(Row(row).text.size()));
    FocusKeepingSelection(row);
    return true;
}

void TapeController::FocusCaretRow() {
    if (BringCaretBack()) FocusKeepingSelection(curTapeRow_);
}

void TapeController::FocusKeepingSelection(int row) {
    const int size = static_cast<int>(Row(row).text.size());
    const int start = std::clamp(selectionStart_, 0, size);
    const int length = selectionLength_ > 0 ? std::clamp(selectionLength_, 0, size - start) : 0;
    MoveFocus(row, std::clamp(caretPos_, 0, size));
    if (length == 0) return;
    selectionStart_ = start;
    selectionLength_ = length;
    focusRequest_->selectionStart = start;
    focusRequest_->selectionLength = length;
}

void TapeController::DrawRows() {
    for (int i = 0; i <= lastTapeRow_; ++i) {
        NoteRowShowsElement(i);
        TapeRowView& row = RowAt(i);
        const int e = scrollValue_ + i;
        if (e >= tape_.Length()) {
            row.text.clear();
            row.op = u'+';
        } else {
            row.text = DrawnText(e);
            row.op = tape_.Op(e);
        }
        InkFromText(i);
    }
}

void TapeController::MoveFocus(int row, int caret) {
    focusRequest_ = FocusRequest{row, caret};
    RowFocused(row, caret >= 0 ? caret : caretPos_);
}

void TapeController::RowFocused(int row, int caret) {
    // The focus coming back to the row the tape already gave it to (after M+ brought the
    // caret's element back into view) leaves the row's memory look as the key made it.
    const bool keepsMemoryLook =
        !totalFocused_ && row == curTapeRow_ && CaretIn(row) && RowAt(row).back == TapeRowView::Back::Memory;
    totalFocused_ = false;
    if (!keepsMemoryLook) {
        for (TapeRowView& r : rows_) r.back = TapeRowView::Back::White;
        RowAt(row).back = TapeRowView::Back::Focused;
    }
    curTapeRow_ = row;
    caretElement_ = CurrentElement();
    caretPos_ = caret;
    selectionLength_ = 0;
}

// A box that a scroll gave another element says nothing of the caret's element.
void TapeController::RowCaretMoved(int row, int caret) {
    if (row == curTapeRow_ && CaretIn(row)) caretPos_ = caret;
}

void TapeController::RowSelectionChanged(int row, int start, int length) {
    if (row != curTapeRow_ || !CaretIn(row)) return;
    selectionStart_ = start;
    selectionLength_ = std::max(length, 0);
}

void TapeController::InkFromText(int row) {
    const QString& text = RowAt(row).text;
    RowAt(row).negativeInk = Reduced() ? text.contains(u'(') : text.startsWith(u'-');
}

void TapeController::RowEditing(int row, RowEdit edit) {
    if (!Reduced() || row != curTapeRow_ || selectionLength_ > 0) return;
    caretPos_ = CaretInsideParentheses(RowAt(row).text, caretPos_, edit);
}

bool TapeController::RowKeyPress(int row, QChar c) {
    if (c == BackSpace) {
        RowEditing(row, RowEdit::DeletesBackward);
        return true;
    }
    bool take = false;
    if (c.isDigit() && c.unicode() < 128) {
        take = true;
    } else if (c == separators_.decimal) {
        take = Reduced() || !RowAt(row).text.contains(separators_.decimal);
        if (!take) refusal_ = QString();
    } else if (separators_.Groups(c) || c == u'.' || c == u',') {
        // Kept even where the locale writes no figure with it: dropped, it would join the
        // figures around it into another number ("12.50" into 1250).
        take = true;
    } else if (c == CtrlC || c == CtrlV) {
        take = true;
    } else if (c == Enter) {
        RefuseUnreadFigure(row);
        if (row < lastTapeRow_) {
            MoveFocus(row + 1);
        } else if (scrollValue_ < scrollMax_) {
            SetScroll(scrollValue_ + 1);
        } else {
            const QChar op = RowAt(row).op;
            if (GrowTape()) {
                tape_.SetOp(scrollMax_ + lastTapeRow_, op);
                SetScroll(scrollMax_);
            }
        }
    } else if (const QChar op = OperatorOfCharacter(c); !op.isNull()) {
        OperatorKey(row, op);
    } else if (c.isPrint()) {
        // "20%" typed would leave a row of 20 that the total takes whole; the keypad's % key
        // makes the percent entry.
        refusal_ = c == u'%' && !Reduced() ? PercentTypedNotice : QString();
    }
    if (take && c != CtrlC) RowEditing(row, RowEdit::Types);
    InkFromText(row);
    return take;
}

// The element takes the row's text at once, so that it holds what the row shows whenever the
// user leaves the row or acts, whatever the order the keys are let go in.
void TapeController::RowTextEdited(int row, const QString& edited, int caret) {
    const QString text = RegroupedAfterFigures(RowAt(row).text, edited, caret, separators_);
    if (text != edited) focusRequest_ = FocusRequest{row, caret};
    if (const std::optional<QString> refusal = RowEditRefusal(row, text)) {
        RefuseRowText(row, text, caret, *refusal);
        return;
    }
    RowAt(row).text = text;
    NoteRowTyped(row);
    if (row == curTapeRow_) {
        caretPos_ = caret;
        selectionLength_ = 0;
    }
    StoreRowText(row);
    MailCalc();
}

std::optional<QString> TapeController::RowEditRefusal(int row, const QString& text) const {
    // The user is told why the row did not take it, as Paste Numbers tells of the lines it
    // leaves out for the same reason.
    if (RowNumberBeyondRange(text, separators_)) return NumberBeyondTapeNotice;
    // The reduced tape's parentheses are the figure's sign, shown by the tape: an edit that
    // leaves one out of place would show a text the element does not hold. It keeps its value.
    if (Reduced() && ParenthesisOutOfPlace(text, separators_)) return QString();
    if (DecimalSeparatorOutOfPlace(Row(row).text, text)) return QString();
    if (!RowCanHold(row, text)) return RowTextRefusedNotice;
    return std::nullopt;
}

// A second decimal separator in a number's row ("10.00."), or one put into a row that read as a
// number and no longer does ("1,2.34" from "1,234"): the row would show figures its element does
// not hold. A separator before any figure is the start of one; figures grouped out of place
// before it are the user's to mend, and told when the row is left.
bool TapeController::DecimalSeparatorOutOfPlace(const QString& before, const QString& after) const {
    const qsizetype separators = after.count(separators_.decimal);
    if (separators == 0 || NoFigureYet(after)) return false;
    if (!Reduced() && (after.contains(u'(') || after.contains(u'%'))) return false;  // an entry's argument
    if (separators > 1) return true;
    if (before.contains(separators_.decimal)) return false;
    const auto reads = [this](const QString& t) {
        return (Reduced() ? ReducedRowNumber(t, separators_) : RowNumber(t, separators_)).has_value();
    };
    return !reads(after) && (reads(before) || NoFigureYet(before));
}

// What a row's own editing may leave in it: a text its element takes as the row shows it.
// Never a line break, which would split the row in two in the file. The reduced tape keeps
// no file and reads every row as a number, keeping the last one that read.
bool TapeController::RowCanHold(int row, const QString& text) const {
    if (text.contains(u'\n') || text.contains(u'\r')) return false;
    return Reduced() || RowValueOf(scrollValue_ + row, text).has_value();
}

// What a row's text puts into its element. Over an entry: an entry or a number, as a text that
// is neither would be saved as a line that never reads back. Over a number: the text's number,
// nothing yet (0) while no figure is typed, or the entry a pasted text writes. None for a text
// the tape cannot hold as the row shows it.
std::optional<TapeValue> TapeController::RowValueOf(int element, const QString& text) const {
    if (HoldsEntry(element)) return EntryValueOf(text);
    if (text.isEmpty() || NoFigureYet(text)) return TapeValue::Of(Decimal());
    if (const auto number = RowNumber(text, separators_)) return TapeValue::Of(*number);
    if (FigureUnread(text)) return TapeValue::Of(Decimal());
    return EntryValueOf(text);
}

// Figures and separators that are no number by the locale's rules, or not yet ("12.5" on the
// way to "12.500"): the row stands for nothing, never for the figures before a separator.
bool TapeController::FigureUnread(const QString& text) const {
    const QStringView rest = text.startsWith(u'-') ? QStringView(text).mid(1) : QStringView(text);
    return !RowNumber(text, separators_) && std::any_of(rest.begin(), rest.end(), [](QChar c) { return c.isDigit(); }) &&
           std::all_of(rest.begin(), rest.end(), [this](QChar c) {
               return (c.isDigit() && c.unicode() < 128) || c == u'.' || c == u',' || c == separators_.decimal ||
                      separators_.Groups(c);
           });
}

// A row left with figures that read as no number is refused: told, with the text as typed, and
// the row shows what its element holds.
void TapeController::RefuseUnreadFigure(int row) {
    if (!ElementShown(row) || !FigureUnread(RowAt(row).text)) return;
    refusal_ = UnreadFigureNotice(RowAt(row).text, separators_);
    RowAt(row).text = RowTextOf(tape_.Value(scrollValue_ + row), Decimals(), separators_);
    NoteRowShowsElement(row);
    InkFromText(row);
}

// A sign or separators typed before any figure, or left when the figures were deleted: the
// row stands for nothing yet, as an empty one does.
bool TapeController::NoFigureYet(const QString& text) const {
    const QStringView rest = text.startsWith(u'-') ? QStringView(text).mid(1) : QStringView(text);
    return std::all_of(rest.begin(), rest.end(), [this](QChar c) { return c == separators_.decimal || separators_.Groups(c); });
}

void TapeController::RefuseRowText(int row, const QString& text, int caret, const QString& notice) {
    const int before = static_cast<int>(RowAt(row).text.size());
    const int back = caret - (static_cast<int>(text.size()) - before);
    focusRequest_ = FocusRequest{row, std::clamp(back, 0, before)};
    // What the refused edit would have replaced stays selected.
    if (row == curTapeRow_ && selectionLength_ > 0) FocusKeepingSelection(row);
    refusal_ = notice;
}

bool TapeController::HoldsEntry(int element) const {
    if (Reduced() || element < 0 || element >= tape_.Length()) return false;
    const TapeValue& value = tape_.Value(element);
    return value.IsText() && (value.TextValue().contains(u'(') || value.TextValue().contains(u'%'));
}

std::optional<TapeValue> TapeController::EntryValueOf(const QString& text) const {
    const TapeValue entry = TapeValue::Text(text);
    if (CalculationFile::Holds(entry, separators_)) return entry;
    if (const auto number = RowNumber(text, separators_)) return TapeValue::Of(*number);
    return std::nullopt;
}

bool TapeController::GrowTape() {
    const int newMax = scrollMax_ + 1;
    const int length = std::max(newMax + lastTapeRow_ + 1, RowControls());
    if (length > MaxTapeLength) {
        refusal_ = TapeFullNotice;
        return false;
    }
    scrollMax_ = newMax;
    tape_.Resize(length, QChar());
    return true;
}

// The operator belongs to the element after the row: it is set there, and the focus or the
// view moves on to it, growing the tape at its end.
void TapeController::OperatorKey(int row, QChar op) {
    if (!Reduced()) FmNo();
    if (row < lastTapeRow_) {
        RowAt(row + 1).op = op;
        tape_.SetOp(scrollValue_ + row + 1, op);
        MoveFocus(row + 1);
    } else if (scrollValue_ < scrollMax_) {
        tape_.SetOp(scrollValue_ + row + 1, op);
        SetScroll(scrollValue_ + 1);
    } else if (GrowTape()) {
        tape_.SetOp(scrollMax_ + lastTapeRow_, op);
        SetScroll(scrollMax_);
    }
}

void TapeController::FmNo() {
    RefuseUnreadFigure(curTapeRow_);
    if (!ElementShown(curTapeRow_)) return;
    TapeRowView& row = RowAt(curTapeRow_);
    if (row.text.isEmpty()) return;
    row.text = ReformattedRowText(tape_.Value(CurrentElement()), Decimals(), separators_);
    NoteRowShowsElement(curTapeRow_);
    InkFromText(curTapeRow_);
}

void TapeController::RowKeyUp(int row, int caret) {
    if (row == curTapeRow_) caretPos_ = caret;
    StoreRowText(row);
    MailCalc();
}

QString TapeController::DrawnText(int element) const {
    const TapeValue& value = tape_.Value(element);
    return Reduced() ? ReducedRowTextOf(value, Decimals(), separators_) : RowTextOf(value, Decimals(), separators_);
}

bool TapeController::RowTypedInto(int row) const {
    return ElementShown(row) && typedElement_.at(static_cast<size_t>(row)) == scrollValue_ + row;
}

void TapeController::NoteRowTyped(int row) { typedElement_.at(static_cast<size_t>(row)) = scrollValue_ + row; }

void TapeController::NoteRowShowsElement(int row) { typedElement_.at(static_cast<size_t>(row)) = -1; }

QString TapeController::FigureText(int row) const {
    const QString& text = Row(row).text;
    if (RowTypedInto(row) || text.isEmpty() || !ElementShown(row)) return text;
    return tape_.Value(scrollValue_ + row).Text(separators_.decimal);
}

void TapeController::StoreRowText(int row) {
    if (!RowTypedInto(row)) return;
    const int e = scrollValue_ + row;
    const QString& text = RowAt(row).text;
    if (Reduced()) {
        if (text.isEmpty()) tape_.SetValue(e, TapeValue::Of(Decimal()));
        else StoreNumberOf(e, text);
        InkFromText(row);
        return;
    }
    // A text the tape cannot hold leaves the element as it was.
    if (const std::optional<TapeValue> value = RowValueOf(e, text)) tape_.SetValue(e, *value);
    RowAt(row).negativeInk = tape_.Value(e).Text(separators_.decimal).startsWith(u'-');
}

void TapeController::StoreNumberOf(int element, const QString& text) {
    const auto number = Reduced() ? ReducedRowNumber(text, separators_) : RowNumber(text, separators_);
    // A lone separator or sign stands for nothing yet, as a blank row does: the element is no
    // longer the number the row showed before.
    if (number) SetElement(element, TapeValue::Of(*number));
    else if (FigureUnread(text) || NoFigureYet(text)) SetElement(element, TapeValue::Of(Decimal()));
}

bool TapeController::RowKeyDown(int row, int keyCode) {
    if (keyCode == KeyUpCode) {
        if (row > 0) MoveFocus(row - 1);
        else if (scrollValue_ > 0) SetScroll(scrollValue_ - 1);
        return true;
    }
    if (keyCode == KeyDownCode) {
        if (row < lastTapeRow_) MoveFocus(row + 1);
        else if (scrollValue_ < scrollMax_) SetScroll(scrollValue_ + 1);
        return true;
    }
    return false;
}

void TapeController::OpClicked(int row) {
    RedrawKeepingCaret([] {});
    KeepPlaceShown();
    if (!ElementShown(row)) return;
    const int e = scrollValue_ + row;
    const QChar op = NextOperator(tape_.Op(e), e == 0, Reduced());
    tape_.SetOp(e, op);
    RowAt(row).op = op;
    MailCalc();
}

void TapeController::TotalGotFocus() { totalFocused_ = true; }
