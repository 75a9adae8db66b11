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

// True when `typed` is only an extension of one of the suite's types (".Clc") or a lone dot:
// the file it would name has no name, and on this platform it would be a hidden file that no
// list of the programs shows.
bool IsOnlyAnExtension(const QString& typed);
