#include "csveditor/ui/SlicedLineEdit.h"

#include "platform/TypingKey.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <algorithm>

namespace {
bool RedoKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers held = event.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    return event.matches(QKeySequence::Redo) || (held == Qt::ControlModifier && event.key() == Qt::Key_Y) ||
           (held == (Qt::ControlModifier | Qt::ShiftModifier) && event.key() == Qt::Key_Z);
}
}  // namespace

SlicedLineEdit::SlicedLineEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textEdited, this, [this] {
        emit AboutToEdit();
        lastChange_ = slice_.Update(text(), cursorPosition());
        history_.Record(lastChange_);
        emit WholeEdited();
    });
    connect(this, &QLineEdit::selectionChanged, this, [this] {
        if (!refilling_ && !hasSelectedText()) hiddenAnchor_ = -1;
    });
    // The box leaves out what would take it past its limit; the user hears of it.
    connect(this, &QLineEdit::inputRejected, this, [this] { emit Refused(false); });
}

void SlicedLineEdit::Open(const QString& text, qsizetype typedLimit) {
    history_.Clear();
    lastChange_ = {};
    Show(slice_.Start(text, text.size(), typedLimit));
}

void SlicedLineEdit::Show(const QString& shown) {
    refilling_ = true;
    // The limit is set before the text, which the box would otherwise cut to it.
    setMaxLength(slice_.BoxLimit());
    setText(shown);
    hiddenAnchor_ = -1;
    refilling_ = false;
}

std::optional<SlicedLineEdit::Selection> SlicedLineEdit::WholeSelection() const {
    if (!hasSelectedText()) return std::nullopt;
    const int cursor = cursorPosition();
    const qsizetype size = Whole().size();
    // All the box shows is selected, with more beyond it and no start kept: Select All, from
    // the menu or a caller, selects the whole text.
    if (hiddenAnchor_ < 0 && HasHidden() && selectionStart() == 0 && selectionEnd() == text().size())
        return cursor == 0 ? Selection{size, 0} : Selection{0, size};
    const int boxAnchor = cursor == selectionStart() ? selectionEnd() : selectionStart();
    qsizetype anchor = slice_.Begin() + boxAnchor;
    // The box holds a selection from beyond its slice up to the slice's edge.
    if (hiddenAnchor_ >= 0 && ((boxAnchor == 0 && hiddenAnchor_ < slice_.Begin()) ||
                               (boxAnchor == text().size() && hiddenAnchor_ > slice_.End())))
        anchor = hiddenAnchor_;
    return Selection{anchor, slice_.Begin() + cursor};
}

SlicedLineEdit::Selection SlicedLineEdit::WholeCaret() const {
    if (const std::optional<Selection> selection = WholeSelection()) return *selection;
    const qsizetype caret = slice_.Begin() + cursorPosition();
    return {caret, caret};
}

void SlicedLineEdit::PlaceWholeCaret(const Selection& at) {
    const qsizetype size = Whole().size();
    ShowAround(std::clamp(at.caret, qsizetype{0}, size), std::clamp(at.anchor, qsizetype{0}, size));
}

void SlicedLineEdit::ShowAround(qsizetype caret, qsizetype anchor) {
    Show(slice_.Move(caret));
    const qsizetype begin = slice_.Begin();
    const int boxCaret = static_cast<int>(caret - begin);
    if (anchor == caret) {
        setCursorPosition(boxCaret);
        return;
    }
    refilling_ = true;
    const int boxAnchor = static_cast<int>(std::clamp(anchor - begin, qsizetype{0}, qsizetype{text().size()}));
    setSelection(boxAnchor, boxCaret - boxAnchor);
    // Kept at the edges too, so that a selection from the slice's start is not taken for all.
    if (anchor <= begin || anchor >= slice_.End()) hiddenAnchor_ = anchor;
    refilling_ = false;
}

