/*
 * Decides how a delimited file's bytes are read, and converts between bytes and text in that
 * encoding. Detect trusts a leading byte-order mark. Otherwise it runs IsValidUtf8 and picks UTF-8
 * only when the bytes are valid and hold at least one non-ASCII byte; anything else, pure ASCII
 * included, goes to the code page. Decode and Encode pick Qt's UTF-8 routines or CodePage by the
 * chosen encoding.
 */
#include "csveditor/data/TextEncoding.h"

#include "platform/CodePage.h"

#include <cstring>

namespace TextEncodings {

bool IsValidUtf8(QByteArrayView bytes, bool& hasNonAscii) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    hasNonAscii = false;
    qsizetype i = 0;
    while (i < n) {
        // Plain ASCII runs dominate; test eight bytes at a time.
        if (i + 8 <= n) {
            uint64_t word;
            std::memcpy(&word, p + i, 8);
            // The mask keeps each byte's top bit, so zero means all eight bytes are ASCII and the
            // whole word is skipped.
            if ((word & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        hasNonAscii = true;
        int follow;
        uint32_t code;
        // C0 and C1 could only start overlong two-byte forms, and F5 and above would lead past
        // U+10FFFF, so these lead bytes are rejected outright.
        if (c >= 0xC2 && c <= 0xDF) {
            follow = 1;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            follow = 2;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            follow = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        for (int k = 1; k <= follow; ++k) {
            // A sequence cut short by the end of the data is invalid, as is any follower not of
            // the form 10xxxxxx.
            if (i + k >= n || (p[i + k] & 0xC0) != 0x80) return false;
            code = (code << 6) | (p[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if ((follow == 2 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
            (follow == 3 && (code < 0x10000 || code > 0x10FFFF)))
            return false;
        i += follow + 1;
    }
    return true;
}

DetectedEncoding Detect(QByteArrayView bytes) {
    if (bytes.startsWith(QByteArrayView(ByteOrderMark, 3))) return {TextEncoding::Utf8, true};
    bool hasNonAscii = false;
    if (IsValidUtf8(bytes, hasNonAscii) && hasNonAscii) return {TextEncoding::Utf8, false};
    return {TextEncoding::CodePage, false};
}

QString Decode(QByteArrayView bytes, TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? QString::fromUtf8(bytes) : CodePage::Decode(bytes);
}

QByteArray Encode(QStringView text, TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? text.toUtf8() : CodePage::Encode(text);
}

}  // namespace TextEncodings
