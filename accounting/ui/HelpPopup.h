#pragma once
// HC: the small borderless pop-up beside the mouse pointer that carries help texts in help
// mode (info colours) and short notices outside it (pink). It never takes the focus.
#include "platform/ScreenMetrics.h"
#include <QLabel>
#include <QWidget>
#include <functional>

class HelpPopup : public QWidget {
    Q_OBJECT
public:
    // pointer: the mouse pointer's screen position in pixels.
    HelpPopup(const ScreenMetrics& screen, std::function<QPoint()> pointer);

    // Helper(HelpText): shows the text near the pointer, in or out of help mode.
    void Helper(const QString& helpText);

    QString Text() const { return printTxt_->text(); }
    QColor BackColour() const { return backColour_; }
    // Place and size on the screen in twips, as last computed.
    QPoint PositionTwips() const { return positionTwips_; }
    QSize SizeTwips() const { return sizeTwips_; }

    static QColor NoticeColour() { return {255, 192, 192}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const ScreenMetrics& screen_;
    std::function<QPoint()> pointer_;
    QLabel* printTxt_;
    QColor backColour_;
    QPoint positionTwips_;
    QSize sizeTwips_;
};
