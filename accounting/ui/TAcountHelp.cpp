// Help mode, the help pop-up and the mouse moves that hide the window's momentary looks.
#include "accounting/ui/HelpPopup.h"
#include "accounting/ui/HelpTexts.h"
#include "accounting/ui/JournalWidgets.h"
#include "accounting/ui/TAcount.h"
#include "platform/MousePointer.h"
#include <QEvent>
#include <QMouseEvent>

// Help mode is read from the pointer's shape: it is on exactly while the pointer is the question
// arrow, which Help_Button_Click sets and resets.
bool TAcount::HelpMode() const { return MousePointer::Current() == PointerShape::QuestionArrow; }

bool TAcount::HelpShown() const { return hc_->isVisible(); }

void TAcount::Helper(const QString& helpText) { hc_->Helper(helpText); }

void TAcount::Help_Button_Click(int index)
{
    // Index 0 turns help mode on and hides its own image, leaving the other help image to turn it
    // off; any other index restores the default pointer and hides the pop-up.
    if (index == 0) {
        helpButton_[0]->hide();
        MousePointer::Set(PointerShape::QuestionArrow);
    } else {
        helpButton_[0]->show();
        MousePointer::Set(PointerShape::Default);
        hc_->hide();
    }
}

void TAcount::HideMomentaryLooks()
{
    buttonBorderOver_->hide();
    calcGr0_->hide();
    // Both page images are shown again, undoing PageImageHover's hiding of one of them.
    pnPage_[0]->show();
    pnPage_[1]->show();
    hc_->hide();
}

namespace {
// A move that a child let through to its container is not a move over the container's own
// background.
bool OverOwnBackground(const QWidget* container, const QMouseEvent* event)
{
    // The position is in the container's own coordinates, so childAt finds no child exactly where
    // the bare background lies.
    return container->childAt(event->position().toPoint()) == nullptr;
}
}  // namespace

void TAcount::mouseMoveEvent(QMouseEvent* event)
{
    if (OverOwnBackground(this, event)) HideMomentaryLooks();
    QWidget::mouseMoveEvent(event);
}

bool TAcount::eventFilter(QObject* watched, QEvent* event)
{
    // Only mouse moves are handled here; every other event goes straight to the base filter.
    if (event->type() != QEvent::MouseMove) return QWidget::eventFilter(watched, event);
    const auto* move = static_cast<QMouseEvent*>(event);
    const bool container = watched == xFrame1_ || watched == buttonBar_ || watched == allButtons_;
    // A move over a container's child leaves the momentary looks as they are.
    if (container && !OverOwnBackground(static_cast<QWidget*>(watched), move)) return QWidget::eventFilter(watched, event);
    if (watched == xFrame1_) {
        buttonBorderOver_->hide();
        calcShadow_->hide();
        compShadow_->hide();
        if (extraNotes_[0]->isVisible()) extraNotes_[1]->show();
        hc_->hide();
    } else if (watched == buttonBar_) {
        buttonBorderOver_->hide();
        if (HelpMode()) hc_->hide();
    } else if (watched == allButtons_) {
        // The panel's background belongs to the window's background.
        HideMomentaryLooks();
    } else if (HelpMode()) {
        // In help mode, a move over a help image, a search box or a row's reconcile mark shows its
        // text; the row loop stops at the first match.
        if (watched == helpButton_[0] || watched == helpButton_[1]) Helper(HelpTexts::HelpImage());
        else if (watched == text1_[0]) Helper(HelpTexts::SearchBox(0));
        else if (watched == text1_[1]) Helper(HelpTexts::SearchBox(1));
        else
            for (const Row& row : rows_)
                if (watched == row.reconcile) {
                    Helper(HelpTexts::ReconcileMark());
                    break;
                }
    }
    // Every path ends in the base filter's answer, so the watched widget still gets the move.
    return QWidget::eventFilter(watched, event);
}
