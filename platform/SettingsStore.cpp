#include "platform/SettingsStore.h"

#include <QDir>
#include <QSettings>
#include <memory>

namespace {

std::unique_ptr<QSettings> OpenStore(const QString& folder, const QString& application)
{
    if (folder.isEmpty())
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, application);
    return std::make_unique<QSettings>(QDir(folder).filePath(application + QStringLiteral(".ini")),
                                       QSettings::IniFormat);
}

QString KeyPath(const QString& section, const QString& key)
{
    return section + u'/' + key;
}

}  // namespace

SettingsStore::SettingsStore(QString folder) : folder_(std::move(folder)) {}

QString SettingsStore::Get(const QString& application, const QString& section, const QString& key,
                           const QString& defaultValue) const
{
    const auto store = OpenStore(folder_, application);
    return store->value(KeyPath(section, key), defaultValue).toString();
}

void SettingsStore::Save(const QString& application, const QString& section, const QString& key,
                         const QString& value)
{
    const auto store = OpenStore(folder_, application);
    store->setValue(KeyPath(section, key), value);
    store->sync();
}
