// The keypad, the memory keys and the tape commands of the Options menu.
#include "calculator/engine/CalculationFile.h"
#include "calculator/ui/RowDisplay.h"
#include "calculator/ui/TapeController.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

constexpr int RowTextLimit = 40;
const QString LineEnd = QStringLiteral("\r\n");
const QString JournalEndMarker = QStringLiteral("QX");
const QRegularExpression PastedLineEnd(QStringLiteral("\r\n|\n|\r"));

// The leading number of a field as a double, when the tape holds its exact value: the range
// is checked on the figures as written, before a double rounds them to fifteen.
std::optional<double> LeadingNumberOnTape(const QString& field) {
    try {
        Decimal::FromDigits(LeadingNumberDigits(field));
    } catch (const ArithmeticOverflow&) {
        return std::nullopt;
    }
    const double value = LeadingNumberValue(field);
    if (!TapeCanHold(value)) return std::nullopt;
    return value;
}

QString FieldOf(const QStringList& fields, int number) {
    return number <= fields.size() ? fields[number - 1] : QString();
}

}  // namespace

void TapeController::Keypad(KeypadKey key) {
    const int k = static_cast<int>(key);
    if (key != KeypadKey::ClearAll && !BringCaretBack()) return;
    if (k >= 0 && k <= 10) {
        DigitKey(key);
        return;
    }
    switch (key) {
    case KeypadKey::ClearAll: ClearAll(); break;
    case KeypadKey::Plus: KeypadOperator(u'+'); break;
    case KeypadKey::Minus: KeypadOperator(u'-'); break;
    case KeypadKey::Times: KeypadOperator(u'x'); break;
    case KeypadKey::Divide: KeypadOperator(u'/'); break;
    case KeypadKey::Power: KeypadOperator(u'^'); break;
    case KeypadKey::Clear: ClearKey(); break;
    case KeypadKey::Delete: BackSpaceKey(); return;  // ends the key's work itself
    case KeypadKey::Sign: SignKey(); break;
    case KeypadKey::Percent: PercentKey(); break;
    default: return;
    }
    FinalStore();
}

// As the keyboard's operator keys, but the focus comes back from the key to the row, and the
// total follows at once rather than at a key's release.
void TapeController::KeypadOperator(QChar op) {
    OperatorKey(curTapeRow_, op);
    MoveFocus(curTapeRow_, static_cast<int>(RowAt(curTapeRow_).text.size()));
    FinalStore();
    MailCalc();
}

void TapeController::FinalStore() {
    if (RowTypedInto(curTapeRow_)) StoreNumberOf(CurrentElement(), RowAt(curTapeRow_).text);
}

void TapeController::DigitKey(KeypadKey key) {
    QString& text = RowAt(curTapeRow_).text;
    const bool separatorKey = key == KeypadKey::Separator;
    if (separatorKey && !Reduced() && text.contains(separators_.decimal)) {
        FocusKeepingSelection(curTapeRow_);
        return;
    }
    auto [start, selected] = RowSelection(text.size());
    if (Reduced() && selected == 0) start = CaretInsideParentheses(text, start, RowEdit::Types);
    QString typed = text;
    typed.replace(start, selected, separatorKey ? separators_.decimal : QChar(u'0' + static_cast<int>(key)));
    int caret = start + 1;
    typed = RegroupedAfterFigures(text, typed, caret, separators_);
    // Like a row's length limit, what refuses a figure typed into the row refuses the key, and
    // leaves the row, its caret and selection, and its element as they were: the row may only
    // show its element rounded, which is no figure typed.
    const std::optional<QString> refused =
        text.size() - selected >= RowTextLimit ? std::optional<QString>(QString()) : RowEditRefusal(curTapeRow_, typed);
    if (refused) {
        refusal_ = refused;
        FocusKeepingSelection(curTapeRow_);
        return;
    }
    text = typed;
    NoteRowTyped(curTapeRow_);
    caretPos_ = caret;
    selectionLength_ = 0;
    // A figure typed into an entry, an unnamed button's "(5)" included, stays in the entry.
    if (!Reduced() && (IsTextEntry(text) || HoldsEntry(CurrentElement()))) {
        if (const std::optional<TapeValue> value = EntryValueOf(text)) SetElement(CurrentElement(), *value);
    } else {
        StoreNumberOf(CurrentElement(), text);
    }
    InkFromText(curTapeRow_);
    MailCalc();
    MoveFocus(curTapeRow_, caretPos_);
    FinalStore();
}

// The current row's selection, or the bare caret, kept inside a text of `length` characters.
std::pair<int, int> TapeController::RowSelection(qsizetype length) const {
    const int size = static_cast<int>(length);
    if (selectionLength_ > 0 && selectionStart_ >= 0 && selectionStart_ < size)
        return {selectionStart_, std::min(selectionLength_, size - selectionStart_)};
    return {std::clamp(caretPos_, 0, size), 0};
}

