#include "platform/ShellOpen.h"

#include <QDesktopServices>
#include <QFileInfo>

QUrl ShellOpenUrl(const QString& pathOrUrl)
{
    // Only web and mail addresses are handed over as addresses; anything else names a file,
    // so a text that looks like some other scheme cannot start an arbitrary handler.
    static const QStringList addressSchemes = {QStringLiteral("http"), QStringLiteral("https"),
                                               QStringLiteral("mailto")};
    const QUrl url(pathOrUrl, QUrl::StrictMode);
    if (url.isValid() && addressSchemes.contains(url.scheme(), Qt::CaseInsensitive))
        return url;
    return QUrl::fromLocalFile(QFileInfo(pathOrUrl).absoluteFilePath());
}

bool DesktopShellOpen::Open(const QString& pathOrUrl)
{
    return QDesktopServices::openUrl(ShellOpenUrl(pathOrUrl));
}
