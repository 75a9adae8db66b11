#pragma once
// Small helpers of printing that every print shares.
#include "platform/PrinterDevice.h"

#include <QStringList>

// A text cut at every CR LF; "" gives no lines at all, a trailing CR LF an empty last line.
QStringList CrLfLines(const QString& text);

// Prints `text` so that it ends at `edge`.
void PrintRightAligned(PrinterDevice& printer, const QString& text, double edge, bool lineEnd = true);

// A position on the page as the printer takes it: a whole number of twips, halves to even.
double WholeTwips(double twips);
