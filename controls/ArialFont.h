#pragma once
// The suite's windows are laid out for Arial: the font at a point size, bold and italic as asked.
// Every font a window takes is made here, at the size asked times the font scale: the tests run
// the windows with every font a fifth smaller and a fifth larger, so that no window, and no
// test, depends on how large a font turns out on the machine. The programs leave it at 1.
#include <QFont>

QFont ArialFont(double points, bool bold = false, bool italic = false);
// The same for another family (a user's font).
QFont ScaledFont(const QString& family, double points, bool bold = false, bool italic = false);

// The point size a window's font of `points` takes.
double ScaledPoints(double points);
double FontScale();
// Applies to fonts made from then on; the test runner sets it once, before any window.
void SetFontScale(double scale);
