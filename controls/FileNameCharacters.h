#pragma once
// The characters no file name of the home platform holds. A name box refuses each of them
// however it comes: typed, pasted, dropped or composed by an input method. A name let through
// would fail only at the save, with a message that names another cause, or be read as a folder.
#include <QString>

class Prompt;
class QLineEdit;

inline const QString RefusedNameCharacters = QStringLiteral("|*\"/:<>?\\");
// The box shows nothing of why such a character was left out.
inline const QString RefusedNameCharacterNotice =
    QStringLiteral("A file name cannot hold any of the characters | * \" / : < > ? \\");

// Makes `box` undo any edit of the user's that brings in one of the characters, and tell it
// through `prompt` with the reason; its length limit is told as TellRefusedInput tells it. A
// name the program sets (a file picked in a list) stands as it is, and editing it elsewhere
// leaves the characters it already holds.
void RefuseNameCharacters(QLineEdit& box, Prompt& prompt);
