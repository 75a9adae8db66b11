#include "SmallProject.h"

#include "accounting/files/BinaryProjectFile.h"
#include "accounting/files/TextProjectFile.h"
#include "accounting/model/EntryRecording.h"
#include "common/RuntimeError.h"

#include <QBuffer>
#include <QDate>
#include <gtest/gtest.h>
#include <random>

namespace journal_array_session_test {

namespace {

// Random sessions on one project: starts afresh, lines typed and edited, growth past the spare
// room, saves read back in both kinds of file, and reads that fail. The array is reused or
// replaced as its memory allows; whichever it is, after every step it is as long as the rule of
// that step makes it, lines 0..LastLine are the journal and every line above them is blank.
class Session {
public:
    explicit Session(unsigned seed) : random_(seed), project_(SmallProject()) { Remember(); }

    void Step()
    {
        switch (Pick(0, 9)) {
        case 0:
            project_.NewStart();
            size_ = Project::SpareLines + 1;
            Remember();
            break;
        case 1:
        case 2:
            Append(Pick(1, 6));
            break;
        case 3:
            Edit();
            break;
        case 4: {
            // Room for a line far above the journal, as a long paste asks for.
            const int32_t needed = project_.LastLine + Pick(1, 2 * Project::SpareLines);
            Grow(needed);
            break;
        }
        case 5:
        case 6:
            ReadBinaryBack();
            break;
        case 7:
            ReadTextBack();
            break;
        default:
            FailToRead();
            break;
        }
    }

    // The array's length and every one of its lines against what the session expects.
    void Check() const
    {
        ASSERT_EQ(project_.JournalLines.size(), size_);
        ASSERT_EQ(project_.LastLine + size_t{1}, journal_.size());
        const JournalLine blank;
        for (size_t i = 0; i < size_; ++i) {
            const JournalLine& expected = i < journal_.size() ? journal_[i] : blank;
            ASSERT_EQ(project_.JournalLines[i], expected) << "line " << i << " of " << size_;
        }
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    void Remember()
    {
        journal_.assign(project_.JournalLines.begin(), project_.JournalLines.begin() + project_.LastLine + 1);
        size_ = project_.JournalLines.size();
    }

    JournalLine AnyLine(bool endsEntry)
    {
        static const char* const folios[] = {"1020", "4000", "1230.1", "2100", "6100"};
        JournalLine line;
        line.EntryId = QString::number(Pick(1, 99999));
        line.EntryDate = *DateSerials::FromDate(QDate(2017, Pick(1, 12), Pick(1, 28)));
        line.Side = static_cast<uint8_t>(Pick(LineSide::Debit, LineSide::Credit));
        line.AccountFolio = *Currency::Parse(QString::fromLatin1(folios[Pick(0, 4)]));
        line.Amount = Currency::FromRaw(Pick(1, 9999999));
        line.Notes = endsEntry ? QStringLiteral("note %1").arg(Pick(0, 999)) : QString();
        line.ReconcileState = static_cast<uint8_t>(Pick(0, 2));
        return line;
    }

    // The expected length after room for line `needed` is made: the array grows only past its
    // end, and then to `needed` plus the spare room.
    void Grow(int32_t needed)
    {
        JournalRoom::Ensure(project_, needed);
        if (needed >= static_cast<int64_t>(size_))
            size_ = static_cast<size_t>(std::min<int64_t>(int64_t{needed} + Project::SpareLines, JournalRoom::MaxLastLine)) + 1;
    }

    void Append(int count)
    {
        Grow(project_.LastLine + count);
        for (int i = 1; i <= count; ++i) {
            const JournalLine line = AnyLine(i == count);
            project_.JournalLines[static_cast<size_t>(project_.LastLine) + 1] = line;
            ++project_.LastLine;
            journal_.push_back(line);
        }
    }

    void Edit()
    {
        const auto at = static_cast<size_t>(Pick(0, project_.LastLine));
        const JournalLine line = AnyLine(!journal_[at].Notes.isEmpty());
        project_.JournalLines[at] = line;
        journal_[at] = line;
    }

    QByteArray BinaryBytes() const
    {
        ProgressCounters counters;
        ProgressHook progress(counters);
        TextCuts cuts;
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        WriteBinaryProject(buffer, project_, progress, cuts);
        return bytes;
    }

    ProjectReadOutcome ReadBinary(QByteArray bytes)
    {
        ProgressCounters counters;
        ProgressHook progress(counters);
        QuietProjectHost host;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        return ReadBinaryProject(buffer, bytes.size(), project_, host, progress);
    }

    // A saved project opened again holds the same journal and the spare room after it.
    void ReadBinaryBack()
    {
        const std::vector<JournalLine> saved = journal_;
        ASSERT_EQ(ReadBinary(BinaryBytes()), ProjectReadOutcome::Read);
        ASSERT_EQ(project_.LastLine + size_t{1}, saved.size());
        size_ = saved.size() + Project::SpareLines;
    }

    // The text file orders each entry's lines by side: what it gives is what a project that
    // held no journal before reads from the same bytes.
    void ReadTextBack()
    {
        ProgressCounters counters;
        ProgressHook progress(counters);
        const QByteArray bytes = TextProjectBytes(project_, SmallProjectCaption, progress);
        QuietProjectHost host;
        Project reference = SmallProject();
        ASSERT_EQ(ReadTextProject(bytes, reference, SmallProjectLocale(), host, progress), ProjectReadOutcome::Read);
        ASSERT_EQ(ReadTextProject(bytes, project_, SmallProjectLocale(), host, progress), ProjectReadOutcome::Read);
        journal_.assign(reference.JournalLines.begin(), reference.JournalLines.begin() + reference.LastLine + 1);
        size_ = journal_.size() + Project::SpareLines;
    }

    // A file cut short within its journal is refused and the array is left as it was.
    void FailToRead()
    {
        const QByteArray bytes = BinaryBytes();
        const int32_t lastLine = project_.LastLine;
        bool refused = false;
        try {
            ReadBinary(bytes.left(bytes.size() - Pick(1, 30)));
        } catch (const RuntimeError&) {
            refused = true;
        }
        ASSERT_TRUE(refused);
        // The reader takes LastLine from the file before the journal, and the program drops a
        // project whose read failed; the session carries on with the one it had.
        project_.LastLine = lastLine;
    }

    std::mt19937 random_;
    Project project_;
    std::vector<JournalLine> journal_;  // lines 0..LastLine as the session made them
    size_t size_ = 0;
};

TEST(JournalArray, RandomSessionsKeepItsLengthAndEveryLineAboveTheJournalBlank)
{
    for (unsigned seed : {1u, 2u, std::random_device{}()}) {
        SCOPED_TRACE(seed);
        Session session(seed);
        for (int step = 0; step < 24; ++step) {
            SCOPED_TRACE(step);
            session.Step();
            session.Check();
            if (::testing::Test::HasFatalFailure())
                return;
        }
    }
}

}  // namespace

}  // namespace journal_array_session_test
