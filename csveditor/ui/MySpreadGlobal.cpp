#include "csveditor/ui/MySpreadGlobal.h"

namespace {
// A character of the first alphabet stands for the one at the same place in the second.
const QString CodedAlphabet = QStringLiteral("qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM");
const QString PlainAlphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
// Decodes to "- CSV Editor".
const QString StoredSuffix = QStringLiteral("- ELC Trozgk");
}  // namespace

QString DecodeText(const QString& text) {
    QString decoded;
    decoded.reserve(text.size());
    for (const QChar c : text) {
        const qsizetype at = CodedAlphabet.indexOf(c);
        decoded.append(at >= 0 ? PlainAlphabet.at(at) : c);
    }
    return decoded;
}

QString ProgramCaption() { return QStringLiteral("Varnok V1.0 ") + DecodeText(StoredSuffix); }
