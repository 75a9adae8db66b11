#pragma once
// Where a dialog opens when the folder it was left in has gone (deleted, or its drive taken
// away): listing a folder that is not there shows nothing a name can be saved in.
#include <QString>

// `folder` while it is there; else the nearest of its parents that is; the home folder when
// none is, or when `folder` is "".
QString NearestExistingFolder(const QString& folder);