void TapeController::PercentKey() {
    QString text = FigureText(curTapeRow_);
    if (text.contains(u'%')) text.remove(u'%');
    else text += u'%';
    const std::optional<TapeValue> value = EntryValueOf(text);
    if (!value) {
        refusal_ = RowTextRefusedNotice;
        MoveFocus(curTapeRow_, caretPos_);
        return;
    }
    RowAt(curTapeRow_).text = text;
    SetElement(CurrentElement(), *value);
    MoveFocus(curTapeRow_, static_cast<int>(text.size()));
    MailCalc();
}

// The sign goes where the tape keeps it: into the argument of a function entry (an unnamed
// button's "(5)" included), in front of a percent entry or a number. A text the tape would not
// hold as the row shows it is refused and nothing changes.
void TapeController::SignKey() {
    const bool drawn = !RowTypedInto(curTapeRow_);
    const QString text = FigureText(curTapeRow_);
    if (text.isEmpty()) {
        SetElement(CurrentElement(), TapeValue::Of(Decimal()));
        MoveFocus(curTapeRow_, 0);
        MailCalc();
        return;
    }
    const bool function = text.contains(u'(');
    QString turned = text;
    if (text.contains(u'-')) turned.remove(u'-');
    else if (function) turned.replace(u'(', QStringLiteral("(-"));
    else turned.prepend(u'-');
    std::optional<TapeValue> value;
    if (function || turned.contains(u'%')) value = EntryValueOf(turned);
    else if (const auto number = RowNumber(turned, separators_)) value = TapeValue::Of(*number);
    // A lone sign or separator, before or after the key, stands for nothing yet: 0, as on a
    // blank row.
    else if (NoFigureYet(turned)) value = TapeValue::Of(Decimal());
    if (!value) {
        refusal_ = RowTextRefusedNotice;
        MoveFocus(curTapeRow_, caretPos_);
        return;
    }
    SetElement(CurrentElement(), *value);
    RowAt(curTapeRow_).text = drawn ? DrawnText(CurrentElement()) : turned;
    // The caret waits before a function entry's closing bracket, else at the end.
    MoveFocus(curTapeRow_, std::max(0, static_cast<int>(RowAt(curTapeRow_).text.size()) - (function ? 1 : 0)));
    InkFromText(curTapeRow_);
    MailCalc();
}

void TapeController::ClearKey() {
    RowAt(curTapeRow_).text.clear();
    NoteRowShowsElement(curTapeRow_);
    InkFromText(curTapeRow_);
    SetElement(CurrentElement(), TapeValue::Of(Decimal()));
    MailCalc();
    MoveFocus(curTapeRow_);
}

void TapeController::BackSpaceKey() {
    QString text = RowAt(curTapeRow_).text;
    int p = 0;
    TapeValue value = TapeValue::Of(Decimal());
    if (Reduced() && text.startsWith(u'(') && text.endsWith(u')')) {
        // The reduced tape's parentheses are the number's sign, not an entry's: the figure goes
        // from inside them and the number stays negative.
        p = BackSpaceInParentheses(text, value);
    } else if (!text.contains(u'(') && !text.contains(u')')) {
        if (!text.isEmpty()) {
            p = caretPos_ > 0 ? std::min(caretPos_, static_cast<int>(text.size())) : 1;
            text.remove(p - 1, 1);
            text.remove(u'%');
            const bool nothingLeft = text.isEmpty() || text == QStringLiteral(".") || text == QStringLiteral("-") ||
                                     text == QString(separators_.decimal);
            if (!nothingLeft) {
                // A rest that is no number (a lone separator) keeps the element's earlier
                // value, unless that is an entry the row no longer shows.
                const auto number = RowNumber(text, separators_);
                value = number ? TapeValue::Of(*number) : HoldsEntry(CurrentElement()) ? value : tape_.Value(CurrentElement());
            }
        }
    } else {
        QString reduced;
        for (QChar c : text) {
            if ((c.isDigit() && c.unicode() < 128) || c == separators_.decimal) reduced += c;
        }
        // The argument of an entry may be longer than any number the tape holds: the key is
        // refused rather than leave the entry behind a row of digits that is no value.
        if (RowNumberBeyondRange(reduced, separators_)) {
            refusal_ = NumberBeyondTapeNotice;
            MoveFocus(curTapeRow_, caretPos_);
            return;
        }
        text = reduced;
        if (const auto number = RowNumber(text, separators_)) value = TapeValue::Of(*number);
        p = static_cast<int>(text.size());
    }
    SetElement(CurrentElement(), value);
    MailCalc();
    RowAt(curTapeRow_).text = text;
    NoteRowTyped(curTapeRow_);
    InkFromText(curTapeRow_);
    MoveFocus(curTapeRow_, std::min(p, static_cast<int>(text.size())));
}

