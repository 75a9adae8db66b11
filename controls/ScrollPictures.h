#pragma once
// The pictures the vertical scroll bar paints: the up arrow (30 x 22, a light triangle on a
// dark gradient with magenta top corners that the bar's shape leaves out) and the thumb
// (30 x 30 with grip lines across its middle), normal and pressed.
#include <QImage>

namespace ScrollPictures {
QImage UpArrow();
QImage Thumb(bool pressed);
}  // namespace ScrollPictures
