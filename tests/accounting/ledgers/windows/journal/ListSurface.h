/*
 * Records what a report draws on a fixed-size pixel surface, so tests can find each text and box
 * and check where it landed. Print adds a ListText at the current point with the current colour,
 * weight and slant. It then either starts the next 16-pixel line at x 0 or moves x on by 6 pixels
 * a character. Line and FilledBox move the current point to their second corner, and FilledBox
 * also keeps the box. Font name, size, underline and pictures are ignored, and Page always answers
 * 1.
 */
#pragma once
// A drawing surface in pixels whose texts measure 6 pixels a character and 16 pixels a line,
// so that where the listing puts each text is known exactly; every text keeps its colour,
// weight and slant, every filled box its colour.
#include "controls/DrawingSurface.h"
#include <vector>

struct ListText {
    double x, y;
    QString text;
    QColor colour;
    bool bold, italic;
    // Uses the same 6 pixels a character as TextWidth: "100.00 Dr" at x 10 is 9 characters, so it
    // ends at 64.
    double Right() const { return x + 6.0 * text.size(); }
};

class ListSurface : public DrawingSurface {
public:
    ListSurface(double width, double height) : w_(width), h_(height) {}
    double ScaleWidth() const override { return w_; }
    double ScaleHeight() const override { return h_; }
    double PageWidth() const override { return w_; }
    double PageHeight() const override { return h_; }
    double UnitsPerPixel() const override { return 1; }
    double CurrentX() const override { return x_; }
    double CurrentY() const override { return y_; }
    void SetCurrentX(double x) override { x_ = x; }
    void SetCurrentY(double y) override { y_ = y; }
    void SetFontName(const QString&) override {}
    void SetFontCharset(int) override {}
    double FontSize() const override { return 9.75; }
    void SetFontSize(double) override {}
    bool FontBold() const override { return bold_; }
    void SetFontBold(bool bold) override { bold_ = bold; }
    void SetFontItalic(bool italic) override { italic_ = italic; }
    void SetFontUnderline(bool) override {}
    void SetForeColor(const QColor& colour) override { colour_ = colour; }
    double TextWidth(const QString& text) const override { return 6.0 * text.size(); }
    double TextHeight() const override { return 16; }
    void Print(const QString& text = {}, bool lineEnd = true) override
    {
        // An empty text records nothing but still moves the point, so a bare Print() only starts a
        // new line.
        if (!text.isEmpty())
            texts.push_back({x_, y_, text, colour_, bold_, italic_});
        if (lineEnd) {
            x_ = 0;
            y_ += 16;
        } else {
            // Without a line end the next text starts where this one stops, so texts printed in
            // pieces sit side by side on one line.
            x_ += TextWidth(text);
        }
    }
    void Line(double, double, double x2, double y2, const QColor& = Qt::black) override
    {
        x_ = x2;
        y_ = y2;
    }
    void FilledBox(double x1, double y1, double x2, double y2, const QColor& colour) override
    {
        boxes.push_back({QRectF(QPointF(x1, y1), QPointF(x2, y2)), colour});
        x_ = x2;
        y_ = y2;
    }
    void PaintPicture(const QImage&, const QRectF&) override {}
    int Page() const override { return 1; }
    void NewPage() override {}
    void EndDoc() override {}
    void KillDoc() override {}

    // Gives the first text equal to the one asked for, or null. The pointer is into texts, so a
    // later push_back can leave it dangling.
    const ListText* Find(const QString& text) const
    {
        for (const ListText& t : texts)
            if (t.text == text)
                return &t;
        return nullptr;
    }
    std::vector<ListText> texts;
    std::vector<std::pair<QRectF, QColor>> boxes;

private:
    double w_, h_, x_ = 0, y_ = 0;
    bool bold_ = false, italic_ = false;
    QColor colour_ = Qt::black;
};
