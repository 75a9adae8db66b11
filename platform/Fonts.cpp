/*
 * Gives the font database's family list and the family the platform maps a requested name to.
 */
#include "platform/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

namespace Fonts {

QStringList ScreenFonts()
{
    return QFontDatabase::families();
}

QString ResolvedFamily(const QString& requested)
{
    return QFontInfo(QFont(requested)).family();
}

}  // namespace Fonts
