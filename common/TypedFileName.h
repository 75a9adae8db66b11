#pragma once
// The name of the file that a name typed or picked in an open/save dialog stands for, under
// the type chosen there. The type's extension may be typed or left out: "small" and
// "small.cvn" name one file, and so do "q1.2024" and "q1.2024.cvn", since a dot that starts
// no extension of the suite's types belongs to the name. Extensions are compared without
// regard to case, as the home platform compares file names.
#include <QString>

enum class TypedNameUse {
    // Another type's extension stays part of the name: "May.txt" under *.cvn is May.txt.cvn,
    // never a file other than the one the user typed.
    Open,
    // The chosen type decides the extension: "May.txt" saved under *.csv is May.csv.
    Save,
};

// `typed` ending in `extension` (".cvn"): `typed` itself when it ends in it already. A
// trailing "." is no extension and is dropped, as the home platform drops it.
QString NameOfType(const QString& typed, const QString& extension, TypedNameUse use);

// The file a message names when no file answers `typed` in a list of the type `extension`
// (".cvn"): the file of that type when `typed` has no extension of its own or has that one
// ("small" is small.cvn); `typed` itself when it has another ("notes.txt", "q1.2024"), which
// the user named whole.
QString NameLookedFor(const QString& typed, const QString& extension);

// True when `typed` gives its file no name: blank, only an extension of one of the suite's
// types behind blanks or nothing ("  .Clc", ".Clc"), or beginning with a dot (".dat", "."). On
// this platform such a file would be named by blanks or hidden, and no list of the programs
// shows it.
bool LacksAName(const QString& typed);
