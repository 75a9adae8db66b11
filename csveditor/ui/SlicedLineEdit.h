#pragma once
// The grid's one-line editor over a text that may run to megabytes. It holds only a slice of
// the text around the caret (see EditorSlice), yet acts on the whole text as the user sees it:
// a key that moves, selects or deletes past the slice's edge brings the text beyond into view;
// a selection (Ctrl+A, Shift+Home or End, a triple click, a drag to the edge, Select All from
// the menu or a caller) reaches into the text the slice does not hold; what is typed, committed
// by an input method, pasted, deleted, cut or copied over a selection takes exactly the
// selected part of the whole; and undo and redo step through changes of the whole text.
#include "csveditor/ui/EditorHistory.h"
#include "csveditor/ui/EditorSlice.h"

#include <QLineEdit>
#include <algorithm>
#include <optional>

class SlicedLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit SlicedLineEdit(QWidget* parent = nullptr);

    // Opens on the whole `text` with the caret at its end; typing may bring it to `typedLimit`
    // characters, and a longer text keeps all it holds. The history starts anew.
    void Open(const QString& text, qsizetype typedLimit);
    const QString& Whole() const { return slice_.Whole(); }
    // What the user's last change did to the whole text.
    const TextChange& LastChange() const { return lastChange_; }
    // How many characters typing or pasting may bring the text to.
    qsizetype TypedLimit() const { return slice_.Limit(); }

    // A selection in the whole text, from where it was started to the caret.
    struct Selection {
        qsizetype anchor = 0;
        qsizetype caret = 0;
        qsizetype Start() const { return std::min(anchor, caret); }
        qsizetype End() const { return std::max(anchor, caret); }
    };
    std::optional<Selection> WholeSelection() const;
    // Where the caret stands in the whole text, with the start of the selection that ends at it
    // (the caret itself where nothing is selected).
    Selection WholeCaret() const;
    // Puts the caret and selection back where WholeCaret found them, in the same whole text,
    // the slice shown around the caret.
    void PlaceWholeCaret(const Selection& at);

    // Called before the key reaches the box (or the grid's own handling of it): a key about to
    // act at the slice's edge first brings the text beyond into view.
    void RevealFor(const QKeyEvent& event);

    // The editing commands over the whole text, as the keys and the editor's menu give them.
    void Undo();
    void Redo();
    void SelectWhole();
    void CutSelection();
    void CopySelection();
    void PasteOverSelection();
    void DeleteSelection();
    // The editor's own menu, as the right button shows it, its actions over the whole text.
    class QMenu* CreateEditMenu();

signals:
    // The whole text is about to change in place: whoever shares its buffer lets go of it now
    // (and takes it back on WholeEdited), or the change would copy the whole text.
    void AboutToEdit();
    // The user changed the whole text.
    void WholeEdited();
    // A typed character found the text at its limit and was left out, or a paste (`pasted`)
    // was cut short there.
    void Refused(bool pasted);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Shows the whole text anew around `caret`, selected from `anchor` when they differ.
    void ShowAround(qsizetype caret, qsizetype anchor);
    void Show(const QString& shown);
    bool HasHidden() const { return slice_.HasBefore() || slice_.HasAfter(); }
    bool ReachesHidden(const std::optional<Selection>& selection) const {
        return selection && (selection->Start() < slice_.Begin() || selection->End() > slice_.End());
    }
    // The box's own selection covers all it shows while there is more: the user selected all.
    void WidenFullSelection();
    // True when the key was handled on the whole text and the box is not to see it.
    bool ActOnWholeSelection(QKeyEvent* event);
    bool UndoKey(const QKeyEvent& event);
    // Ctrl+K and its like; true when handled.
    bool DeleteLine(const QKeyEvent& event);
    // Puts `text` (as much of it as the limit leaves room for) in place of characters `from`
    // to `to` of the whole, as one step of the history.
    void ReplaceWhole(qsizetype from, qsizetype to, const QString& text);
    void ReplaceSelection(const QString& text);
    void CutWhole(qsizetype from, qsizetype to);
    // Makes `change` in the whole text, the caret after what it put in.
    void Make(const TextChange& change);

    EditorSlice slice_;
    EditorHistory history_;
    TextChange lastChange_;
    // Where the selection started when that lies outside the slice, which holds it up to its
    // edge; -1 when the box's own selection is the whole one.
    qsizetype hiddenAnchor_ = -1;
    // True while the box is being refilled, whose own selection changes are not the user's.
    bool refilling_ = false;
    // True while the clipboard's text is put in.
    bool pasting_ = false;
};
