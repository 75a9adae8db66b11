#pragma once
// Help texts of the journal window's window buttons, shown in help mode.
#include <QString>

namespace PanelHelpTexts {
// The panel's buttons top to bottom, 0 (general journal) to 7 (chart of accounts). The
// unreconciled-entries button (6) names its own caption in its text.
QString WindowButton(int index, const QString& caption = {});
// The Settings button at the foot of the window.
QString Settings();
// The calculator image beside the panel's buttons.
QString Calculator();
}  // namespace PanelHelpTexts
