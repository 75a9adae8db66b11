#pragma once
// The per-user settings store: strings under application, section and key.
#include <QString>

class SettingsStore {
public:
    // An empty folder means the user's own store; tests give a temporary folder.
    explicit SettingsStore(QString folder = {});
    QString Get(const QString& application, const QString& section, const QString& key,
                const QString& defaultValue = {}) const;
    void Save(const QString& application, const QString& section, const QString& key,
              const QString& value);

private:
    QString folder_;
};
