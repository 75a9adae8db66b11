#pragma once
// The drawing surface of an owner-drawn control: a persistent image that keeps what is drawn,
// a background picture that clearing shows again, and pixel-exact figures. A line covers its
// start point but not its end point, a box covers all four edges, figures are clipped.
#include <QFont>
#include <QImage>
#include <QRegion>
#include <QRgb>
#include <QSize>
#include <QString>

class Surface {
public:
    explicit Surface(QRgb backColour = qRgb(255, 255, 255));

    void Resize(QSize size);  // keeps the background picture; the image is cleared
    int ScaleWidth() const { return image_.width(); }
    int ScaleHeight() const { return image_.height(); }
    const QImage& Image() const { return image_; }

    QRgb BackColour() const { return backColour_; }
    void SetBackColour(QRgb colour) { backColour_ = colour; }

    void SetBackgroundPicture(const QImage& picture) { background_ = picture; }
    void RemoveBackgroundPicture();  // also clears the image to the back colour
    const QImage& BackgroundPicture() const { return background_; }

    void Clear();  // back colour, then the background picture at the top left

    void Pixel(int x, int y, QRgb colour);
    QRgb PixelAt(int x, int y) const;  // the back colour outside the surface
    void Line(int x1, int y1, int x2, int y2, QRgb colour);
    void Box(int x1, int y1, int x2, int y2, QRgb colour);
    void FilledBox(int x1, int y1, int x2, int y2, QRgb colour);

    void PaintPicture(const QImage& picture, int x, int y);
    // Stretched to width x height; a negative height paints it upside down with its top
    // edge at row y, covering the rows y + height + 1 to y.
    void PaintPicture(const QImage& picture, int x, int y, int width, int height);

    // Text with its top-left corner at (x, y).
    void Print(const QString& text, int x, int y, const QFont& font, QRgb colour);
    int TextWidth(const QString& text, const QFont& font) const;
    int TextHeight(const QFont& font) const;

    // Every pixel of the image that is not of the mask colour.
    static QRegion ShapeOf(const QImage& picture, QRgb maskColour);

private:
    QImage image_;
    QImage background_;
    QRgb backColour_;
};
