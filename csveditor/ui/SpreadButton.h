#pragma once
// The CSV editor's push button: the caption may hold up to three lines (CR LF between them),
// each centred on its own width, the block centred in the button's height.
#include "controls/SuperButton.h"

class SpreadButton : public SuperButton {
    Q_OBJECT
public:
    explicit SpreadButton(QWidget* parent = nullptr);

    // The caption with its line breaks read as blanks; "Button" when none is set.
    QString Caption() const;
    // Stores the text as given (line breaks included) and renders the button.
    void SetCaption(const QString& caption);
    // A stored caption: every blank starts a new line.
    void ReadStoredCaption(const QString& stored);

    // Writes the caption lines in `colour` on the button's surface.
    void PrintCap(QRgb colour);
    int CaptionY() const { return captionY_; }
    QStringList CaptionLines() const;

protected:
    void DrawCaption(QRgb colour) override { PrintCap(colour); }

private:
    int captionY_ = 0;
};
