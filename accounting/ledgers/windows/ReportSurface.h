#pragma once
// The T-account window's own surface under its controls.
#include <QPixmap>
#include <QWidget>

class Report;

// The tool-bar band of the ledger windows, in pixels.
inline constexpr int ToolBand = 38;

// The tool-bar picture at the top left, the centre line and the rule above the totals; a
// pointer over it resets the highlights.
class ReportSurface : public QWidget {
    Q_OBJECT
public:
    ReportSurface(Report& report, QPixmap toolBar);
    int centreX = 387;
    int centreTop = ToolBand - 1;
    int ruleY = 365;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Report& report_;
    QPixmap toolBar_;
};

