#pragma once
// Help texts of the journal window's own controls, shown in help mode.
#include <QString>

namespace HelpTexts {
QString HelpImage();
QString ReconcileMark();
QString SearchBox(int k);  // 0 notes, 1 entry IDs
}
