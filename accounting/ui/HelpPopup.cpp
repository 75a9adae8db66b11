/*
 * Shows a frameless tool-tip window holding a plain-text label, placed near the mouse pointer and
 * sized from that label. Helper sets the text and picks the back colour from the current pointer
 * shape. It then converts the label's pixel size to twips with a margin and asks HelpPopupPosition
 * for a place within the screen's twip size. Finally it applies that geometry in pixels and shows
 * the pop-up. paintEvent fills the chosen colour and draws a border, and a mouse move over the
 * pop-up hides it.
 */
#include "controls/ArialFont.h"
#include "accounting/ui/HelpPopup.h"
#include "accounting/ui/HelpPlacement.h"
#include "platform/MousePointer.h"
#include <QMouseEvent>
#include <QPainter>

// The window flags, together with WA_ShowWithoutActivating and NoFocus below, keep the pop-up from
// taking the focus from the window under the pointer.
HelpPopup::HelpPopup(const ScreenMetrics& screen, std::function<QPoint()> pointer)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      screen_(screen), pointer_(std::move(pointer)), printTxt_(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Help Contents..."));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // Mouse tracking delivers move events with no button held, so mouseMoveEvent hides the pop-up
    // as soon as the pointer crosses it.
    setMouseTracking(true);
    setFont(ArialFont(9));
    printTxt_->setTextFormat(Qt::PlainText);
    // The label lets mouse events through, so moves over the text reach the pop-up itself.
    printTxt_->setAttribute(Qt::WA_TransparentForMouseEvents);
    printTxt_->move(screen_.ToPixels(45), screen_.ToPixels(30));
    QPalette p = printTxt_->palette();
    p.setColor(QPalette::WindowText, palette().color(QPalette::ToolTipText));
    printTxt_->setPalette(p);
    backColour_ = palette().color(QPalette::ToolTipBase);
    // A starting size only; every Helper call replaces it with one measured from the text.
    resize(screen_.ToPixels(5415), screen_.ToPixels(2100));
}

void HelpPopup::Helper(const QString& helpText)
{
    // Without a pointer function the place is computed from the screen origin.
    const QPoint at = pointer_ ? pointer_() : QPoint();
    printTxt_->setText(helpText);
    // adjustSize fits the label to the new text, so its width and height below measure that text.
    printTxt_->adjustSize();
    // Help mode is the question-arrow pointer; anything else is a notice.
    backColour_ = MousePointer::Current() == PointerShape::QuestionArrow ? palette().color(QPalette::ToolTipBase)
                                                                        : NoticeColour();
    const int tpp = screen_.TwipsPerPixel();
    // Example: a 200 by 40 pixel label at 15 twips per pixel gives 3100 by 700 twips, the 100
    // being the margin around the text.
    sizeTwips_ = QSize(printTxt_->width() * tpp + 100, printTxt_->height() * tpp + 100);
    positionTwips_ = HelpPopupPosition({at, sizeTwips_, QSize(screen_.WidthTwips(), screen_.HeightTwips()), tpp});
    setGeometry(screen_.ToPixels(positionTwips_.x()), screen_.ToPixels(positionTwips_.y()),
                screen_.ToPixels(sizeTwips_.width()), screen_.ToPixels(sizeTwips_.height()));
    // update repaints with the new back colour even when the geometry has not changed.
    update();
    show();
}

void HelpPopup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), backColour_);
    painter.setPen(palette().color(QPalette::ToolTipText));
    // The rectangle is one pixel smaller on the right and bottom so that the one-pixel pen's
    // outline stays inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void HelpPopup::mouseMoveEvent(QMouseEvent*)
{
    // The pointer reaching the pop-up means it is in the way.
    hide();
}
