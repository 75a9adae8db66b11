#include "controls/QelVerticalScroll.h"
#include "csveditor/ui/cSheet.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

// The wheel moves the view as the bars' arrows do, a notch as many arrow clicks as the desktop
// scrolls lines for it. The bars set the view, so a turn costs one step of each, whatever the
// size of the table.

void cSheet::wheelEvent(QWheelEvent* event) { TurnWheel(*event, false); }

void cSheet::TurnWheel(const QWheelEvent& event, bool overHorizontalBar) {
    const QPoint angle = event.angleDelta();
    const int lines = QApplication::wheelScrollLines();
    int down = angle.y(), across = angle.x();
    // A bar that lies across moves its own way for the plain wheel, as the toolkit's bars do.
    if (overHorizontalBar && across == 0) std::swap(down, across);
    const int rows = wheelRows_.Take(down, lines) * vScroll_->ValueSmallChange();
    const int cols = wheelCols_.Take(across, lines) * hScroll_->singleStep();
    // Only a move hides the editors, so a turn against an end leaves the open cell as it is.
    const int row = std::clamp(vScroll_->Value() - rows, vScroll_->ValueMin(), vScroll_->ValueMax());
    if (row != vScroll_->Value()) vScroll_->SetValue(row);
    if (cols != 0) hScroll_->setValue(hScroll_->value() - cols);
}

void cSheet::ScrollTo(QPoint first) {
    // The bars take the place within their ranges, and the view takes it from them. Their own
    // change signals are kept back: those close the editors, which the caller moves itself.
    FollowExtent();
    {
        const QSignalBlocker quietRows(vScroll_);
        const QSignalBlocker quietCols(hScroll_);
        vScroll_->SetValue(first.y());
        hScroll_->setValue(first.x());
    }
    ShowFromBars();
}

void cSheet::ShowFromBars() {
    view_.FirstCol = hScroll_->value();
    view_.FirstRow = vScroll_->Value();
    PrintTable();
}

void cSheet::SelectCu() {
    // The cell editor's keys stay with the keeper, which hands the next one back to the cell.
    HideEditors();
    ShowFromBars();
}

void cSheet::XYScroll(int32_t col, int32_t row) {
    HideEditors();
    ScrollTo(QPoint(col, row));
}

void cSheet::KeyToCurrentCell(QKeyEvent& event) {
    if (handingKey_) return;
    handingKey_ = true;
    keeper_->Hold();
    QCoreApplication::sendEvent(window(), &event);
    handingKey_ = false;
}
