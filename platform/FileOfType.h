#pragma once
// The file that a name typed or picked in an open/save dialog stands for, as the folder spells
// it. The home platform ignores the case of names, so a *.cvn list shows "X.CVN" and the name
// "X" must open it; here names are case-sensitive, so the file is looked up. Only the
// extension's case is let go: "Small" and "small" stay two names, as the list shows them.
#include "common/TypedFileName.h"

#include <QString>
#include <QStringList>

// `path` itself when a file of that name exists, or when no file in its folder differs from
// it only in the case of its extension; otherwise that file (the first in name order), in
// `path`'s own folder spelling.
QString SpelledOnDisk(const QString& path);

// The file `typed` names under the type `extension` (".cvn"), relative to the current folder
// when `typed` is relative.
QString FileOfType(const QString& typed, const QString& extension, TypedNameUse use);

// What a name typed in an open dialog that lists the type `extension` (".cvn") comes to.
struct NamedFile {
    enum class Found {
        Readable,       // `path` is the file to read
        OfAnotherType,  // `path` is the file the user named, of a type the program does not open
        Missing,        // no such file: `path` is the file looked for, as the user named it
    };
    QString path;
    Found found;
};

// The file of the listed type, its extension typed or not; when there is none and `typed` ends
// in one of `alsoOpened` (the other types the program opens, ".txt"), the file of the name as
// typed, so that a name typed whole opens whatever type the list shows. A name typed with
// another extension of its own ("base.csv") names that file, which is not opened; a name that
// finds nothing is the file NameLookedFor names.
NamedFile FileToOpenOfType(const QString& typed, const QString& extension, const QStringList& alsoOpened);
