#include "platform/DirectionMarks.h"

namespace DirectionMarks {

bool IsMark(QChar c) {
    const char16_t u = c.unicode();
    // Arabic letter mark; left-to-right and right-to-left marks; embeddings and overrides; isolates.
    return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

QString Removed(QString text) {
    text.removeIf(IsMark);
    return text;
}

}  // namespace DirectionMarks
