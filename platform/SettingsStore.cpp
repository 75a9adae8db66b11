/*
 * Reads and writes text settings under "section/key". They go to the platform's native user store
 * when no folder was given, else to an INI file named after the application in that folder. Each
 * call opens the store afresh, and every write is synced at once. Checked reads a key and parses
 * it with the caller's reader. When the stored value does not read, it writes the default's text
 * over it. A missing key returns the default and writes nothing. GetNumber, GetWhole and
 * GetTrueFalse each supply a reader and the text of their default.
 */
#include "platform/SettingsStore.h"

#include "common/Rounding.h"

#include <QDir>
#include <QSettings>
#include <cmath>
#include <memory>
#include <optional>

namespace {

std::unique_ptr<QSettings> OpenStore(const QString& folder, const QString& application)
{
    if (folder.isEmpty())
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, application);
    // Folder "/x" and application "App" give the file "/x/App.ini".
    return std::make_unique<QSettings>(QDir(folder).filePath(application + QStringLiteral(".ini")),
                                       QSettings::IniFormat);
}

QString KeyPath(const QString& section, const QString& key)
{
    // The store takes "/" as its group separator, so the section becomes the group: "View" and
    // "Zoom" give "View/Zoom".
    return section + u'/' + key;
}

// The number a text reads as in the invariant notation the store is written in, when it is
// finite and within the range.
std::optional<double> NumberWithin(const QString& text, double minimum, double maximum)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < minimum || value > maximum)
        return std::nullopt;
    return value;
}

}  // namespace

SettingsStore::SettingsStore(QString folder) : folder_(std::move(folder)) {}

QString SettingsStore::Get(const QString& application, const QString& section, const QString& key,
                           const QString& defaultValue) const
{
    const auto store = OpenStore(folder_, application);
    // Get checks nothing: an absent key gives defaultValue, and any stored value is returned as
    // text.
    return store->value(KeyPath(section, key), defaultValue).toString();
}

void SettingsStore::Save(const QString& application, const QString& section, const QString& key,
                         const QString& value)
{
    const auto store = OpenStore(folder_, application);
    store->setValue(KeyPath(section, key), value);
    // Syncing now means the next call, which opens its own store, reads the value just saved.
    store->sync();
}

template <typename T>
T SettingsStore::Checked(const QString& application, const QString& section, const QString& key, T defaultValue,
                         const QString& defaultText, const std::function<std::optional<T>(const QString&)>& read)
{
    const auto store = OpenStore(folder_, application);
    const QVariant stored = store->value(KeyPath(section, key));
    // An absent key is not written, so the store gains no entry the user never had.
    if (!stored.isValid())
        return defaultValue;
    // A key written by hand as a list ("1,2") reads as several texts: no sound value.
    if (const std::optional<T> value = read(stored.canConvert<QString>() ? stored.toString() : QString()))
        return *value;
    // A value that does not read is replaced by the default's text, so the store holds a valid
    // value from then on.
    store->setValue(KeyPath(section, key), defaultText);
    store->sync();
    return defaultValue;
}

double SettingsStore::GetNumber(const QString& application, const QString& section, const QString& key,
                                double defaultValue, double minimum, double maximum)
{
    // Seventeen significant digits let the written default read back as the same double.
    return Checked<double>(application, section, key, defaultValue, QString::number(defaultValue, 'g', 17),
                           [&](const QString& text) { return NumberWithin(text, minimum, maximum); });
}

int SettingsStore::GetWhole(const QString& application, const QString& section, const QString& key,
                            int defaultValue, int minimum, int maximum)
{
    return Checked<int>(application, section, key, defaultValue, QString::number(defaultValue),
                        [&](const QString& text) -> std::optional<int> {
                            // Within half a unit of the range, so that the rounding cannot leave it.
                            const std::optional<double> value = NumberWithin(text, minimum - 0.5, maximum + 0.5);
                            // A text outside the widened range, such as "11" when the maximum is
                            // 10, is refused here.
                            if (!value)
                                return std::nullopt;
                            const int64_t whole = RoundHalfEven(*value);
                            // The check is still needed at the low end: with minimum 1, "0.5"
                            // passes the widened range but rounds half to even to 0.
                            if (whole < minimum || whole > maximum)
                                return std::nullopt;
                            return static_cast<int>(whole);
                        });
}

bool SettingsStore::GetTrueFalse(const QString& application, const QString& section, const QString& key,
                                 bool defaultValue)
{
    // A key that reads as neither word, such as "1" or "yes", is rewritten as "True" or "False"
    // from the default.
    return Checked<bool>(application, section, key, defaultValue,
                         defaultValue ? QStringLiteral("True") : QStringLiteral("False"),
                         [](const QString& text) -> std::optional<bool> {
                             const QString word = text.trimmed();
                             // The words are compared without case, so "true" and "TRUE" both read
                             // as true.
                             if (word.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
                                 return true;
                             if (word.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
                                 return false;
                             return std::nullopt;
                         });
}
