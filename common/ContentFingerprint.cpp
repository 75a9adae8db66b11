/*
 * Hashes what a writer emits with SHA-256 through a write-only device that keeps none of the
 * bytes, so a document's save contents can be compared without writing a file.
 */
#include "common/ContentFingerprint.h"

#include <QCryptographicHash>
#include <QIODevice>
#include <exception>

namespace {

// A write-only device that keeps nothing but the digest of what passes through it.
class DigestDevice : public QIODevice {
public:
    DigestDevice() : hash_(QCryptographicHash::Sha256) { open(QIODevice::WriteOnly); }
    QByteArray Result() const { return hash_.result(); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        hash_.addData(QByteArrayView(data, static_cast<qsizetype>(length)));
        return length;
    }

private:
    QCryptographicHash hash_;
};

}  // namespace

QByteArray ContentFingerprint(const std::function<void(QIODevice&)>& write)
{
    try {
        DigestDevice device;
        write(device);
        return device.Result();
    } catch (const std::exception&) {
        return {};
    }
}
