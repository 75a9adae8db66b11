#pragma once
// Whether a writer writes exactly the bytes a reference holds, compared as they are written:
// nothing is kept, and the comparison stops at the first byte of difference.
#include <QIODevice>
#include <functional>

// `write` writes the document to the device it is given; `reference` is read from where it
// stands. A writer that fails or a reference that cannot be read gives false: what cannot be
// shown the same counts as different.
bool WritesSameBytes(QIODevice& reference, const std::function<void(QIODevice&)>& write);
