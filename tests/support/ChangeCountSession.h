#pragma once
// Random sessions of a document's commands with the test's oracle of its count of changes: the
// bytes a save would write. Whenever they differ from those of the last save, the document's
// count must differ from the one recorded at that save.
#include <QByteArray>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <utility>

class ChangeCountSession {
public:
    ChangeCountSession(uint32_t seed, std::function<QByteArray()> bytes, std::function<uint64_t()> revision)
        : random_(seed), bytes_(std::move(bytes)), revision_(std::move(revision))
    {
    }

    void Save()
    {
        savedBytes_ = bytes_();
        savedRevision_ = revision_();
    }
    const QByteArray& SavedBytes() const { return savedBytes_; }
    bool CountSeesEveryChange() const { return bytes_() == savedBytes_ || revision_() != savedRevision_; }
    // `from` where the range is empty (a table shrunk to its title row).
    int Pick(int from, int to) { return std::uniform_int_distribution<int>(from, std::max(from, to))(random_); }

    // `step` runs one command and names it; the oracle is asked after each.
    void Run(int steps, const std::function<const char*()>& step)
    {
        Save();
        for (int i = 0; i < steps; ++i) {
            const char* command = step();
            ASSERT_TRUE(CountSeesEveryChange()) << "step " << i << ": " << command << "\nsaved:\n"
                                                << savedBytes_.left(400).toStdString() << "\nnow:\n"
                                                << bytes_().left(400).toStdString();
        }
    }

private:
    std::mt19937 random_;
    std::function<QByteArray()> bytes_;
    std::function<uint64_t()> revision_;
    QByteArray savedBytes_;
    uint64_t savedRevision_ = 0;
};
