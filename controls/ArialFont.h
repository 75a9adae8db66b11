#pragma once
// The suite's windows are laid out for Arial: the font at a point size, bold and italic as asked.
#include <QFont>

QFont ArialFont(double points, bool bold = false, bool italic = false);
