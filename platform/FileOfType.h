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

// The file `typed` opens when the open dialog lists the type `extension` (".cvn"): the file of
// that type, its extension typed or not; when there is none and `typed` ends in one of
// `alsoOpened` (the other types the program opens, ".txt"), the file of the name as typed, so
// that a name typed whole opens whatever type the list shows. Else the listed type's file,
// which is not there.
QString FileToOpenOfType(const QString& typed, const QString& extension, const QStringList& alsoOpened);
