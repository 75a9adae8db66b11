#pragma once
// Where a report draws itself: a window's kept image, a printer (paper or PDF) or the tests'
// recording surface. A report is one drawing routine over this interface, so the screen and
// the page show the same thing. Positions are in the surface's own units (twips on a printer,
// pixels or twips on a window image); text goes at a current position that a line end moves
// to the start of the next line, one line height of the current font lower. A printer starts a
// new page by itself when text would pass the bottom; an image simply clips.
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <functional>

class DrawingSurface {
public:
    DrawingSurface() = default;
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;
    virtual ~DrawingSurface();

    // The drawable area, and the whole page (the sheet's width and height on a printer).
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;
    virtual double PageWidth() const = 0;
    virtual double PageHeight() const = 0;
    // Units of the surface per screen pixel, for layouts given in pixels.
    virtual double UnitsPerPixel() const = 0;

    virtual double CurrentX() const = 0;
    virtual double CurrentY() const = 0;
    virtual void SetCurrentX(double x) = 0;
    virtual void SetCurrentY(double y) = 0;

    virtual void SetFontName(const QString& name) = 0;
    virtual void SetFontCharset(int charset) = 0;
    virtual double FontSize() const = 0;
    virtual void SetFontSize(double points) = 0;
    virtual bool FontBold() const = 0;
    virtual void SetFontBold(bool bold) = 0;
    virtual void SetFontItalic(bool italic) = 0;
    virtual void SetFontUnderline(bool underline) = 0;
    virtual void SetForeColor(const QColor& colour) = 0;

    virtual double TextWidth(const QString& text) const = 0;
    virtual double TextHeight() const = 0;

    // Text at the current position; with a line end the position goes to the next line,
    // else to the end of the text. An empty text with a line end is an empty line.
    virtual void Print(const QString& text = {}, bool lineEnd = true) = 0;
    // The current position becomes the end point.
    virtual void Line(double x1, double y1, double x2, double y2, const QColor& colour = Qt::black) = 0;
    virtual void FilledBox(double x1, double y1, double x2, double y2, const QColor& colour) = 0;
    virtual void PaintPicture(const QImage& picture, const QRectF& area) = 0;

    // Page number of the document in progress (1 on a window image).
    virtual int Page() const = 0;
    virtual void NewPage() = 0;
    // Completes the document (sends it to the printer); a window image keeps its drawing.
    virtual void EndDoc() = 0;
    // Drops a half-made document; a window image keeps what was drawn.
    virtual void KillDoc() = 0;
};

// Prints `text` so that it ends at `edge`.
void PrintEndingAt(DrawingSurface& surface, const QString& text, double edge, bool lineEnd);
// The longest start of `text` no wider than `room`, as `width` measures it.
QString CutToWidth(const QString& text, double room, const std::function<double(const QString&)>& width);
// Prints `text` at x, without a line end, cut to the characters that end before `limit`.
void PrintCutBefore(DrawingSurface& surface, const QString& text, double x, double limit);
// Prints `text` centred across the surface's width.
void PrintCentred(DrawingSurface& surface, const QString& text, bool lineEnd = true);
