#include "accounting/ledgers/windows/NoteWrapping.h"

std::vector<WrappedNoteLine> WrapNoteLines(const QString& note, const std::function<bool(const QString&)>& fits)
{
    // A note that fits whole is one line: measured once, not once per character.
    if (fits(note))
        return {{note.trimmed(), note}};
    std::vector<WrappedNoteLine> lines;
    qsizetype start = 0;  // first character of the line being built
    qsizetype next = 0;   // next character to take
    while (next < note.size()) {
        const QString line = note.mid(start, next - start);
        if (line.isEmpty() || fits(line)) {
            ++next;
            continue;
        }
        const qsizetype blank = line.lastIndexOf(u' ');
        if (blank >= 0) {
            lines.push_back({line.left(blank + 1), line});
            next = start + blank + 1;
        } else {
            lines.push_back({line.trimmed(), line});
        }
        start = next;
    }
    lines.push_back({note.mid(start).trimmed(), note.mid(start)});
    return lines;
}

std::vector<QString> WrapNote(const QString& note, const std::function<bool(const QString&)>& fits)
{
    std::vector<QString> texts;
    for (WrappedNoteLine& line : WrapNoteLines(note, fits))
        texts.push_back(std::move(line.text));
    return texts;
}