int TapeController::BackSpaceInParentheses(QString& text, TapeValue& value) const {
    const QString before = text;
    if (before.size() <= 3) {
        text.clear();
        return 0;
    }
    // At the row's start the key takes the first figure, as it does in a row without them.
    const int p = std::max(CaretInsideParentheses(before, caretPos_, RowEdit::DeletesBackward), 2);
    int caret = p - 1;
    text = RegroupedAfterFigures(before, QString(before).remove(p - 1, 1), caret, separators_);
    if (const auto number = ReducedRowNumber(text, separators_)) value = TapeValue::Of(*number);
    return caret;
}

void TapeController::Pi() {
    if (!BringCaretBack()) return;
    const double pi = 4.0 * std::atan(1.0);
    SetElement(CurrentElement(), TapeValue::Of(pi));
    RowAt(curTapeRow_).text = TapeValue::Of(pi).Text(separators_.decimal);
    NoteRowShowsElement(curTapeRow_);
    InkFromText(curTapeRow_);
    MoveFocus(curTapeRow_, static_cast<int>(RowAt(curTapeRow_).text.size()));
    MailCalc();
}

std::optional<TapeValue> TapeController::TotalAsNumber() const {
    if (const auto number = RowNumber(totalText_, separators_)) return TapeValue::Of(*number);
    return std::nullopt;
}

void TapeController::ShowMemory(bool plain) {
    memoryCaption_ = plain || Decimals() == VariableDecimals
                         ? memoryValue_.Text(separators_.decimal)
                         : FormattedNumberOrText(memoryValue_, Decimals(), separators_);
}

void TapeController::MemoryPlus() {
    if (totalFocused_) {
        totalMemoryBack_ = true;
        if (totalText_.contains(u'(')) {
            memoryValue_ = TapeValue::Text(totalText_);
        } else if (totalText_.isEmpty()) {
            memoryValue_ = TapeValue::Of(Decimal());
        } else if (const auto number = TotalAsNumber()) {
            memoryValue_ = *number;
        } else {
            return;  // no number on the total box: the memory keeps what it holds
        }
    } else {
        // The caret's element, not whatever its row shows after a scroll: MR writes there too.
        if (!BringCaretBack() || !ElementShown(curTapeRow_)) return;
        memoryValue_ = tape_.Value(CurrentElement());
        RowAt(curTapeRow_).back = TapeRowView::Back::Memory;
    }
    ShowMemory(false);
}

void TapeController::MemoryRecall() {
    if (!CalculationFile::Holds(memoryValue_, separators_)) {
        refusal_ = RowTextRefusedNotice;
        return;
    }
    if (!BringCaretBack()) return;
    SetElement(CurrentElement(), memoryValue_);
    RowAt(curTapeRow_).text = FormattedNumberOrText(memoryValue_, Decimals(), separators_);
    NoteRowShowsElement(curTapeRow_);
    InkFromText(curTapeRow_);
    MailCalc();
}

void TapeController::MemoryEquals() {
    const auto number = TotalAsNumber();
    if (!number) return;
    memoryValue_ = *number;
    ShowMemory(true);
}

void TapeController::MemoryKeyLostFocus() { totalMemoryBack_ = false; }

void TapeController::ClearAll() {
    scrollMax_ = 0;
    SetScroll(0);
    Tape cleared;
    // The reduced tape is cut back to its rows; the full one keeps its length.
    cleared.Resize(Reduced() ? RowControls() : std::max(tape_.Length(), RowControls()), QChar());
    for (int i = 0; i < RowControls(); ++i) {
        cleared.SetValue(i, TapeValue::Of(Decimal()));
        cleared.SetOp(i, u'+');
        RowAt(i).op = u'+';
        RowAt(i).text.clear();
        RowAt(i).negativeInk = false;
    }
    tape_ = std::move(cleared);
    totalText_.clear();
    if (windowVisible_) MoveFocus(0);
}

QString TapeController::CopyNumbers() const {
    QStringList lines;
    lines.reserve(tape_.Length());
    for (const TapeValue& value : tape_.Values()) lines.append(value.Text(separators_.decimal));
    return lines.join(LineEnd);
}

