#include "common/SameBytes.h"

#include <QByteArray>
#include <algorithm>

namespace {

struct Differs {};

// A write-only device that reads the reference as far as it is written and stops the writer
// at the first byte of difference.
class ComparingDevice : public QIODevice {
public:
    explicit ComparingDevice(QIODevice& reference) : reference_(reference) { open(QIODevice::WriteOnly); }
    bool ReferenceEnded() const { return reference_.atEnd(); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        qint64 done = 0;
        while (done < length) {
            const qint64 piece = std::min<qint64>(length - done, ChunkBytes);
            chunk_.resize(piece);
            if (reference_.read(chunk_.data(), piece) != piece ||
                !std::equal(chunk_.cbegin(), chunk_.cend(), data + done))
                throw Differs{};
            done += piece;
        }
        return length;
    }

private:
    static constexpr qint64 ChunkBytes = 1 << 16;
    QIODevice& reference_;
    QByteArray chunk_;
};

}  // namespace

bool WritesSameBytes(QIODevice& reference, const std::function<void(QIODevice&)>& write)
{
    try {
        ComparingDevice device(reference);
        write(device);
        return device.ReferenceEnded();
    } catch (...) {
        // A difference, a writer that failed or memory that ran out alike.
        return false;
    }
}
