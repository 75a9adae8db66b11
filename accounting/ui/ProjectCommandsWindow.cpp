/*
 * Gives a font name the family that the platform's font routines choose for it.
 */
#include "accounting/ui/ProjectCommandsWindow.h"

#include "platform/Fonts.h"

QString ProjectWindow::ResolveFont(const QString& fontName)
{
    return Fonts::ResolvedFamily(fontName);
}
