#pragma once
// The tool-bar pieces every ledger window carries: a tool image that shows its pressed picture
// while held and the hover frame while the pointer is well inside it, and the two page images
// that light up under the pointer and page the rows when pressed. Pictures are drawn in code.
#include "platform/ScreenMetrics.h"
#include <QLabel>
#include <QPixmap>

class ButtonUd;

namespace ReportPictures {
QPixmap Print(int sizePixels, bool pressed);
// k = 0 page up, 1 page down; `lit` is the look under the pointer.
QPixmap Page(int k, int sizePixels, bool lit);
}  // namespace ReportPictures

class ToolImage : public QLabel {
    Q_OBJECT
public:
    // `frame`: the window's one hover frame, moved over whichever tool image the pointer is on.
    ToolImage(QWidget* parent, QPixmap rest, QPixmap pressed, ButtonUd* frame, ScreenMetrics screen);
    // Back to the resting picture with the frame hidden.
    void Rest();
    bool ShowsPressed() const { return showsPressed_; }

signals:
    // The button came up over the image.
    void Activated();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ShowPicture(bool pressed);

    QPixmap rest_;
    QPixmap pressed_;
    ButtonUd* frame_;
    ScreenMetrics screen_;
    bool showsPressed_ = false;
    int lastX_ = -1;
};

class PageImage : public QLabel {
    Q_OBJECT
public:
    // k = 0 pages up, 1 pages down.
    PageImage(QWidget* parent, int k, int sizePixels);
    void SetPartner(PageImage* other) { partner_ = other; }
    // The resting look (the pointer left the tool bar).
    void Rest();
    bool Lit() const { return lit_; }

signals:
    void Paged(int k);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void SetLit(bool lit);

    int k_;
    QPixmap rest_;
    QPixmap lit_look_;
    PageImage* partner_ = nullptr;
    bool lit_ = false;
};
