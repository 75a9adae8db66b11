#pragma once
// Base of the owner-drawn controls: a widget that shows its surface's persistent image, takes
// its shape from a mask picture, and tells its container when a stored property changed.
#include "controls/Surface.h"

#include <QWidget>

class DrawnControl : public QWidget {
    Q_OBJECT
    // A drawn control types nothing: a click on it runs a command and chooses no place of the
    // document (PlaceKeeper). One that shows a place says so through its window.
    Q_CLASSINFO("KeyboardKind", "Tool")
public:
    explicit DrawnControl(QWidget* parent = nullptr, QRgb backColour = qRgb(255, 255, 255));

    Surface& Canvas() { return surface_; }
    const Surface& Canvas() const { return surface_; }

    void Refresh();  // repaints from the persistent image

signals:
    void PropertyChanged(const QString& key);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Only the pixels of the picture that are not of the mask colour belong to the control.
    void ShapeFrom(const QImage& picture, QRgb maskColour);
    void MarkChanged(const QString& key) { emit PropertyChanged(key); }
    // A hidden widget hears of its new size only when shown; drawing before that first
    // brings the surface to the widget's size. True when the size changed.
    bool SyncCanvasSize();

private:
    Surface surface_;
};