void SlicedLineEdit::RevealFor(const QKeyEvent& event) {
    const qsizetype size = Whole().size();
    const qsizetype caret = slice_.Begin() + cursorPosition();
    const std::optional<Selection> selection = WholeSelection();
    const bool mark = event.modifiers() & Qt::ShiftModifier;
    // Shift keeps the selection's start where it is, wherever the caret goes.
    const qsizetype anchor = mark && selection ? selection->anchor : caret;
    // Shift with Home or End, Ctrl or not, selects to the start or end of the whole text.
    if (mark && (event.key() == Qt::Key_Home || event.key() == Qt::Key_End))
        return ShowAround(event.key() == Qt::Key_Home ? 0 : size, anchor);
    if (!HasHidden()) return;
    if (event.matches(QKeySequence::SelectAll)) return ShowAround(size, 0);
    const bool atStart = cursorPosition() == 0, atEnd = cursorPosition() == text().size();
    switch (event.key()) {
    case Qt::Key_Left:
        if (atStart && slice_.HasBefore() && (mark || !selection)) ShowAround(caret, anchor);
        break;
    case Qt::Key_Backspace:
        if (atStart && slice_.HasBefore() && !selection) ShowAround(caret, caret);
        break;
    case Qt::Key_Right:
        if (atEnd && slice_.HasAfter() && (mark || !selection)) ShowAround(caret, anchor);
        break;
    case Qt::Key_Delete:
        if (atEnd && slice_.HasAfter() && !selection) ShowAround(caret, caret);
        break;
    case Qt::Key_Home:
        if (slice_.HasBefore()) ShowAround(0, 0);
        break;
    case Qt::Key_End:
        if (slice_.HasAfter()) ShowAround(size, size);
        break;
    default:
        break;
    }
}

void SlicedLineEdit::keyPressEvent(QKeyEvent* event) {
    if (!isReadOnly() && UndoKey(*event)) return;
    if (!LineBoxEnters(*event)) history_.Close();
    if (!isReadOnly() && HasHidden() && DeleteLine(*event)) return;
    if (ReachesHidden(WholeSelection()) && ActOnWholeSelection(event)) return;
    // The box's own paste cuts a text short at the limit without a word; this one tells.
    if (!isReadOnly() && event->matches(QKeySequence::Paste)) {
        PasteOverSelection();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool SlicedLineEdit::UndoKey(const QKeyEvent& event) {
    // The box's own history would give back only the slice, and not even that once refilled.
    if (RedoKey(event)) {
        Redo();
        return true;
    }
    if (!event.matches(QKeySequence::Undo)) return false;
    Undo();
    return true;
}

bool SlicedLineEdit::DeleteLine(const QKeyEvent& event) {
    // The box would delete to the end of its slice, or the slice alone; the user means the
    // whole text's end, and the whole line.
    qsizetype from = -1;
    if (event.matches(QKeySequence::DeleteEndOfLine) && slice_.HasAfter()) from = slice_.Begin() + cursorPosition();
    if (event.matches(QKeySequence::DeleteCompleteLine)) from = 0;
    if (from < 0) return false;
    CutWhole(from, Whole().size());
    return true;
}

bool SlicedLineEdit::ActOnWholeSelection(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        CopySelection();
        return true;
    }
    if (isReadOnly()) return false;
    if (event->matches(QKeySequence::Cut)) {
        CutSelection();
        return true;
    }
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        DeleteSelection();
        return true;
    }
    if (event->matches(QKeySequence::Paste)) {
        PasteOverSelection();
        return true;
    }
    if (!LineBoxEnters(*event)) return false;
    ReplaceSelection(event->text());
    return true;
}

void SlicedLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    // What an input method puts in replaces the whole selection, as a typed key does: the
    // selection goes first, and what the box then enters joins it as one step.
    const bool enters = !event->commitString().isEmpty() || !event->preeditString().isEmpty();
    if (!isReadOnly() && enters && ReachesHidden(WholeSelection())) {
        ReplaceSelection(QString());
        history_.JoinNext();
    }
    QLineEdit::inputMethodEvent(event);
}

void SlicedLineEdit::Undo() {
    if (!isReadOnly() && history_.CanUndo()) Make(history_.Undo());
}

void SlicedLineEdit::Redo() {
    if (!isReadOnly() && history_.CanRedo()) Make(history_.Redo());
}

void SlicedLineEdit::SelectWhole() {
    history_.Close();
    if (!HasHidden()) return selectAll();
    ShowAround(Whole().size(), 0);
}

void SlicedLineEdit::CopySelection() {
    const std::optional<Selection> selection = WholeSelection();
    if (!selection) return;
    QGuiApplication::clipboard()->setText(Whole().mid(selection->Start(), selection->End() - selection->Start()));
}

void SlicedLineEdit::CutSelection() {
    const std::optional<Selection> selection = WholeSelection();
    if (!selection || isReadOnly()) return;
    CutWhole(selection->Start(), selection->End());
}

void SlicedLineEdit::PasteOverSelection() {
    if (isReadOnly()) return;
    const QString pasted = QGuiApplication::clipboard()->text();
    const QScopedValueRollback<bool> pasting(pasting_, true);
    if (!pasted.isEmpty() || hasSelectedText()) ReplaceSelection(pasted);
}

