#include "calculator/engine/CalculatorSettingsFile.h"
#include "platform/CodePage.h"
#include "platform/LocaleInfo.h"
#include "common/RuntimeError.h"
#include "tests/support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

#include "tests/support/LocaleLetters.h"
#include "tests/support/PythonCodecs.h"

namespace {

QByteArray Golden() {
    QFile file(QStringLiteral(SUITE_FIXTURES "/calculator/Quorvel.cfg"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

CalculatorSettings Defaults() {
    CalculatorSettings settings;
    for (auto& button : settings.buttons) button = {QStringLiteral("d"), QStringLiteral("D"), QStringLiteral("tip")};
    settings.scores[5] = HighScore{QStringLiteral("old"), 3};
    return settings;
}

// What the golden file holds, as the program keeps it.
CalculatorSettings GoldenSettings() {
    const QStringList builtins = {QStringLiteral("Exp"),  QStringLiteral("Log"),  QStringLiteral("Sqr"),
                                  QStringLiteral("Sin"),  QStringLiteral("Cos"),  QStringLiteral("Tan"),
                                  QStringLiteral("Cot"),  QStringLiteral("Csc"),  QStringLiteral("Sec"),
                                  QStringLiteral("Asin"), QStringLiteral("Acos"), QStringLiteral("Atan"),
                                  QStringLiteral("Fix"),  QStringLiteral("Int"),  QStringLiteral("Roun")};
    const CalculatorSettings decoded = CalculatorSettingsFile::Decode(Golden(), Defaults());
    CalculatorSettings settings = decoded;
    for (int i = 0; i < builtins.size(); ++i) EXPECT_EQ(settings.buttons[static_cast<size_t>(i)].caption, builtins[i]);
    return settings;
}

TEST(CalculatorSettingsFileTest, TheFileIsByteExactAgainstItsLayout) {
    const CalculatorSettings settings = GoldenSettings();
    EXPECT_EQ(settings.buttons[15].formula, QStringLiteral("(4*3.14159265358979*X^3)/3"));
    EXPECT_EQ(settings.buttons[18].caption, QStringLiteral("Vat"));
    EXPECT_EQ(settings.buttons[18].toolTip, QStringLiteral("Value added tax \u00e9"));
    EXPECT_EQ(settings.buttons[22].toolTip, QStringLiteral("Custom function button..."));
    EXPECT_EQ(settings.scores[0], (HighScore{QStringLiteral("Ann"), 42}));
    EXPECT_EQ(settings.scores[1], (HighScore{QString(), 12}));  // an empty name is a text
    EXPECT_EQ(settings.scores[2], (HighScore{std::nullopt, 0}));
    EXPECT_EQ(settings.scores[20], (HighScore{QStringLiteral("Bo"), 7}));
    EXPECT_EQ(settings.scores[39], (HighScore{std::nullopt, -2}));
    EXPECT_EQ(settings.scores[5], (HighScore{std::nullopt, 0}));  // read over the default
    EXPECT_EQ(CalculatorSettingsFile::Encode(settings), Golden());

    // All texts and names empty: 69 x 4 + 40 x 4 bytes.
    CalculatorSettings empty;
    EXPECT_EQ(CalculatorSettingsFile::Encode(empty).size(), 436 - 40 * 2 + 40 * 2);
    EXPECT_EQ(CalculatorSettingsFile::Decode(CalculatorSettingsFile::Encode(empty), Defaults()).buttons[0],
              FunctionButtonTexts{});
}

// Texts the code page lacks are kept, in UTF-8 under a type code of their own; every text the
// code page holds keeps its bytes, so old files read as before.
TEST(CalculatorSettingsFileTest, TextsBeyondTheCodePageAreKept) {
    CalculatorSettings settings = GoldenSettings();
    settings.buttons[18] = {QStringLiteral("\u03a9m"), QStringLiteral("X/2"), QStringLiteral("Ohm \u03a9 \U0001F600")};
    settings.scores[0].name = QStringLiteral("Zo\u00eb \u0141");
    const QByteArray bytes = CalculatorSettingsFile::Encode(settings);
    EXPECT_EQ(CalculatorSettingsFile::Decode(bytes, Defaults()), settings);
    EXPECT_TRUE(bytes.contains(QByteArray("\x08\x01\x03\x00\xCE\xA9m", 7)));
    EXPECT_TRUE(bytes.contains(QByteArray("\x08\x00\x03\x00X/2", 7)));

    // A long text is cut between characters, never inside one.
    settings.buttons[0].toolTip = QString(20000, QChar(0x03a9));
    const CalculatorSettings cut = CalculatorSettingsFile::Decode(CalculatorSettingsFile::Encode(settings), Defaults());
    EXPECT_EQ(cut.buttons[0].toolTip, QString(16383, QChar(0x03a9)));
    EXPECT_EQ(cut.buttons[18], settings.buttons[18]);
}

// A file cut anywhere, or with a foreign item, gives what it holds up to there and the
// defaults after it.
TEST(CalculatorSettingsFileTest, ADamagedFileGivesTheDefaultsForWhatCannotBeRead) {
    const QByteArray golden = Golden();
    const CalculatorSettings full = GoldenSettings();
    for (qsizetype cut = 0; cut < golden.size(); cut += 7) {
        const CalculatorSettings read = CalculatorSettingsFile::Decode(golden.left(cut), Defaults());
        EXPECT_EQ(read.scores[39].score, 0) << cut;  // the last item needs the whole file
    }
    // Cut inside button 1's caption: button 0 is read, the rest stays as it was.
    const qsizetype button0 = 3 * 4 + full.buttons[0].caption.size() + full.buttons[0].toolTip.size();
    const qsizetype inCaption = button0 + 4 + 1;
    const CalculatorSettings cut = CalculatorSettingsFile::Decode(golden.left(inCaption), Defaults());
    EXPECT_EQ(cut.buttons[0], full.buttons[0]);
    EXPECT_EQ(cut.buttons[1], Defaults().buttons[1]);

    QByteArray foreign = golden;
    foreign[0] = 5;  // no type this file knows
    EXPECT_EQ(CalculatorSettingsFile::Decode(foreign, Defaults()), Defaults());
    QByteArray negative = golden;
    negative[2] = '\xff';
    negative[3] = '\xff';  // a length of -1
    EXPECT_EQ(CalculatorSettingsFile::Decode(negative, Defaults()), Defaults());
    QByteArray huge = golden.left(4);
    huge[2] = '\xff';
    huge[3] = '\x7f';  // 32767 characters announced, none there
    EXPECT_EQ(CalculatorSettingsFile::Decode(huge, Defaults()), Defaults());
}

// A settings file built item by item, so that one item can be damaged: the 69 texts, then
// for each slot its name and its score.
class ItemFile {
public:
    explicit ItemFile(const CalculatorSettings& settings) {
        for (const FunctionButtonTexts& button : settings.buttons)
            for (const QString* text : {&button.caption, &button.formula, &button.toolTip}) items_.append(Text(*text));
        for (const HighScore& slot : settings.scores) {
            items_.append(slot.name ? Text(*slot.name) : QByteArray(2, '\0'));
            char score[2];
            qToLittleEndian(slot.score, score);
            items_.append(QByteArray(score, 2));
        }
    }
    static int ButtonItem(int button, int field) { return 3 * button + field; }
    static int NameItem(int slot) { return 3 * EditableFunctionButtons + 2 * slot; }

    void Replace(int item, const QByteArray& bytes) { items_[item] = bytes; }
    QByteArray Bytes() const { return items_.join(); }
    qsizetype Offset(int item) const {
        qsizetype at = 0;
        for (int i = 0; i < item; ++i) at += items_[i].size();
        return at;
    }

    static QByteArray Text(const QString& text) {
        const QByteArray chars = text.toLatin1();
        return Item(8, chars);
    }
    static QByteArray Item(int16_t code, const QByteArray& chars) {
        char head[4];
        qToLittleEndian(code, head);
        qToLittleEndian(static_cast<int16_t>(chars.size()), head + 2);
        return QByteArray(head, 4) + chars;
    }

private:
    QList<QByteArray> items_;
};

// Every button and slot holds something of its own, so that a value lost shows.
CalculatorSettings Distinct() {
    CalculatorSettings settings;
    for (int i = 0; i < EditableFunctionButtons; ++i) {
        settings.buttons[static_cast<size_t>(i)] = {QStringLiteral("B%1").arg(i), QStringLiteral("X*%1").arg(i),
                                                    QStringLiteral("Tip %1").arg(i)};
    }
    for (int slot = 0; slot < HighScoreSlots; ++slot)
        settings.scores[static_cast<size_t>(slot)] = HighScore{QStringLiteral("P%1").arg(slot), static_cast<int16_t>(100 - slot)};
    return settings;
}

// A damaged item costs only itself where its length is known; where reading cannot find the
// next item, what came before it is kept and the rest stays at the defaults.
TEST(CalculatorSettingsFileTest, OnlyWhatCannotBeReadIsLost) {
    const CalculatorSettings full = Distinct();
    const QByteArray unreadable = ItemFile::Item(0x108, QByteArray(10923, '\xff'));
    const auto replaced = [&](int item, const QByteArray& bytes) {
        return [&full, item, bytes] {
            ItemFile file(full);
            file.Replace(item, bytes);
            return file.Bytes();
        };
    };
    const auto keptBut = [&](const std::function<void(CalculatorSettings&)>& lose) {
        CalculatorSettings expected = full;
        lose(expected);
        return expected;
    };
    const auto fromButton = [&](int button, int field) {
        return [=](CalculatorSettings& s) {
            const CalculatorSettings d = Defaults();
            for (int i = button * 3 + field; i < 3 * EditableFunctionButtons; ++i) {
                FunctionButtonTexts& b = s.buttons[static_cast<size_t>(i / 3)];
                const FunctionButtonTexts& db = d.buttons[static_cast<size_t>(i / 3)];
                (i % 3 == 0 ? b.caption : i % 3 == 1 ? b.formula : b.toolTip) =
                    i % 3 == 0 ? db.caption : i % 3 == 1 ? db.formula : db.toolTip;
            }
            s.scores = d.scores;
        };
    };
    const struct Case {
        const char* name;
        std::function<QByteArray()> bytes;
        CalculatorSettings expected;
    } cases[] = {
        {"unreadable caption at the first button",
         replaced(ItemFile::ButtonItem(0, 0), unreadable),
         keptBut([](CalculatorSettings& s) { s.buttons[0].caption = Defaults().buttons[0].caption; })},
        {"unreadable caption at a middle button",
         replaced(ItemFile::ButtonItem(11, 0), unreadable),
         keptBut([](CalculatorSettings& s) { s.buttons[11].caption = Defaults().buttons[11].caption; })},
        {"unreadable caption at the last button",
         replaced(ItemFile::ButtonItem(22, 0), unreadable),
         keptBut([](CalculatorSettings& s) { s.buttons[22].caption = Defaults().buttons[22].caption; })},
        {"unreadable name in the score table",
         replaced(ItemFile::NameItem(7), unreadable),
         keptBut([](CalculatorSettings& s) { s.scores[7].name = Defaults().scores[7].name; })},
        {"a foreign type code at button 5's tip",
         replaced(ItemFile::ButtonItem(5, 2), ItemFile::Item(5, "Tip 5")),
         keptBut(fromButton(5, 2))},
        {"a score table cut inside slot 25's name",
         [&] {
             ItemFile file(full);
             return file.Bytes().left(file.Offset(ItemFile::NameItem(25)) + 5);
         },
         keptBut([](CalculatorSettings& s) {
             for (int slot = 25; slot < HighScoreSlots; ++slot)
                 s.scores[static_cast<size_t>(slot)] = Defaults().scores[static_cast<size_t>(slot)];
         })},
        {"a file cut before the last score",
         [&] {
             const QByteArray whole = ItemFile(full).Bytes();
             return whole.left(whole.size() - 1);
         },
         keptBut([](CalculatorSettings& s) { s.scores[39].score = Defaults().scores[39].score; })},
    };
    EXPECT_EQ(ItemFile(full).Bytes(), CalculatorSettingsFile::Encode(full));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CalculatorSettings read = CalculatorSettingsFile::Decode(c.bytes(), Defaults());
        EXPECT_EQ(read, c.expected);
        EXPECT_EQ(CalculatorSettingsFile::Decode(CalculatorSettingsFile::Encode(read), Defaults()), read);
    }
}

// Invalid UTF-8 reads as U+FFFD, which takes three bytes when written again: a text that would
// then pass the length limit is an item the reader refuses, so that reading, writing and reading
// again give the same settings. A shorter run of invalid bytes stays readable.
TEST(CalculatorSettingsFileTest, InvalidBytesReadOnlyAsWhatWritesBackWhole) {
    for (const int length : {10922, 10923, 32767}) {
        QByteArray bytes("\x08\x01", 2);
        char n[2];
        qToLittleEndian(static_cast<int16_t>(length), n);
        bytes.append(n, 2);
        bytes.append(QByteArray(length, '\xff'));
        const CalculatorSettings read = CalculatorSettingsFile::Decode(bytes, Defaults());
        EXPECT_EQ(CalculatorSettingsFile::Decode(CalculatorSettingsFile::Encode(read), Defaults()), read) << length;
        const QString expected = length <= 10922 ? QString(length, QChar(0xFFFD)) : Defaults().buttons[0].caption;
        EXPECT_EQ(read.buttons[0].caption, expected) << length;
    }
}

TEST(CalculatorSettingsFileTest, WritingLeavesSurplusBytesAndMakesAReadOnlyFileWritable) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Quorvel.cfg"));
    EXPECT_EQ(CalculatorSettingsFile::Read(path, Defaults()), Defaults());  // no file yet

    CalculatorSettingsFile::Write(path, GoldenSettings());
    EXPECT_EQ(QFileInfo(path).size(), Golden().size());
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    CalculatorSettings shorter;
    CalculatorSettingsFile::Write(path, shorter);
    EXPECT_TRUE(QFileInfo(path).permissions() & QFileDevice::WriteOwner);
    EXPECT_EQ(QFileInfo(path).size(), Golden().size());  // not shortened
    EXPECT_EQ(CalculatorSettingsFile::Read(path, Defaults()), shorter);

    QFile garbage(path);
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly | QIODevice::Truncate));
    garbage.write("\x08\x00\x10");
    garbage.close();
    EXPECT_EQ(CalculatorSettingsFile::Read(path, Defaults()), Defaults());
}

