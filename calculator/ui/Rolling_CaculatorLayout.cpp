// The calculator window's layout pass, its maximise switch and first activation.
#include "calculator/ui/Rolling_Caculator.h"

#include "calculator/ui/CalculatorSurface.h"
#include "controls/QelVerticalScroll.h"
#include "controls/SuperButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QWindowStateChangeEvent>

namespace {
constexpr int RowWidth = 200;  // pixels
// The reduced window's designed client area leaves this much below its keypad.
constexpr int ReducedKeypadMarginTwips = 60;
}

void Rolling_Caculator::Form_Resize() {
    if (Reduced()) {
        ReducedLayout();
        return;
    }
    const int clientWidth = surface_->width();
    surface_->SetDzxWidth(clientWidth - 12);
    // Ending where the tape's rule ends, wherever the screen's twips per pixel put its left edge.
    totalAmount_->resize(std::max(clientWidth - totalAmount_->x() - 12, 1), totalAmount_->height());
    if (isMinimized()) return;

    const int shown = CalculatorLayout::VisibleRowCount(surface_->height(), rowHeight_, firstRowTop_,
                                                        controller_->RowControls());
    for (int i = 0; i < controller_->RowControls(); ++i) {
        QLineEdit* box = CalAmount(i);
        if (i < shown) {
            box->resize(RowWidth, box->height());
            box->show();
            Op(i)->show();
        } else {
            box->hide();
            if (i > 0) Op(i)->hide();
        }
    }
    controller_->SetVisibleRows(shown - 1);
    const int last = controller_->LastTapeRow();
    scrollNum_->setGeometry(CalAmount(0)->geometry().right() + 1, scrollNum_->y(), scrollNum_->width(),
                            rowHeight_ + CalAmount(last)->y() - firstRowTop_);
    ShowTape();
}

// Rows step by h - 5 while they stand h apart, so the rows shown are limited to those made
// and to those that leave the total, with its "=", inside the window.
void Rolling_Caculator::ReducedLayout() {
    if (isMinimized()) return;
    const int rows = controller_->RowControls();
    const int totalHeight = std::max(totalAmount_->height(), 5 + op11_->height());
    const int shown = CalculatorLayout::ReducedVisibleRowCount(centralWidget()->height(), rowHeight_, rows,
                                                               Op(0)->y(), totalHeight);
    for (int i = 0; i < rows; ++i) {
        QLineEdit* box = CalAmount(i);
        const bool visible = i < shown;
        if (visible) box->resize(RowWidth, box->height());
        box->setVisible(visible);
        if (i > 0) Op(i)->setVisible(visible);
    }
    controller_->SetVisibleRows(shown - 1);
    const int last = controller_->LastTapeRow();
    const int totalTop = Op(last)->y() + Op(last)->height();
    totalAmount_->setGeometry(CalAmount(0)->x(), totalTop, CalAmount(0)->width() + 17, totalAmount_->height());
    op11_->move(Px(225), totalTop + 5);
    const int scrollTop = scrollNum_->y();
    scrollNum_->setGeometry(CalAmount(0)->geometry().right() + 1, scrollTop, scrollNum_->width(),
                            std::max(totalTop - scrollTop, 1));
    ShowTape();
}

void Rolling_Caculator::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!totalAmount_) return;
    SpringBackSize();
    Form_Resize();
}

// Narrower or lower than the limits springs back to them, and so does wider than the normal
// window while it is not maximised.
void Rolling_Caculator::SpringBackSize() {
    // A hidden window is only being laid out, at sizes no user chose.
    if (!isVisible() || isMaximized() || isMinimized() || isFullScreen()) return;
    const QSize frame = frameGeometry().size() - size();
    const int twips = services_.screen.TwipsPerPixel();
    const QSize outer = size() + frame;
    const QSize limited = Reduced()
                              ? CalculatorLayout::ReducedLimitedOuterSize(outer * twips, ReducedLeastHeight() * twips)
                              : CalculatorLayout::LimitedOuterSize(outer * twips, true);
    const QSize wanted(Px(limited.width()), Px(limited.height()));
    if (wanted != outer) resize(wanted - frame);
}

// The outer height (pixels) whose client area still holds the keypad's bottom row.
int Rolling_Caculator::ReducedLeastHeight() const {
    int keypadBottom = 0;
    for (const SuperButton* key : calCButton_) keypadBottom = std::max(keypadBottom, key->geometry().bottom() + 1);
    const int aroundClient = frameGeometry().height() - centralWidget()->height();
    return keypadBottom + Px(ReducedKeypadMarginTwips) + aroundClient;
}

void Rolling_Caculator::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if (!Reduced() && isMaximized() && !(change->oldState() & Qt::WindowMaximized)) {
        // The maximise button switches between the tall and the normal window instead.
        QTimer::singleShot(0, this, &Rolling_Caculator::ToggleMaximise);
    }
}

void Rolling_Caculator::ToggleMaximise() {
    showNormal();
    const int twips = services_.screen.TwipsPerPixel();
    const CalculatorLayout::Placement placement =
        maximise_.Toggle(frameGeometry().left() * twips, services_.screen.HeightTwips());
    const QSize frame = frameGeometry().size() - size();
    const int top = placement.keepTop ? frameGeometry().top() : Px(placement.top);
    move(Px(placement.left), top);
    resize(QSize(Px(placement.width), Px(placement.height)) - frame);
}

bool Rolling_Caculator::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate) Form_Activate();
    return handled;
}

void Rolling_Caculator::Form_Activate() {
    if (!started_) {
        controller_->SetWindowVisible(isVisible());
        controller_->ClearAll();
        started_ = true;
        ShowTape();
        CalAmount(0)->setFocus(Qt::OtherFocusReason);
        if (services_.commandLine.contains(QStringLiteral(".Clc"))) {
            QString name = services_.commandLine;
            name.remove(u'"');
            services_.vars.ChosenFileName = name;
            LD_Click(5);
        }
    }
    scrollNum_->Refresh();
}
