#pragma once
// The open and save tools' pictures, normal and pressed, drawn once in code.
#include <QImage>

namespace ToolPictures {
QImage OpenPicture(int size, bool pressed);
QImage SavePicture(int size, bool pressed);
}
