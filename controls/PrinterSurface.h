/*
 * Adapts a PrinterDevice to the DrawingSurface interface by holding a reference to it and
 * forwarding nearly every query and drawing call unchanged, so the print position, fonts, pages
 * and document state all live in the device. Only two things are its own: the units-per-pixel
 * factor given at construction, and FilledBox, which the .cpp builds from the device's picture
 * painting. The device is not owned and must outlive the surface.
 */
#pragma once
// A printer as a drawing surface: everything goes to the printer, in twips, with its own print
// position, automatic page break and page number.
#include "controls/DrawingSurface.h"
#include "platform/PrinterDevice.h"

class PrinterSurface : public DrawingSurface {
public:
    // `twipsPerPixel`: the screen's, for layouts given in screen pixels.
    PrinterSurface(PrinterDevice& printer, int twipsPerPixel);

    // Gives callers the device itself, for settings the surface interface does not carry.
    PrinterDevice& Printer() const { return printer_; }

    double ScaleWidth() const override { return printer_.ScaleWidth(); }
    double ScaleHeight() const override { return printer_.ScaleHeight(); }
    double PageWidth() const override { return printer_.Width(); }
    double PageHeight() const override { return printer_.Height(); }
    // Taken from the constructor, not the printer: with 15 twips per pixel, a 100-pixel layout
    // width becomes 1500 twips.
    double UnitsPerPixel() const override { return twipsPerPixel_; }

    double CurrentX() const override { return printer_.CurrentX(); }
    double CurrentY() const override { return printer_.CurrentY(); }
    void SetCurrentX(double x) override { printer_.SetCurrentX(x); }
    void SetCurrentY(double y) override { printer_.SetCurrentY(y); }

    void SetFontName(const QString& name) override { printer_.SetFontName(name); }
    void SetFontCharset(int charset) override { printer_.SetFontCharset(charset); }
    double FontSize() const override { return printer_.FontSize(); }
    void SetFontSize(double points) override { printer_.SetFontSize(points); }
    bool FontBold() const override { return printer_.FontBold(); }
    void SetFontBold(bool bold) override { printer_.SetFontBold(bold); }
    void SetFontItalic(bool italic) override { printer_.SetFontItalic(italic); }
    void SetFontUnderline(bool underline) override { printer_.SetFontUnderline(underline); }
    void SetForeColor(const QColor& colour) override { printer_.SetForeColor(colour); }

    double TextWidth(const QString& text) const override { return printer_.TextWidth(text); }
    double TextHeight() const override { return printer_.TextHeight(); }

    // Defaults to an empty text that ends the line, passed on to the device as is.
    void Print(const QString& text = {}, bool lineEnd = true) override { printer_.Print(text, lineEnd); }
    void Line(double x1, double y1, double x2, double y2, const QColor& colour = Qt::black) override
    {
        printer_.Line(x1, y1, x2, y2, colour);
    }
    void FilledBox(double x1, double y1, double x2, double y2, const QColor& colour) override;
    void PaintPicture(const QImage& picture, const QRectF& area) override { printer_.PaintPicture(picture, area); }

    int Page() const override { return printer_.Page(); }
    void NewPage() override { printer_.NewPage(); }
    void EndDoc() override { printer_.EndDoc(); }
    void KillDoc() override { printer_.KillDoc(); }

private:
    // Not owned; the surface only forwards to it.
    PrinterDevice& printer_;
    int twipsPerPixel_;
};
