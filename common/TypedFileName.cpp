#include "common/TypedFileName.h"

#include <QStringList>
#include <algorithm>

namespace {

// The extensions of every type the suite's dialogs offer. A name ending in one of them carries
// an earlier choice of type; any other dot is the user's own.
const QStringList SuiteExtensions = {
    QStringLiteral("cvn"), QStringLiteral("txt"), QStringLiteral("csv"), QStringLiteral("QXA"),
    QStringLiteral("xls"), QStringLiteral("htm"), QStringLiteral("rtf"), QStringLiteral("Clc"),
};

// Where the file name starts: a dot in a folder's name starts no extension.
qsizetype NameStart(const QString& path)
{
    return std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/')) + 1;
}

}  // namespace

QString NameOfType(const QString& typed, const QString& extension, TypedNameUse use)
{
    QString name = typed;
    if (name.endsWith(u'.') && name.size() > NameStart(name))
        name.chop(1);
    if (name.endsWith(extension, Qt::CaseInsensitive))
        return name;
    if (use == TypedNameUse::Save) {
        const qsizetype dot = name.lastIndexOf(u'.');
        if (dot >= NameStart(name) && SuiteExtensions.contains(name.mid(dot + 1), Qt::CaseInsensitive))
            return name.left(dot) + extension;
    }
    return name + extension;
}

QString NameLookedFor(const QString& typed, const QString& extension)
{
    QString name = typed.mid(NameStart(typed));
    if (name.endsWith(u'.'))
        name.chop(1);
    const bool ownExtension = name.lastIndexOf(u'.') > 0 && !name.endsWith(extension, Qt::CaseInsensitive);
    return ownExtension ? typed : NameOfType(typed, extension, TypedNameUse::Open);
}

bool LacksAName(const QString& typed)
{
    const QString name = typed.mid(NameStart(typed));
    if (name.startsWith(u'.'))
        return true;
    // What is left once a type's extension is put on or taken off: a trailing dot goes, as
    // the home platform drops it.
    QString stem = name.endsWith(u'.') ? name.chopped(1) : name;
    const qsizetype dot = stem.lastIndexOf(u'.');
    if (dot >= 0 && SuiteExtensions.contains(stem.mid(dot + 1), Qt::CaseInsensitive))
        stem.truncate(dot);
    return stem.trimmed().isEmpty();
}
