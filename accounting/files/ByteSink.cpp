/*
 * Gathers little-endian fields in buffer_ and hands them to the device through FileErrors::Write
 * each time the buffer reaches FlushSize (1 MiB). A smaller tail stays gathered until the caller
 * calls Flush, so every writer ends with it. Position adds the bytes already written to those
 * still held.
 */
#include "accounting/files/ByteSink.h"

#include "common/RuntimeError.h"
#include "platform/FileErrors.h"

#include <QFileDevice>
#include <QIODevice>
#include <QtEndian>
#include <algorithm>

namespace {

template <typename T>
void AppendLittleEndian(QByteArray& buffer, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian<T>(value, bytes);
    buffer.append(bytes, sizeof(T));
}

}  // namespace

ByteSink::ByteSink(QIODevice& device) : device_(device)
{
    // The extra 64 KiB lets a field that lands just past FlushSize fit without the buffer growing
    // before MaybeFlush empties it.
    buffer_.reserve(FlushSize + 64 * 1024);
}

void ByteSink::I16(int16_t value)
{
    AppendLittleEndian(buffer_, value);
    MaybeFlush();
}

void ByteSink::I32(int32_t value)
{
    AppendLittleEndian(buffer_, value);
    MaybeFlush();
}

void ByteSink::Money(Currency value)
{
    AppendLittleEndian(buffer_, value.Raw());
    MaybeFlush();
}

void ByteSink::Bytes(QByteArrayView bytes)
{
    buffer_.append(bytes.data(), bytes.size());
    MaybeFlush();
}

void ByteSink::Zeros(qint64 count)
{
    while (count > 0) {
        // Zeros go in pieces of at most FlushSize, each followed by a flush check: a count of 3
        // MiB makes three 1 MiB appends and three writes, never one 3 MiB buffer.
        const qsizetype chunk = static_cast<qsizetype>(std::min<qint64>(count, FlushSize));
        buffer_.append(chunk, '\0');
        count -= chunk;
        MaybeFlush();
    }
}

void ByteSink::Flush()
{
    if (buffer_.isEmpty())
        return;
    FileErrors::Write(device_, buffer_);
    // written_ grows only after the write returned, so after a throw Position still counts the
    // unwritten bytes as held.
    written_ += buffer_.size();
    buffer_.resize(0);  // keeps the capacity for the next block
}
