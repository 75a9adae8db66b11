/*
 * Adds or strips the asterisk just after a caption's known prefix, or at its start when the prefix
 * is missing; Marked strips first, so a caption already marked is not marked twice at the same
 * spot.
 */
#include "common/ChangeMark.h"

namespace ChangeMark {

namespace {
qsizetype MarkAt(const QString& caption, const QString& nameStart)
{
    return caption.startsWith(nameStart) ? nameStart.size() : 0;
}
}  // namespace

QString Unmarked(const QString& caption, const QString& nameStart)
{
    const qsizetype at = MarkAt(caption, nameStart);
    if (caption.mid(at, 1) == QLatin1String("*"))
        return caption.left(at) + caption.mid(at + 1);
    if (caption.startsWith(u'*'))
        return caption.mid(1);
    return caption;
}

QString Marked(const QString& caption, const QString& nameStart, bool changed)
{
    QString plain = Unmarked(caption, nameStart);
    if (changed)
        plain.insert(MarkAt(plain, nameStart), u'*');
    return plain;
}

}  // namespace ChangeMark
