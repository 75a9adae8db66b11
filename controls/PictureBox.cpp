/*
 * A white-backed drawn box. Every drawing call first matches the canvas to the widget's size, then
 * schedules a repaint.
 */
#include "controls/PictureBox.h"

PictureBox::PictureBox(QWidget* parent) : DrawnControl(parent, qRgb(255, 255, 255)) {}

void PictureBox::SetPicture(const QImage& picture)
{
    Canvas().SetBackgroundPicture(picture);
    // Clearing right after setting the picture shows it at once.
    Cls();
}

void PictureBox::Cls()
{
    SyncCanvasSize();
    Canvas().Clear();
    update();
}

void PictureBox::Print(const QString& text, int x, int y)
{
    SyncCanvasSize();
    Canvas().Print(text, x, y, font_, foreColour_);
    update();
}

void PictureBox::resizeEvent(QResizeEvent*)
{
    SyncCanvasSize();
}
