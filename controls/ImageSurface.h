#pragma once
// A window's kept drawing as a drawing surface: an image that holds what is drawn between
// paints, measured in units of its own (`unitsPerPixel` units to a pixel: 1 for pixels, the
// screen's twips per pixel for twips). It has one endless page: text below it is clipped.
#include "controls/ArialFont.h"
#include "controls/DrawingSurface.h"

#include <QFont>
#include <QSize>

class ImageSurface : public DrawingSurface {
public:
    ImageSurface(QSize pixels, double unitsPerPixel, QColor back = Qt::white);

    const QImage& Image() const { return image_; }
    // A new size clears the drawing.
    void Resize(QSize pixels);
    // The back colour over the whole image; the position goes to (0, 0).
    void Cls();
    void SetBackColor(const QColor& colour) { back_ = colour; }

    double ScaleWidth() const override { return image_.width() * unitsPerPixel_; }
    double ScaleHeight() const override { return image_.height() * unitsPerPixel_; }
    double PageWidth() const override { return ScaleWidth(); }
    double PageHeight() const override { return ScaleHeight(); }
    double UnitsPerPixel() const override { return unitsPerPixel_; }

    double CurrentX() const override { return x_; }
    double CurrentY() const override { return y_; }
    void SetCurrentX(double x) override { x_ = x; }
    void SetCurrentY(double y) override { y_ = y; }

    void SetFontName(const QString& name) override { font_.setFamily(name); }
    void SetFontCharset(int) override {}
    double FontSize() const override { return font_.pointSizeF() / FontScale(); }
    void SetFontSize(double points) override;
    bool FontBold() const override { return font_.bold(); }
    void SetFontBold(bool bold) override { font_.setBold(bold); }
    void SetFontItalic(bool italic) override { font_.setItalic(italic); }
    void SetFontUnderline(bool underline) override { font_.setUnderline(underline); }
    void SetForeColor(const QColor& colour) override { fore_ = colour; }

    double TextWidth(const QString& text) const override;
    double TextHeight() const override;

    void Print(const QString& text = {}, bool lineEnd = true) override;
    void Line(double x1, double y1, double x2, double y2, const QColor& colour = Qt::black) override;
    void FilledBox(double x1, double y1, double x2, double y2, const QColor& colour) override;
    void PaintPicture(const QImage& picture, const QRectF& area) override;

    int Page() const override { return 1; }
    void NewPage() override {}
    void EndDoc() override {}
    void KillDoc() override {}

private:
    QPointF ToPixels(double x, double y) const { return {x / unitsPerPixel_, y / unitsPerPixel_}; }

    QImage image_;
    double unitsPerPixel_;
    QColor back_;
    QColor fore_ = Qt::black;
    QFont font_{QStringLiteral("Arial"), 9};
    double x_ = 0;
    double y_ = 0;
};
