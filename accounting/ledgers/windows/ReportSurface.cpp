/*
 * Paints the T-account window's background: the tool-bar picture at the corner, a grey centre line
 * from the bottom of the tool band down, and a black rule at ruleY. Mouse moves and resizes are
 * handed to the Report, which resets highlights and lays out.
 */
#include "accounting/ledgers/windows/ReportSurface.h"

#include "accounting/ledgers/windows/Report.h"
#include <QPainter>

namespace {
const QColor LineColour(0x40, 0x40, 0x40);
}

ReportSurface::ReportSurface(Report& report, QPixmap toolBar) : QWidget(&report), report_(report), toolBar_(std::move(toolBar))
{
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void ReportSurface::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!toolBar_.isNull())
        p.drawPixmap(0, 0, toolBar_);
    p.setPen(LineColour);
    p.drawLine(centreX, centreTop, centreX, height() - 2);
    p.setPen(Qt::black);
    p.drawLine(0, ruleY, width(), ruleY);
}

void ReportSurface::mouseMoveEvent(QMouseEvent*)
{
    report_.SurfaceHover();
}

void ReportSurface::resizeEvent(QResizeEvent*)
{
    report_.SurfaceResized();
}
