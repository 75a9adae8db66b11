/*
 * Builds the file browser's rows as plain data, apart from any drawing. Collect gathers into one
 * working list the drives from the sources, the profile folder, the entry that leads to the parent
 * and the current folder's listing. It then copies that list twice: first folders and every kind
 * above 10, then files and read-only files, so each group keeps its gathering order. DriveTypeOf
 * gives each drive its kind as 10 plus a type, and IconOf, ScrollMaxOf and RootText turn entries
 * and counts into what the control draws.
 */
#include "controls/DriveControlEntries.h"

#include "platform/ReadOnlyFile.h"

#include <QDir>
#include <QFileInfo>

using namespace DriveEntryKinds;

namespace DriveEntries {

int32_t DriveTypeOf(DriveKind kind)
{
    switch (kind) {
    case DriveKind::Removable: return 2;
    case DriveKind::Fixed: return 3;
    case DriveKind::Remote: return 4;
    case DriveKind::CdRom: return 5;
    case DriveKind::RamDisk: return 6;
    case DriveKind::Unknown: break;
    }
    return 0;
}

QString RootText(const QString& root)
{
    // On Windows "c:/" becomes "C:\"; the capital is what the A and B floppy test in AddDrives
    // looks for.
    const QString native = QDir::toNativeSeparators(root);
#ifdef Q_OS_WIN
    return native.toUpper();
#else
    return native;  // names are case sensitive here: capitals would lead elsewhere
#endif
}

bool MatchesFilter(const QString& fileName, const QString& filter)
{
    if (filter == QLatin1String(".*"))
        return true;
    // A name that only holds the pattern ("x.cvn.ready") is not of the type, and opening it
    // through the dialog would look for another file.
    return fileName.endsWith(filter, Qt::CaseInsensitive);
}

int32_t ScrollMaxOf(int32_t entries, int32_t rowsPerPage, bool atLeastAPage)
{
    // For example, 30 entries with 10 rows give 21 here, and 20 with atLeastAPage; 15 entries with
    // atLeastAPage give 11, because the rest of 5 is under a page.
    if (!atLeastAPage)
        return entries - rowsPerPage + 1;
    const int32_t rest = entries - rowsPerPage;
    return rest < rowsPerPage ? rowsPerPage + 1 : rest;
}

int IconOf(int32_t kind, const QString& name, bool extensionIcons, const QString& projectExtension)
{
    switch (kind) {
    case EntryFolder:
    case EntryUp:  // also a drive without a root folder (type 1)
        return 1;
    case EntryFile:
    case EntryReadOnlyFile: {
        if (!extensionIcons)
            return 5;
        const QString lower = name.toLower();
        // ".xls" is sought anywhere in the lower-cased name, so "book.xlsx" and "a.xls.bak" also
        // get picture 7; the project extension is matched the same way.
        if (lower.contains(QLatin1String(".xls")))
            return 7;
        return lower.contains(projectExtension.toLower()) ? 8 : 5;
    }
    case EntryDriveBase + 2: return 4;
    case EntryDriveBase + 5: return 2;
    case EntryFloppy: return 3;
    case EntryProfile: return 6;
    default: return 0;
    }
}

bool IsRootFolder(const QString& folder)
{
    return QDir(folder).isRoot();
}

namespace {

QString LastPart(const QString& path)
{
    const QString native = QDir::fromNativeSeparators(path);
    // With no separator lastIndexOf gives -1, so the whole text is kept; "/home/user" gives
    // "user".
    return native.mid(native.lastIndexOf(u'/') + 1);
}

void AddDrives(const DriveSources& sources, QList<DriveEntry>& work)
{
    if (!sources.drives)
        return;
    for (const DriveInfo& drive : sources.drives()) {
        DriveEntry entry;
        entry.path = drive.root;
        entry.name = RootText(drive.root);
        entry.kind = EntryDriveBase + DriveTypeOf(drive.kind);
        // A drive whose shown root starts with A or B becomes a floppy, whatever type the platform
        // reported for it.
        if (entry.name.startsWith(u'A') || entry.name.startsWith(u'B'))
            entry.kind = EntryFloppy;
        // A mounted volume's information is readable; an empty label still shows its brackets.
        entry.name += QStringLiteral(" <") + drive.label.trimmed() + u'>';
        work.append(entry);
    }
}

void AddProfile(const DriveSources& sources, QList<DriveEntry>& work)
{
    const QString profile = sources.profileFolder ? sources.profileFolder() : QString();
    // A profile path of three characters or fewer, such as a drive root "C:/", adds no entry;
    // neither does an empty one when the source is unset.
    if (profile.size() > 3)
        work.append(DriveEntry{LastPart(profile), EntryProfile, profile});
}

void AddCurrentFolder(const QString& currentFolder, UpEntry upEntry, QList<DriveEntry>& work)
{
    // The ".." entry has an empty path, as a folder entry does, and at a root none is added.
    if (upEntry == UpEntry::ParentDots) {
        if (!IsRootFolder(currentFolder))
            work.append(DriveEntry{QStringLiteral(".."), EntryFolder, {}});
        return;
    }
    // For example, "C:/Data" shows as "C:\Data\.." and its path is "C:/Data" itself; at a root
    // only "C:\" is shown.
    const QString native = QDir::toNativeSeparators(currentFolder);
    if (IsRootFolder(currentFolder))
        work.append(DriveEntry{native, EntryUp, currentFolder});
    else
        work.append(DriveEntry{native + QDir::separator() + QStringLiteral(".."), EntryUp, currentFolder});
}

void AddFolderContents(const QString& currentFolder, const QString& filter, bool showFiles,
                       QList<DriveEntry>& work)
{
    // Hidden and system entries stay out. Names come in name order, as the home platform's
    // folder listings give them; the order of the directory itself would look random here.
    const QDir folder(currentFolder, QString(), QDir::Name | QDir::IgnoreCase,
                      QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QFileInfo& info : folder.entryInfoList()) {
        // Folders pass whatever the filter and even when showFiles is false; only files are
        // filtered.
        if (info.isDir()) {
            work.append(DriveEntry{info.fileName(), EntryFolder, {}});
            continue;
        }
        if (!showFiles || !MatchesFilter(info.fileName(), filter))
            continue;
        work.append(DriveEntry{info.fileName(), IsReadOnlyFile(info) ? EntryReadOnlyFile : EntryFile, {}});
    }
}

}  // namespace

QList<DriveEntry> Collect(const DriveSources& sources, const QString& currentFolder, const QString& filter,
                          bool showFiles, UpEntry upEntry)
{
    QList<DriveEntry> work;
    AddDrives(sources, work);
    AddProfile(sources, work);
    AddCurrentFolder(currentFolder, upEntry, work);
    AddFolderContents(currentFolder, filter, showFiles, work);

    QList<DriveEntry> list;
    list.reserve(work.size());
    // The first pass keeps folders (1), the up entry (11), drives of a known type (12 to 16),
    // floppies and the profile. Kind 10, a drive of unknown type, fails both passes and is
    // dropped.
    for (const DriveEntry& entry : work)
        if (entry.kind == EntryFolder || entry.kind > EntryDriveBase)
            list.append(entry);
    // The second pass appends files and read-only files (2 and 3) after all of those.
    for (const DriveEntry& entry : work)
        if (entry.kind >= EntryFile && entry.kind <= 9)
            list.append(entry);
    return list;
}

}  // namespace DriveEntries
