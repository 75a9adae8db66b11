#pragma once
// The mark of unsaved changes in a window's caption: an asterisk before the document's name.
// `nameStart` is the caption's text before the name ("Varnok V1.0 : "); a caption that does
// not begin with it takes the asterisk before its whole text.
#include <QString>

namespace ChangeMark {
QString Marked(const QString& caption, const QString& nameStart, bool changed);
// The caption without the mark, as the program writes it into its files.
QString Unmarked(const QString& caption, const QString& nameStart);
}  // namespace ChangeMark
