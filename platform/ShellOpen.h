#pragma once
// Handing a file or web address to the program registered for it.
#include <QString>
#include <QStringList>
#include <QUrl>

class ShellOpen {
public:
    virtual ~ShellOpen() = default;
    virtual bool Open(const QString& pathOrUrl) = 0;
};

class DesktopShellOpen : public ShellOpen {
public:
    bool Open(const QString& pathOrUrl) override;
};

// What DesktopShellOpen hands to the desktop: http, https and mailto addresses as they are,
// anything else as a local file (relative to the current folder).
QUrl ShellOpenUrl(const QString& pathOrUrl);

class RecordingShellOpen : public ShellOpen {
public:
    bool Open(const QString& pathOrUrl) override { opened << pathOrUrl; return answer; }
    QStringList opened;
    bool answer = true;
};
