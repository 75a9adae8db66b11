#pragma once
// The per-user settings store: strings under application, section and key.
//
// A settings file is the user's to edit and may come from another version or another machine,
// so a number is never taken from it as it stands: every number is read through one of the
// checked reads below, which give the default for a value that is missing, no number, not
// finite or outside the range its caller can use, and write that default back over a value
// they refused, so that the file reads sound again and no start stops on it.
#include <QString>
#include <functional>
#include <optional>

class SettingsStore {
public:
    // An empty folder means the user's own store; tests give a temporary folder.
    explicit SettingsStore(QString folder = {});
    QString Get(const QString& application, const QString& section, const QString& key,
                const QString& defaultValue = {}) const;
    void Save(const QString& application, const QString& section, const QString& key,
              const QString& value);

    // A finite number from minimum to maximum.
    double GetNumber(const QString& application, const QString& section, const QString& key, double defaultValue,
                     double minimum, double maximum);
    // A whole number from minimum to maximum; a stored fraction is rounded half to even, as the
    // programs turn any number text into a whole number.
    int GetWhole(const QString& application, const QString& section, const QString& key, int defaultValue,
                 int minimum, int maximum);
    // "True" or "False", in any case, as the programs write them.
    bool GetTrueFalse(const QString& application, const QString& section, const QString& key, bool defaultValue);

private:
    // What `read` makes of the stored text; the default where nothing is stored, and where
    // `read` finds no sound value, the default, written back as `defaultText`.
    template <typename T>
    T Checked(const QString& application, const QString& section, const QString& key, T defaultValue,
              const QString& defaultText, const std::function<std::optional<T>(const QString&)>& read);

    QString folder_;
};
