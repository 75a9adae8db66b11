#pragma once
// Little-endian fields read from an untrusted file through a block buffer. The source knows
// how many bytes the file holds, so a reader can test every count and length against what
// is left before it allocates anything; reading past the end throws instead of inventing
// zeros.
#include "common/Currency.h"
#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>

class QIODevice;

class ByteSource {
public:
    // `size` is the number of bytes the device will deliver from its current position.
    ByteSource(QIODevice& device, qint64 size);
    ByteSource(const ByteSource&) = delete;
    ByteSource& operator=(const ByteSource&) = delete;

    qint64 Remaining() const { return size_ - consumed_; }
    // Byte position of the next byte to read, counted from 0.
    qint64 Position() const { return consumed_; }

    uint8_t U8();
    int16_t I16();
    int32_t I32();
    Currency Money();
    // The next `count` bytes; the view stays valid until the next call. `count` is at most
    // MaxTake, which covers every field of the formats (a text is at most 65535 bytes).
    QByteArrayView Take(qsizetype count);
    void Skip(qint64 count);

    // At least the next `count` bytes in one piece, not consumed: for a reader that takes a
    // whole record at once. Valid until the next call; a record is at most some 64 KiB.
    const char* Peek(qsizetype count)
    {
        if (end_ - begin_ < count)
            Fill(count);
        return buffer_.constData() + begin_;
    }
    // Consumes `count` bytes that Peek has made available.
    void Advance(qsizetype count)
    {
        begin_ += count;
        consumed_ += count;
    }

    // Throws the error of a file that ends before `count` more bytes.
    void Require(qint64 count) const;

    static constexpr qsizetype MaxTake = 1 << 16;

private:
    void Fill(qsizetype count);

    QIODevice& device_;
    qint64 size_;
    qint64 consumed_ = 0;
    QByteArray buffer_;    // allocated once per size needed; reused for every block
    qsizetype begin_ = 0;  // first unread byte of buffer_
    qsizetype end_ = 0;    // past the last byte read into buffer_
};
