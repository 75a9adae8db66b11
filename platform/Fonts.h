#pragma once
#include <QString>
#include <QStringList>

namespace Fonts {
QStringList ScreenFonts();
// The family the platform's font mapping chooses for a requested name.
QString ResolvedFamily(const QString& requested);
}  // namespace Fonts
