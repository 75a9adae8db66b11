/*
 * Finds the file on disk whose name differs from a typed one only in the case of its extension,
 * and on top of that decides what a name typed in an open dialog refers to.
 */
#include "platform/FileOfType.h"

#include <QDir>
#include <QFileInfo>

QString SpelledOnDisk(const QString& path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (info.exists() || dot < 0)
        return path;
    // For "/d/X.cvn" missing and "X.CVN" in the folder: stem "X.", same length, ".cvn" matches
    // ignoring case, so "/d/X.CVN" is returned; "x.CVN" fails the case-sensitive stem.
    const QString stem = name.left(dot + 1);
    const QDir folder = info.dir();
    // One listing of the folder, and only when the name as given is not there.
    for (const QString& candidate : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (candidate.size() == name.size() && candidate.startsWith(stem) &&
            candidate.endsWith(name.mid(dot), Qt::CaseInsensitive))
            return path.left(path.size() - name.size()) + candidate;
    }
    return path;
}

QString FileOfType(const QString& typed, const QString& extension, TypedNameUse use)
{
    return SpelledOnDisk(NameOfType(typed, extension, use));
}

NamedFile FileToOpenOfType(const QString& typed, const QString& extension, const QStringList& alsoOpened)
{
    const QString ofType = FileOfType(typed, extension, TypedNameUse::Open);
    // Order of tries: the listed type's file; else the name as typed, readable only when it ends
    // in one of alsoOpened; else the name NameLookedFor gives, as missing.
    if (QFileInfo(ofType).isFile())
        return {ofType, NamedFile::Found::Readable};
    const QString lookedFor = NameLookedFor(typed, extension);
    // A name with no extension of its own stands for the listed type's file alone.
    if (lookedFor == ofType)
        return {ofType, NamedFile::Found::Missing};
    const QString asTyped = SpelledOnDisk(typed);
    if (!QFileInfo(asTyped).isFile())
        return {lookedFor, NamedFile::Found::Missing};
    for (const QString& other : alsoOpened)
        if (asTyped.endsWith(other, Qt::CaseInsensitive))
            return {asTyped, NamedFile::Found::Readable};
    return {asTyped, NamedFile::Found::OfAnotherType};
}