// Settings written onto a drive that fills, in one write the toolkit holds or one past its
// buffer, leave the old file as it was and name the full drive; with room, the same write
// keeps the old file's surplus after the new items.
TEST(CalculatorSettingsFileTest, AFullDriveKeepsTheOldSettingsAndIsNamed) {
    for (const int captionLength : {0, 1000}) {
        SCOPED_TRACE(captionLength);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Quorvel.cfg"));
        ASSERT_EQ(CalculatorSettingsFile::Write(path, GoldenSettings()), 0);
        const QByteArray old = [&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        CalculatorSettings settings;
        for (FunctionButtonTexts& button : settings.buttons) button.caption = QString(captionLength, u'c');
        ASSERT_GT(CalculatorSettingsFile::Encode(settings).size(), captionLength == 0 ? 400 : 20000);
        int failure = 0;
        {
            const FileSizeLimit roomLeft(100);
            failure = CalculatorSettingsFile::Write(path, settings);
        }
        EXPECT_EQ(failure, RuntimeErrorNumber::DiskFull);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), old);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Quorvel.cfg")});
    }
}

TEST(CalculatorSettingsFileTest, SettingsLieBesideTheProgramWhereItsFolderIsWritable) {
    QTemporaryDir program;
    QTemporaryDir config;
    EXPECT_EQ(CalculatorSettingsFile::PathFor(program.path(), QStringLiteral("Quorvel"), config.path()),
              QDir(program.path()).filePath(QStringLiteral("Quorvel.cfg")));
    const QString nested = config.filePath(QStringLiteral("Quorvel"));
    EXPECT_EQ(CalculatorSettingsFile::PathFor(program.filePath(QStringLiteral("missing")), QStringLiteral("Quorvel"), nested),
              QDir(nested).filePath(QStringLiteral("Quorvel.cfg")));
    EXPECT_TRUE(QFileInfo(nested).isDir());
}

}  // namespace

// A button named in the locale's own letters is kept in the locale's code page (type code 8), as
// Python's codecs read that page, and reads back as typed.
TEST(CalculatorSettingsFileTest, ALocalesLettersAreKeptInItsCodePage) {
    QList<std::pair<QByteArray, QString>> written;
    for (const LocaleLetters& l : LocalesWithLetters) {
        SCOPED_TRACE(l.locale);
        LocaleInfo::FromLocale(QLocale(QString::fromLatin1(l.locale)));
        CalculatorSettings settings = Defaults();
        settings.buttons[0].caption = QString::fromUtf16(l.letters);
        const QByteArray bytes = CalculatorSettingsFile::Encode(settings);
        EXPECT_EQ(qFromLittleEndian<int16_t>(bytes.constData()), 8);
        written.append({bytes.mid(4, qFromLittleEndian<int16_t>(bytes.constData() + 2)), CodePage::CodecName()});
        EXPECT_EQ(CalculatorSettingsFile::Decode(bytes, Defaults()), settings);
    }
    const auto read = PythonDecoded(written);
    for (qsizetype i = 0; i < read.size(); ++i)
        EXPECT_EQ(read[i], QString::fromUtf16(LocalesWithLetters[i].letters)) << LocalesWithLetters[i].locale;
}
