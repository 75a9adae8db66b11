#pragma once
// The grid's one-line editor over a text that may run to megabytes. It holds only a slice of
// the text around the caret (see EditorSlice), yet acts on the whole text as the user sees it:
// a key that moves, selects or deletes past the slice's edge brings the text beyond into view;
// a selection (Ctrl+A, Shift+Home or End, a triple click, a drag to the edge) reaches into the
// text the slice does not hold; and what is typed, deleted, cut or copied over a selection
// takes exactly the selected part of the whole.
#include "csveditor/ui/EditorSlice.h"

#include <QLineEdit>
#include <algorithm>
#include <optional>

class SlicedLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit SlicedLineEdit(QWidget* parent = nullptr);

    // Opens on the whole `text` with the caret at its end; typing may bring it to `typedLimit`
    // characters, and a longer text keeps all it holds.
    void Open(const QString& text, qsizetype typedLimit);
    const QString& Whole() const { return slice_.Whole(); }

    // A selection in the whole text, from where it was started to the caret.
    struct Selection {
        qsizetype anchor = 0;
        qsizetype caret = 0;
        qsizetype Start() const { return std::min(anchor, caret); }
        qsizetype End() const { return std::max(anchor, caret); }
    };
    std::optional<Selection> WholeSelection() const;

    // Called before the key reaches the box (or the grid's own handling of it): a key about to
    // act at the slice's edge first brings the text beyond into view.
    void RevealFor(const QKeyEvent& event);

signals:
    // The user changed the whole text.
    void WholeEdited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Shows the whole text anew around `caret`, selected from `anchor` when they differ.
    void ShowAround(qsizetype caret, qsizetype anchor);
    void Show(const QString& shown);
    bool HasHidden() const { return slice_.HasBefore() || slice_.HasAfter(); }
    // True when the key was handled on the whole text and the box is not to see it.
    bool ActOnWholeSelection(const Selection& selection, QKeyEvent* event);
    // Ctrl+K and its like; true when handled.
    bool DeleteLine(const QKeyEvent& event);
    void RemoveWhole(qsizetype from, qsizetype to);
    void CutWhole(qsizetype from, qsizetype to);

    EditorSlice slice_;
    // Where the selection started when that lies outside the slice, which holds it up to its
    // edge; -1 when the box's own selection is the whole one.
    qsizetype hiddenAnchor_ = -1;
};
