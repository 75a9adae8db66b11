#pragma once
// The open/save dialog names files in the process's current folder: a test makes its own
// folder current for one scope and gets the previous one back at the end.
#include <QDir>
#include <QString>

class CurrentFolderScope {
public:
    explicit CurrentFolderScope(const QString& folder) : entered_(QDir::setCurrent(folder)) {}
    ~CurrentFolderScope() { QDir::setCurrent(previous_); }
    CurrentFolderScope(const CurrentFolderScope&) = delete;
    CurrentFolderScope& operator=(const CurrentFolderScope&) = delete;
    bool Entered() const { return entered_; }

private:
    QString previous_ = QDir::currentPath();
    bool entered_;
};
