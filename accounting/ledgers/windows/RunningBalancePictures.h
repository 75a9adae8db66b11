#pragma once
// The running-balance window's own pictures: the e-mail, copy and export tools and the
// reverse button's two faces. Drawn in code like the other ledger pictures.
#include <QPixmap>

namespace RunningBalancePictures {
QPixmap Mail(int sizePixels, bool pressed);
QPixmap Copy(int sizePixels, bool pressed);
QPixmap Export(int sizePixels, bool pressed);
// Arrows up and down; `pressed` is the reversed order's face.
QPixmap Reverse(int sizePixels, bool pressed);
}  // namespace RunningBalancePictures
