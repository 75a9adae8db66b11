/*
 * Tests the pieces that track unsaved edits. RevisionCount numbers each change so that no two
 * documents share a number, and DocumentChanges compares the current revision with the one
 * recorded at Reset, reporting each switch of the changed mark through a callback. WritesSameBytes
 * tells whether a writer reproduces a readable device's bytes exactly, and ChangeMark adds or
 * removes the asterisk in a window title.
 */
#include "common/ChangeMark.h"
#include "common/DocumentChanges.h"
#include "common/RevisionCount.h"
#include "common/SameBytes.h"

#include <QBuffer>
#include <QString>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

// A document that counts its changes where they are made, as the programs' models do.
struct CountingDocument {
    QString text;
    RevisionCount revision;
    int reads = 0;
    // Each Set counts a change, even when the new text equals the old.
    void Set(const QString& to)
    {
        text = to;
        revision.Count();
    }
    // Each read of the revision is also counted in reads.
    uint64_t Revision()
    {
        ++reads;
        return revision.Value();
    }
};

// Reports whether writing written, in slices of piece bytes, gives exactly the bytes of reference.
bool SameAs(const QByteArray& reference, const QByteArray& written, qsizetype piece = 3)
{
    QBuffer buffer;
    buffer.setData(reference);
    buffer.open(QIODevice::ReadOnly);
    return WritesSameBytes(buffer, [&](QIODevice& device) {
        // Written in pieces, as a buffered writer does: only the bytes count.
        for (qsizetype at = 0; at < written.size(); at += piece)
            device.write(written.mid(at, piece));
    });
}

}  // namespace

TEST(RevisionCount, GivesEveryChangeANumberNoOtherDocumentHolds)
{
    RevisionCount a;
    RevisionCount b;
    EXPECT_NE(a.Value(), b.Value());
    const uint64_t before = a.Value();
    a.Count();
    EXPECT_NE(a.Value(), before);
    // A copy keeps its source's number.
    const RevisionCount copy = a;  // the same content
    EXPECT_EQ(copy.Value(), a.Value());
    // A document assigned in place of another never shows a number recorded for either.
    const uint64_t aBefore = a.Value();
    // After assignment a holds a fresh number, equal neither to its old one nor to b's.
    a = b;
    EXPECT_NE(a.Value(), aBefore);
    EXPECT_NE(a.Value(), b.Value());
    a = RevisionCount(b);
    EXPECT_NE(a.Value(), b.Value());
}

TEST(DocumentChanges, MarksACountedChangeAndKeepsTheMarkUntilReset)
{
    CountingDocument doc;
    doc.text = QStringLiteral("one");
    std::vector<bool> marks;
    // The first function gives the document's revision; the second receives each change of the
    // mark, so marks records only switches.
    DocumentChanges changes([&doc] { return doc.Revision(); }, [&marks](bool changed) { marks.push_back(changed); });
    // Reset records the current revision as the saved state.
    changes.Reset();
    EXPECT_FALSE(changes.Check());  // nothing was changed
    doc.Set(QStringLiteral("two"));
    EXPECT_TRUE(changes.Check());
    doc.Set(QStringLiteral("one"));  // typed back as it was: still an edited document
    // The revision has moved on twice, so text that matches its saved form does not clear the
    // mark.
    EXPECT_TRUE(changes.Check());
    changes.Reset();
    EXPECT_FALSE(changes.Marked());
    EXPECT_FALSE(changes.Check());
    // Typing marks at once, before the text is stored.
    changes.Edited();
    EXPECT_TRUE(changes.Marked());
    // Calls that find the mark already set or already clear add nothing: marks holds true from the
    // first changed Check, false from Reset and true from Edited.
    EXPECT_EQ(marks, (std::vector<bool>{true, false, true}));
}

TEST(SameBytes, TellsTheReferencesBytesFromAnyOtherAndAFailedWriteFromBoth)
{
    struct Case {
        const char* name;
        QByteArray reference;
        QByteArray written;
        bool same;
    };
    const QByteArray table = "a,b\r\n1,2\r\n";
    const Case cases[] = {
        {"alike", table, table, true},
        {"one byte other", table, "a,b\r\n1,3\r\n", false},
        {"one more line", table, table + "\r\n", false},
        {"one line less", table, "a,b\r\n", false},
        {"both empty", "", "", true},
        {"nothing written", table, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SameAs(c.reference, c.written), c.same);
        // 1 << 17 is 131072 bytes, so each write carries the whole table at once.
        EXPECT_EQ(SameAs(c.reference, c.written, 1 << 17), c.same) << "pieces longer than the comparison's";
    }
    QBuffer reference;
    reference.setData(table);
    reference.open(QIODevice::ReadOnly);
    EXPECT_FALSE(WritesSameBytes(reference, [&](QIODevice& device) {
        device.write(table);
        // Every byte is written before the throw, yet the result is still false.
        throw std::runtime_error("no column");
    })) << "a writer that fails counts as different, even after writing every byte";
    QBuffer unreadable;
    // The unopened buffer cannot be read, so even a writer of the full table is judged different.
    EXPECT_FALSE(WritesSameBytes(unreadable, [&](QIODevice& device) { device.write(table); }));
}

TEST(ChangeMark, PutsTheAsteriskBeforeTheNameAndTakesItAwayAgain)
{
    // start is the fixed part of the title in front of the file name.
    const QString start = QStringLiteral("Varnok V1.0 : ");
    struct Case {
        QString plain;
        QString marked;
    };
    const Case cases[] = {
        {QStringLiteral("Varnok V1.0 : /home/k/t.csv"), QStringLiteral("Varnok V1.0 : */home/k/t.csv")},
        {QStringLiteral("Varnok V1.0 : "), QStringLiteral("Varnok V1.0 : *")},
        {QStringLiteral("Varnok V1.0 Ready"), QStringLiteral("*Varnok V1.0 Ready")},
    };
    for (const Case& c : cases) {
        // When the title begins with start the asterisk goes right after it; otherwise it goes in
        // front of the whole title.
        EXPECT_EQ(ChangeMark::Marked(c.plain, start, true), c.marked);
        EXPECT_EQ(ChangeMark::Marked(c.marked, start, true), c.marked) << "marked once only";
        EXPECT_EQ(ChangeMark::Marked(c.marked, start, false), c.plain);
        EXPECT_EQ(ChangeMark::Unmarked(c.marked, start), c.plain);
        EXPECT_EQ(ChangeMark::Unmarked(c.plain, start), c.plain);
    }
}
