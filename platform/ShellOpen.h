#pragma once
// Handing a file or web address to the program registered for it.
#include <QString>
#include <QStringList>

class ShellOpen {
public:
    virtual ~ShellOpen() = default;
    virtual bool Open(const QString& pathOrUrl) = 0;
};

class DesktopShellOpen : public ShellOpen {
public:
    bool Open(const QString& pathOrUrl) override;
};

class RecordingShellOpen : public ShellOpen {
public:
    bool Open(const QString& pathOrUrl) override { opened << pathOrUrl; return answer; }
    QStringList opened;
    bool answer = true;
};
