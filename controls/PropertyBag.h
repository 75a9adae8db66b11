#pragma once
// The design-time settings of one control instance, kept by key. A value equal to the
// default it is written with is left out, so a bag only holds what differs from a fresh control.
#include <QHash>
#include <QString>
#include <QVariant>

class PropertyBag {
public:
    QVariant Read(const QString& key, const QVariant& defaultValue) const;
    void Write(const QString& key, const QVariant& value, const QVariant& defaultValue);
    bool Contains(const QString& key) const { return values_.contains(key); }
    void Set(const QString& key, const QVariant& value) { values_.insert(key, value); }

private:
    QHash<QString, QVariant> values_;
};