void TapeController::PasteNumbers(const QString& clipboardText, const JobProgress& progress) {
    ClearAll();
    // Lines end as the program that copied them ends them: CR LF, LF or CR.
    QStringList lines;
    if (!clipboardText.isEmpty()) lines = clipboardText.split(PastedLineEnd);
    const bool journal = !lines.isEmpty() && lines.last() == JournalEndMarker;
    if (journal) lines.removeLast();
    enum class Stop { None, TapeFull, PasteLimit } stop = Stop::None;
    int element = 0;
    int skipped = 0;
    // Of the lines left out once the paste stopped, those that would have made a figure: blank
    // lines between numbers, or a line end after the last, leave nothing out.
    int cut = 0;
    size_t read = 0;
    for (const QString& line : lines) {
        ++read;
        if (progress) progress(read, static_cast<size_t>(lines.size()));
        const bool blank = line.trimmed().isEmpty();
        if (stop != Stop::None) {
            if (!blank && ReadPastedLine(line, journal)) ++cut;
            continue;
        }
        const std::optional<PastedLine> pasted = ReadPastedLine(line, journal);
        if (!pasted) {
            ++skipped;
            continue;
        }
        if (element > lastTapeRow_ && !GrowTape()) {
            stop = Stop::TapeFull;
            if (!blank) ++cut;
            continue;
        }
        tape_.SetOp(element, pasted->op);
        if (pasted->value) tape_.SetValue(element, *pasted->value);
        ++element;
        if (!journal && scrollMax_ > PasteScrollLimit) stop = Stop::PasteLimit;
    }
    if (skipped > 0) TellAfterPaste(PasteSkippedNotice(skipped));
    if (cut > 0) TellAfterPaste(stop == Stop::TapeFull ? PasteCutNotice(cut) : PasteLimitNotice(element, cut));
    SetScroll(0);
    MailCalc();
}

void TapeController::TellAfterPaste(const QString& notice) {
    const QString earlier = refusal_.value_or(QString());
    refusal_ = earlier.isEmpty() ? notice : earlier + u'\n' + notice;
}

// Journal lines give "+" for debits and "-" for credits (an empty first field) and their
// amount, which the journal window writes with a point whatever the locale. A number the
// tape cannot hold gives nothing: the line is skipped.
std::optional<TapeController::PastedLine> TapeController::ReadPastedLine(const QString& line, bool journal) const {
    const QStringList fields = line.split(u'\t');
    PastedLine pasted;
    if (journal) {
        pasted.op = fields.first().isEmpty() ? u'-' : u'+';
        if (fields.size() < 4) return pasted;
        const std::optional<double> amount = LeadingNumberOnTape(FieldOf(fields, 4));
        if (!amount) return std::nullopt;
        pasted.value = TapeValue::Of(*amount);
        return pasted;
    }
    const QString first = FieldOf(fields, 1);
    // A number beyond the range, or with more figures than the tape keeps, is no number of
    // the tape; its leading figures before the first separator are not one either.
    if (RowNumberBeyondRange(first, separators_)) return std::nullopt;
    if (const auto number = RowNumber(first, separators_)) {
        pasted.value = TapeValue::Of(*number);
        return pasted;
    }
    const std::optional<double> leading = LeadingNumberOnTape(first);
    if (!leading) return std::nullopt;
    pasted.value = TapeValue::Of(*leading);
    return pasted;
}

void TapeController::SortNumbers(const JobProgress& progress) {
    RedrawKeepingCaret([&] { tape_.SortNumbers(separators_, progress); });
    MailCalc();
}

void TapeController::Stific_Click(int k) {
    if (k < 0 || k >= static_cast<int>(buttons_.size()) || !BringCaretBack()) return;
    if (!ElementShown(curTapeRow_)) return;
    QString argument = FigureText(curTapeRow_);
    if (argument.contains(u'(') || argument.contains(u')')) {
        // An entry already there gives up everything but its digits and decimal separator.
        QString digits;
        for (QChar c : argument)
            if ((c.isDigit() && c.unicode() < 128) || c == separators_.decimal) digits += c;
        argument = digits;
    }
    const QString entry = buttons_[static_cast<size_t>(k)].caption + u'(' + argument + u')';
    // A button named with a line break would give an entry that splits its row in the file.
    if (!CalculationFile::Holds(TapeValue::Text(entry), separators_)) {
        refusal_ = RowTextRefusedNotice;
        return;
    }
    SetElement(CurrentElement(), TapeValue::Text(entry));
    RowAt(curTapeRow_).text = entry;
    NoteRowShowsElement(curTapeRow_);
    InkFromText(curTapeRow_);
    // The caret waits inside the brackets for the argument to be typed.
    MoveFocus(curTapeRow_, static_cast<int>(entry.size()) - 1);
    MailCalc();
}

void TapeController::ReplaceTape(Tape tape) {
    const int covered = std::max(RowControls(), scrollValue_ + lastTapeRow_ + 1);
    const int length = tape.Length();
    if (length < covered) {
        tape.Resize(covered, u'+');
        for (int i = length; i < covered; ++i) tape.SetValue(i, TapeValue::Of(Decimal()));
    }
    tape_ = std::move(tape);
    scrollMax_ = std::max(tape_.Length() - 1 - lastTapeRow_, 0);
    SetScroll(scrollValue_);
    MailCalc();
}
