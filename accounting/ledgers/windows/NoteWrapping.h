#pragma once
// A note broken into lines for the general journal listing and its printout: a line ends at
// its last blank where it can, a run without blanks is broken where it stops fitting, and
// every character of the note lands on exactly one line.
#include <QString>
#include <functional>
#include <vector>

struct WrappedNoteLine {
    QString text;  // what is printed
    // The line as it stood when it stopped fitting, before it was cut back at its blank or
    // trimmed: the printout centres the line by this width.
    QString built;
};

// `fits(w)`: whether the line `w` built so far may still take a character. A line always
// takes at least one. Lines cut at a blank keep that blank; a line cut inside a word and the
// last line are trimmed.
std::vector<WrappedNoteLine> WrapNoteLines(const QString& note, const std::function<bool(const QString&)>& fits);
// The printed texts of WrapNoteLines.
std::vector<QString> WrapNote(const QString& note, const std::function<bool(const QString&)>& fits);
