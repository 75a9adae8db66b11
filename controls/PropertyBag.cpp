/*
 * Keeps a control's settings in a hash, and writing a value equal to its default removes the key
 * instead.
 */
#include "controls/PropertyBag.h"

QVariant PropertyBag::Read(const QString& key, const QVariant& defaultValue) const
{
    return values_.value(key, defaultValue);
}

void PropertyBag::Write(const QString& key, const QVariant& value, const QVariant& defaultValue)
{
    if (value == defaultValue)
        values_.remove(key);
    else
        values_.insert(key, value);
}
