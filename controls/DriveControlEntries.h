#pragma once
// What the file browser lists: the drives, the user's profile folder, the current folder's
// entry that leads to its parent, its sub-folders and, last, its files that match the filter.
// Kept apart from the drawing so that the listing is tested without a screen.
#include "platform/Drives.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

// Kinds of the browser's entries; a drive is 10 + its drive type.
namespace DriveEntryKinds {
inline constexpr int32_t EntryFolder = 1;
inline constexpr int32_t EntryFile = 2;
inline constexpr int32_t EntryReadOnlyFile = 3;
inline constexpr int32_t EntryDriveBase = 10;  // + drive type; 10 itself (type unknown) is not listed
inline constexpr int32_t EntryUp = 11;
inline constexpr int32_t EntryFloppy = 100;
inline constexpr int32_t EntryProfile = 110;
}  // namespace DriveEntryKinds

struct DriveEntry {
    QString name;  // the text the row shows
    int32_t kind = 0;
    QString path;  // where a drive, the profile or the up entry leads; empty for folders and files
};

// Where the drives and the profile folder come from; tests give their own.
struct DriveSources {
    std::function<QList<DriveInfo>()> drives = &Drives::Mounted;
    std::function<QString()> profileFolder = &Drives::HomeFolder;
};

namespace DriveEntries {
// The platform's drive type number: 2 removable, 3 fixed, 4 network, 5 CD-ROM, 6 RAM disk,
// 0 not determined.
int32_t DriveTypeOf(DriveKind kind);
// The root as the list shows it: native separators, capitals where names ignore case.
QString RootText(const QString& root);
// Whether a file name passes the filter: ".*" and "" pass everything, otherwise the name ends
// in the filter, without regard to case.
bool MatchesFilter(const QString& fileName, const QString& filter);
// Picture of an entry: 0 fixed or other drive, 1 folder, 2 CD-ROM, 3 floppy, 4 removable,
// 5 file, 6 profile, 7 spreadsheet file, 8 project file (named with `projectExtension`).
// Without extension icons every file is 5.
int IconOf(int32_t kind, const QString& name, bool extensionIcons = true,
           const QString& projectExtension = QStringLiteral(".cvn"));
// The scroll maximum of a list of `entries` of which `rowsPerPage` fit: one past the last
// full page, or with `atLeastAPage` the last full page itself but never below a page and a row.
int32_t ScrollMaxOf(int32_t entries, int32_t rowsPerPage, bool atLeastAPage = false);
bool IsRootFolder(const QString& folder);

// How the list leads to the parent folder: through an entry for the current folder (kind 11,
// also at a drive root), or through a ".." folder entry (kind 1) that a drive root lacks.
enum class UpEntry { CurrentFolder, ParentDots };

// The whole list in showing order: drives, profile, current folder and sub-folders first,
// files after them, each group in listing order; drives of unknown type left out.
QList<DriveEntry> Collect(const DriveSources& sources, const QString& currentFolder, const QString& filter,
                          bool showFiles, UpEntry upEntry = UpEntry::CurrentFolder);
}  // namespace DriveEntries
