#pragma once
// The artwork of the statement windows' four tool images (print, e-mail, copy, export), each
// in its resting and its pressed look, drawn in code.
#include <QPixmap>

namespace StatementPictures {
QPixmap Tool(int i, int sizePixels, bool pressed);
}
