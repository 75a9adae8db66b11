#pragma once
// A printer as the programs use it: settings by the numbers the programs store (paper codes,
// orientation, quality, colour mode, duplex), a page measured in twips from the top-left
// corner of the printable area, and text and line output at a current position. Drawing goes
// through QPainter, so the same printing code reaches a real printer, a PDF file or the
// recording printer of the tests; backends supply the settings and the paint device.
//
// A value the printer refuses throws RuntimeError(380); a printer that cannot start or carry
// on a document throws RuntimeError(482).
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QImage;
class QPaintDevice;

namespace PrinterSetting {
inline constexpr int Portrait = 1;
inline constexpr int Landscape = 2;
inline constexpr int QualityDraft = -1;
inline constexpr int QualityLow = -2;
inline constexpr int QualityMedium = -3;
inline constexpr int QualityHigh = -4;
inline constexpr int Monochrome = 1;
inline constexpr int Colour = 2;
inline constexpr int Simplex = 1;
inline constexpr int DuplexLongEdge = 2;
inline constexpr int DuplexShortEdge = 3;
// Run-time error of a printer that fails a document.
inline constexpr int PrinterErrorNumber = 482;

// Dots per inch that the four print qualities stand for; 0 for any other value.
int ResolutionOfQuality(int quality);
// The quality whose resolution this is; otherwise the resolution itself, as printers
// report a quality they were not given.
int QualityOfResolution(int dotsPerInch);
}  // namespace PrinterSetting

class PrinterDevice {
public:
    static constexpr double TwipsPerInch = 1440.0;

    PrinterDevice() = default;
    PrinterDevice(const PrinterDevice&) = delete;
    PrinterDevice& operator=(const PrinterDevice&) = delete;
    virtual ~PrinterDevice();

    virtual QString DeviceName() const = 0;

    // --- Settings ------------------------------------------------------------------------
    virtual int PaperSize() const = 0;
    virtual void SetPaperSize(int code) = 0;
    virtual int Orientation() const = 0;
    virtual void SetOrientation(int orientation) = 0;
    virtual int PrintQuality() const = 0;
    virtual void SetPrintQuality(int quality) = 0;
    virtual int ColorMode() const = 0;
    virtual void SetColorMode(int mode) = 0;
    virtual int Duplex() const = 0;
    virtual void SetDuplex(int mode) = 0;

    // --- Page in twips ---------------------------------------------------------------------
    // The whole sheet, in the current orientation.
    virtual QSizeF PaperTwips() const = 0;
    // The printable area within the sheet; its top-left corner is (0, 0) of the output.
    virtual QRectF PrintableTwips() const = 0;
    double Width() const { return PaperTwips().width(); }
    double Height() const { return PaperTwips().height(); }
    double ScaleWidth() const { return PrintableTwips().width(); }
    double ScaleHeight() const { return PrintableTwips().height(); }

    // --- Position and font -------------------------------------------------------------------
    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void SetCurrentX(double x) { currentX_ = x; }
    void SetCurrentY(double y) { currentY_ = y; }

    QString FontName() const { return fontName_; }
    void SetFontName(const QString& name) { fontName_ = name; }
    // Sizes are kept to a twentieth of a point, the finest step of the page's units.
    double FontSize() const { return fontTwips_ / 20.0; }
    void SetFontSize(double points);
    bool FontBold() const { return bold_; }
    void SetFontBold(bool bold) { bold_ = bold; }
    bool FontItalic() const { return italic_; }
    void SetFontItalic(bool italic) { italic_ = italic; }
    bool FontUnderline() const { return underline_; }
    void SetFontUnderline(bool underline) { underline_ = underline; }
    // Kept for the programs that read it back; the platform picks glyphs by font name.
    int FontCharset() const { return charset_; }
    void SetFontCharset(int charset) { charset_ = charset; }
    QColor ForeColor() const { return foreColor_; }
    void SetForeColor(const QColor& colour) { foreColor_ = colour; }

    // The font as drawn: its pixel size is in twips, which are the painter's units.
    QFont CurrentFont() const;
    double TextWidth(const QString& text) const;
    // The height of one line of text in the current font.
    double TextHeight() const;

    // --- Output --------------------------------------------------------------------------------
    // Draws `text` with its top-left corner at the current position. With a line end the
    // position goes to the start of the next line, else to the end of the text. The first
    // output of a document starts it.
    void Print(const QString& text = {}, bool lineEnd = true);
    // Draws a line in twips; the current position becomes its end point.
    void Line(double x1, double y1, double x2, double y2, const QColor& colour = Qt::black);
    void PaintPicture(const QImage& picture, const QRectF& twips);
    void NewPage();
    // Sends the document to the printer; nothing happens when none is open.
    void EndDoc();
    // Drops the open document, so that the printer holds no half-made job.
    void KillDoc();
    bool DocumentOpen() const { return painter_.isActive(); }
    int Page() const { return page_; }

protected:
    // Starts a document and gives the device to paint on.
    virtual QPaintDevice& BeginDocument() = 0;
    // Moves to a new sheet; gives the new device when the page is a device of its own,
    // nullptr when painting goes on on the same one.
    virtual QPaintDevice* BeginNextPage() = 0;
    // After the painter has ended: the document is complete.
    virtual void FinishDocument() = 0;
    // Called while the painter is still active, then again once it has ended.
    virtual void AbortDocument() {}
    virtual void DiscardDocument() {}
    // Where (0, 0) lies on the paint device, in twips; printers start at the printable area.
    virtual QPointF DeviceOriginTwips() const { return {}; }
    // Seen by a recording printer: each text as it is drawn.
    virtual void TextDrawn(const QPointF& /*topLeft*/, const QString& /*text*/) {}
    virtual void LineDrawn(const QPointF& /*from*/, const QPointF& /*to*/, const QColor& /*colour*/) {}

    void ResetPosition() { currentX_ = currentY_ = 0; }

private:
    void EnsureDocument();
    void BeginPainter(QPaintDevice& device);

    QPainter painter_;
    int page_ = 0;
    double currentX_ = 0;
    double currentY_ = 0;
    QString fontName_ = QStringLiteral("Arial");
    int fontTwips_ = 200;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
    int charset_ = 0;
    QColor foreColor_ = Qt::black;
};
