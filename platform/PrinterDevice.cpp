/*
 * Draws text, lines and pictures in twips, starting the document at the first drawing call and
 * keeping a current position and page number. BeginDocument, BeginNextPage, FinishDocument and
 * DiscardDocument supply the devices and close or drop the document.
 */
#include "platform/PrinterDevice.h"

#include "common/RuntimeError.h"
#include "common/Rounding.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <cmath>

namespace PrinterSetting {

int ResolutionOfQuality(int quality)
{
    switch (quality) {
    case QualityDraft: return 150;
    case QualityLow: return 300;
    case QualityMedium: return 600;
    case QualityHigh: return 1200;
    default: return 0;
    }
}

// The quality constants run downward from draft to high, and a resolution that no quality uses
// comes back as it is, so 600 gives QualityMedium and 720 gives 720.
int QualityOfResolution(int dotsPerInch)
{
    for (int quality = QualityDraft; quality >= QualityHigh; --quality)
        if (ResolutionOfQuality(quality) == dotsPerInch)
            return quality;
    return dotsPerInch;
}

}  // namespace PrinterSetting

PrinterDevice::~PrinterDevice() = default;

void PrinterDevice::SetFontSize(double points)
{
    if (!std::isfinite(points) || points <= 0 || points > 16000)
        throw RuntimeError(RuntimeErrorNumber::InvalidPropertyValue, QStringLiteral("font size"));
    // There are twenty twips to a point, rounded half to even and kept at least 1, so 10.5 points
    // gives 210 twips and 0.01 points gives 1.
    fontTwips_ = std::max<int>(1, static_cast<int>(RoundHalfEven(points * 20)));
}

QFont PrinterDevice::CurrentFont() const
{
    QFont font(fontName_);
    // The painter's unit is a twip, so a pixel size given in twips prints at the font's point
    // size.
    font.setPixelSize(fontTwips_);
    font.setBold(bold_);
    font.setItalic(italic_);
    font.setUnderline(underline_);
    return font;
}

double PrinterDevice::TextWidth(const QString& text) const
{
    return QFontMetricsF(CurrentFont()).horizontalAdvance(text);
}

double PrinterDevice::TextHeight() const
{
    return QFontMetricsF(CurrentFont()).height();
}

void PrinterDevice::BeginPainter(QPaintDevice& device)
{
    if (!painter_.begin(&device))
        throw RuntimeError(PrinterSetting::PrinterErrorNumber, QStringLiteral("the printer cannot start a page"));
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    // Scaling comes before the translation, so the origin shift is also measured in twips.
    painter_.scale(device.logicalDpiX() / TwipsPerInch, device.logicalDpiY() / TwipsPerInch);
    const QPointF origin = DeviceOriginTwips();
    painter_.translate(origin);
}

void PrinterDevice::EnsureDocument()
{
    if (painter_.isActive())
        return;
    QPaintDevice& device = BeginDocument();
    page_ = 1;
    BeginPainter(device);
}

void PrinterDevice::Print(const QString& text, bool lineEnd)
{
    EnsureDocument();
    const QFont font = CurrentFont();
    const QFontMetricsF metrics(font);
    // A line that would run past the bottom goes on a new page at the same column, so that
    // long listings printed line by line lose nothing.
    if (currentY_ > 0 && currentY_ + metrics.height() > ScaleHeight()) {
        // A line at a page's top prints even when it is taller than the page, so no run of empty
        // pages starts.
        const double x = currentX_;
        NewPage();
        currentX_ = x;
    }
    if (!text.isEmpty()) {
        painter_.setFont(font);
        painter_.setPen(foreColor_);
        painter_.drawText(QPointF(currentX_, currentY_ + metrics.ascent()), text);
        TextDrawn(QPointF(currentX_, currentY_), text);
    }
    if (lineEnd) {
        currentX_ = 0;
        // A line end returns to the left and moves down one line height; otherwise the pen stays
        // just after the text.
        currentY_ += metrics.height();
    } else {
        currentX_ += metrics.horizontalAdvance(text);
    }
}

void PrinterDevice::Line(double x1, double y1, double x2, double y2, const QColor& colour)
{
    EnsureDocument();
    // A hairline of one device dot, as printers draw a line of width 1.
    QPen pen(colour);
    pen.setCosmetic(true);
    pen.setWidth(1);
    painter_.setPen(pen);
    painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    LineDrawn(QPointF(x1, y1), QPointF(x2, y2), colour);
    currentX_ = x2;
    currentY_ = y2;
}

void PrinterDevice::PaintPicture(const QImage& picture, const QRectF& twips)
{
    EnsureDocument();
    painter_.drawImage(twips, picture);
}

void PrinterDevice::NewPage()
{
    EnsureDocument();
    // A null next device leaves the painter on the same device, while the page number and position
    // move on either way.
    if (QPaintDevice* next = BeginNextPage()) {
        painter_.end();
        BeginPainter(*next);
    }
    ++page_;
    ResetPosition();
}

void PrinterDevice::EndDoc()
{
    if (!painter_.isActive())
        return;
    // The painter ends before the document is finished, and nothing happens when no document was
    // begun.
    painter_.end();
    page_ = 0;
    ResetPosition();
    FinishDocument();
}

void PrinterDevice::KillDoc()
{
    if (!painter_.isActive())
        return;
    // Aborting comes before the painter ends, unlike in EndDoc.
    AbortDocument();
    painter_.end();
    page_ = 0;
    ResetPosition();
    DiscardDocument();
}
