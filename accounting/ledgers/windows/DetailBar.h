#pragma once
// The strip along a ledger window's foot that tells the entry under the pointer: a picture box
// that keeps its drawing, measured in twips.
#include "controls/ImageSurface.h"
#include <QWidget>

class DetailBar : public QWidget {
    Q_OBJECT
public:
    DetailBar(QWidget* parent, int twipsPerPixel);
    ImageSurface& Surface() { return surface_; }
    void Cls();
    // Prints `text` at (x, y) twips in the bar's font and colour.
    void PrintAt(const QString& text, double x, double y);
    // What the bar shows now ("" once cleared).
    const QString& Shown() const { return shown_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplyLook();

    ImageSurface surface_;
    QString shown_;
};
