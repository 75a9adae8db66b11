#include "csveditor/ui/SlicedLineEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

namespace {
// A key the box would enter as text.
bool EntersText(const QKeyEvent& event) {
    return !event.text().isEmpty() && event.text().at(0).isPrint() && !(event.modifiers() & Qt::ControlModifier);
}
}  // namespace

SlicedLineEdit::SlicedLineEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textEdited, this, [this] {
        slice_.Update(text());
        emit WholeEdited();
    });
    connect(this, &QLineEdit::selectionChanged, this, [this] {
        if (!hasSelectedText()) hiddenAnchor_ = -1;
    });
}

void SlicedLineEdit::Open(const QString& text, qsizetype typedLimit) {
    Show(slice_.Start(text, text.size(), typedLimit));
}

void SlicedLineEdit::Show(const QString& shown) {
    // The limit is set before the text, which the box would otherwise cut to it.
    setMaxLength(slice_.BoxLimit());
    setText(shown);
    hiddenAnchor_ = -1;
}

std::optional<SlicedLineEdit::Selection> SlicedLineEdit::WholeSelection() const {
    if (!hasSelectedText()) return std::nullopt;
    const int cursor = cursorPosition();
    const int boxAnchor = cursor == selectionStart() ? selectionEnd() : selectionStart();
    qsizetype anchor = slice_.Begin() + boxAnchor;
    // The box holds a selection from beyond its slice up to the slice's edge.
    if (hiddenAnchor_ >= 0 && ((boxAnchor == 0 && hiddenAnchor_ < slice_.Begin()) ||
                               (boxAnchor == text().size() && hiddenAnchor_ > slice_.End())))
        anchor = hiddenAnchor_;
    return Selection{anchor, slice_.Begin() + cursor};
}

void SlicedLineEdit::ShowAround(qsizetype caret, qsizetype anchor) {
    Show(slice_.Move(caret));
    const qsizetype begin = slice_.Begin();
    const int boxCaret = static_cast<int>(caret - begin);
    if (anchor == caret) {
        setCursorPosition(boxCaret);
        return;
    }
    const int boxAnchor = static_cast<int>(std::clamp(anchor - begin, qsizetype{0}, qsizetype{text().size()}));
    setSelection(boxAnchor, boxCaret - boxAnchor);
    if (anchor < begin || anchor > slice_.End()) hiddenAnchor_ = anchor;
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
    if (!isReadOnly() && HasHidden() && DeleteLine(*event)) return;
    const std::optional<Selection> selection = WholeSelection();
    const bool reachesHidden = selection && (selection->Start() < slice_.Begin() || selection->End() > slice_.End());
    if (reachesHidden && ActOnWholeSelection(*selection, event)) return;
    QLineEdit::keyPressEvent(event);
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

bool SlicedLineEdit::ActOnWholeSelection(const Selection& selection, QKeyEvent* event) {
    const qsizetype from = selection.Start(), to = selection.End();
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(Whole().mid(from, to - from));
        return true;
    }
    if (isReadOnly()) return false;
    if (event->matches(QKeySequence::Cut)) {
        CutWhole(from, to);
        return true;
    }
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        RemoveWhole(from, to);
        return true;
    }
    if (!event->matches(QKeySequence::Paste) && !EntersText(*event)) return false;
    // What replaces the selection goes in where it stood, as the box enters it.
    RemoveWhole(from, to);
    return false;
}

void SlicedLineEdit::CutWhole(qsizetype from, qsizetype to) {
    QGuiApplication::clipboard()->setText(Whole().mid(from, to - from));
    RemoveWhole(from, to);
}

void SlicedLineEdit::RemoveWhole(qsizetype from, qsizetype to) {
    Show(slice_.Remove(from, to));
    setCursorPosition(static_cast<int>(from - slice_.Begin()));
    emit WholeEdited();
}

void SlicedLineEdit::mousePressEvent(QMouseEvent* event) {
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