void SlicedLineEdit::DeleteSelection() {
    const std::optional<Selection> selection = WholeSelection();
    if (!selection || isReadOnly()) return;
    ReplaceWhole(selection->Start(), selection->End(), QString());
}

void SlicedLineEdit::ReplaceSelection(const QString& text) {
    const std::optional<Selection> selection = WholeSelection();
    const qsizetype caret = slice_.Begin() + cursorPosition();
    ReplaceWhole(selection ? selection->Start() : caret, selection ? selection->End() : caret, text);
}

void SlicedLineEdit::CutWhole(qsizetype from, qsizetype to) {
    QGuiApplication::clipboard()->setText(Whole().mid(from, to - from));
    ReplaceWhole(from, to, QString());
}

void SlicedLineEdit::ReplaceWhole(qsizetype from, qsizetype to, const QString& text) {
    QString fitted = text;
    const qsizetype room = std::max(slice_.RoomFor(to - from), qsizetype{0});
    if (fitted.size() > room) {
        fitted.truncate(room);
        if (!fitted.isEmpty() && fitted.back().isHighSurrogate()) fitted.chop(1);
        emit Refused(pasting_);
    }
    const TextChange change{from, Whole().mid(from, to - from), fitted};
    if (change.IsEmpty()) return;
    history_.Record(change);
    Make(change);
}

void SlicedLineEdit::Make(const TextChange& change) {
    const qsizetype caret = change.at + change.inserted.size();
    emit AboutToEdit();
    Show(slice_.Apply(change, caret));
    setCursorPosition(static_cast<int>(caret - slice_.Begin()));
    lastChange_ = change;
    emit WholeEdited();
}

void SlicedLineEdit::mousePressEvent(QMouseEvent* event) {
    history_.Close();
    QLineEdit::mousePressEvent(event);
    // A press without Shift selects the box's whole text only as a triple click: the line.
    const bool boxSelected = hasSelectedText() && selectedText().size() == text().size();
    if (HasHidden() && event->button() == Qt::LeftButton && !(event->modifiers() & Qt::ShiftModifier) && boxSelected)
        ShowAround(Whole().size(), 0);
}

void SlicedLineEdit::mouseMoveEvent(QMouseEvent* event) {
    QLineEdit::mouseMoveEvent(event);
    if (!(event->buttons() & Qt::LeftButton)) return;
    const std::optional<Selection> selection = WholeSelection();
    if (!selection) return;
    // A drag that reaches the slice's edge goes on into the text beyond it.
    const bool atHiddenStart = cursorPosition() == 0 && slice_.HasBefore();
    const bool atHiddenEnd = cursorPosition() == text().size() && slice_.HasAfter();
    if (atHiddenStart || atHiddenEnd) ShowAround(selection->caret, selection->anchor);
}

QMenu* SlicedLineEdit::CreateEditMenu() {
    auto* menu = new QMenu(this);
    const bool editable = !isReadOnly(), selected = WholeSelection().has_value();
    const auto add = [this, menu](const char* label, QKeySequence::StandardKey key, bool enabled,
                                  void (SlicedLineEdit::*command)()) {
        QString caption = QLineEdit::tr(label);
        if (key != QKeySequence::UnknownKey)
            caption += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
        QAction* action = menu->addAction(caption);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, command);
    };
    if (editable) {
        add("&Undo", QKeySequence::Undo, history_.CanUndo(), &SlicedLineEdit::Undo);
        add("&Redo", QKeySequence::Redo, history_.CanRedo(), &SlicedLineEdit::Redo);
        menu->addSeparator();
        add("Cu&t", QKeySequence::Cut, selected, &SlicedLineEdit::CutSelection);
    }
    add("&Copy", QKeySequence::Copy, selected, &SlicedLineEdit::CopySelection);
    if (editable) {
        add("&Paste", QKeySequence::Paste, !QGuiApplication::clipboard()->text().isEmpty(),
            &SlicedLineEdit::PasteOverSelection);
        add("Delete", QKeySequence::UnknownKey, selected, &SlicedLineEdit::DeleteSelection);
    }
    menu->addSeparator();
    add("Select All", QKeySequence::SelectAll, !Whole().isEmpty(), &SlicedLineEdit::SelectWhole);
    return menu;
}

void SlicedLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    // The box's own menu would act on the slice it shows; this one acts on the whole text.
    QMenu* menu = CreateEditMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
