#include "common/ChangeMark.h"
#include "common/ContentFingerprint.h"
#include "common/DocumentChanges.h"

#include <QIODevice>
#include <QString>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

// A document whose save writes its text; the fingerprint counts how often it is taken.
struct TextDocument {
    QString text;
    int looks = 0;
    QByteArray Fingerprint()
    {
        ++looks;
        return ContentFingerprint([this](QIODevice& device) { device.write(text.toUtf8()); });
    }
};

}  // namespace

TEST(ContentFingerprint, GivesAlikeBytesOneFingerprintAndAnyDifferenceAnother)
{
    const auto of = [](const QByteArray& bytes) {
        return ContentFingerprint([&bytes](QIODevice& device) {
            // Written in pieces, as a buffered writer does: only the bytes count.
            for (qsizetype at = 0; at < bytes.size(); at += 3)
                device.write(bytes.mid(at, 3));
        });
    };
    EXPECT_EQ(of("a,b\r\n1,2\r\n"), of("a,b\r\n1,2\r\n"));
    EXPECT_NE(of("a,b\r\n1,2\r\n"), of("a,b\r\n1,3\r\n"));
    EXPECT_NE(of("a,b\r\n"), of("a,b\r\n\r\n"));
    EXPECT_NE(of(""), QByteArray());
    // A writer that fails has no fingerprint a written document could share.
    EXPECT_EQ(ContentFingerprint([](QIODevice&) { throw std::runtime_error("no column"); }), QByteArray());
}

TEST(DocumentChanges, MarksWhatASaveWouldWriteDifferentlyAndKeepsTheMarkUntilReset)
{
    TextDocument doc{QStringLiteral("one")};
    std::vector<bool> marks;
    DocumentChanges changes([&doc] { return doc.Fingerprint(); }, [&marks](bool changed) { marks.push_back(changed); });
    changes.Reset();
    EXPECT_FALSE(changes.Check());  // a look after input that changed nothing
    doc.text = QStringLiteral("two");
    EXPECT_TRUE(changes.Check());
    const int looks = doc.looks;
    doc.text = QStringLiteral("one");  // typed back as it was: still an edited document
    EXPECT_TRUE(changes.Check());
    EXPECT_EQ(doc.looks, looks) << "once changed, no further look at the whole document";
    changes.Reset();
    EXPECT_FALSE(changes.Marked());
    // Typing marks at once, without a look at the whole document.
    const int looksBeforeTyping = doc.looks;
    changes.Edited();
    EXPECT_TRUE(changes.Marked());
    EXPECT_EQ(doc.looks, looksBeforeTyping);
    EXPECT_EQ(marks, (std::vector<bool>{true, false, true}));
}

TEST(ChangeMark, PutsTheAsteriskBeforeTheNameAndTakesItAwayAgain)
{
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
        EXPECT_EQ(ChangeMark::Marked(c.plain, start, true), c.marked);
        EXPECT_EQ(ChangeMark::Marked(c.marked, start, true), c.marked) << "marked once only";
        EXPECT_EQ(ChangeMark::Marked(c.marked, start, false), c.plain);
        EXPECT_EQ(ChangeMark::Unmarked(c.marked, start), c.plain);
        EXPECT_EQ(ChangeMark::Unmarked(c.plain, start), c.plain);
    }
}
