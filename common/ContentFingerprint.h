#pragma once
// A digest of the bytes a writer gives, taken without writing them anywhere: two documents
// whose saves would write the same bytes have the same fingerprint, and any byte of
// difference gives another.
#include <QByteArray>
#include <functional>

class QIODevice;

// `write` writes the document to the device it is given. A writer that fails (throws) gives
// the empty fingerprint, which no written document has.
QByteArray ContentFingerprint(const std::function<void(QIODevice&)>& write);
