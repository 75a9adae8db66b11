#pragma once
// A borderless box that shows a picture at its own size and keeps what is printed on it;
// clearing shows the picture again. The progress bar's track and filled part are two.
#include "controls/DrawnControl.h"

#include <QFont>

class PictureBox : public DrawnControl {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void SetPicture(const QImage& picture);
    void SetForeColour(QRgb colour) { foreColour_ = colour; }
    void SetPrintFont(const QFont& font) { font_ = font; }
    void Cls();
    void Print(const QString& text, int x, int y);  // pixels, in the fore colour

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QRgb foreColour_ = qRgb(0, 0, 0);
    QFont font_;
};
