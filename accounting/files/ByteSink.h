#pragma once
// Little-endian fields gathered in memory and handed to the device in large blocks, so that
// a project of a million lines costs a few hundred writes, not millions.
#include "common/Currency.h"
#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>

class QIODevice;

class ByteSink {
public:
    explicit ByteSink(QIODevice& device);
    ByteSink(const ByteSink&) = delete;
    ByteSink& operator=(const ByteSink&) = delete;

    void U8(uint8_t value) { buffer_.append(static_cast<char>(value)); MaybeFlush(); }
    void I16(int16_t value);
    void I32(int32_t value);
    void Money(Currency value);
    void Bytes(QByteArrayView bytes);
    void Zeros(qint64 count);

    // Hands everything gathered to the device; throws RuntimeError when it refuses.
    void Flush();
    // Bytes handed over or gathered so far.
    qint64 Position() const { return written_ + buffer_.size(); }

private:
    void MaybeFlush() { if (buffer_.size() >= FlushSize) Flush(); }

    static constexpr qsizetype FlushSize = 1 << 20;
    QIODevice& device_;
    QByteArray buffer_;
    qint64 written_ = 0;
};
