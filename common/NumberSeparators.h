#pragma once
// The two characters a locale writes its figures with, and which typed characters stand for
// its group separator.
#include <QChar>

struct NumberSeparators {
    QChar decimal = u'.';
    QChar group = u',';

    // True when `c` groups the figures of a whole part: the group separator itself, or, where
    // the locale groups with a space, any of the spaces people and programs write for it (a
    // plain space, the no-break space, the narrow no-break space), so that a figure copied
    // from another program or typed with the space bar reads as the one the locale shows. A
    // null group separator, or one equal to the decimal separator, groups nothing.
    constexpr bool Groups(QChar c) const {
        if (group.isNull() || group == decimal) return false;
        return c == group || (IsGroupingSpace(group) && IsGroupingSpace(c));
    }

    static constexpr bool IsGroupingSpace(QChar c) {
        return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F);
    }
};
