/*
 * Checks SettingsStore through its public calls. Text saved under an application, section and key
 * comes back unchanged after a new store opens the same folder. A missing key gives the caller's
 * default, or an empty string when none is passed, and different applications and sections never
 * overwrite each other. The checked reads GetNumber, GetWhole and GetTrueFalse run over tables of
 * stored text, where each row gives what the read returns and what text the key holds afterwards.
 * Each test uses its own QTemporaryDir, so no two tests share files.
 */
#include "platform/SettingsStore.h"

#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

#include "tests/platform/QtPrinting.h"

TEST(SettingsStore, ValuesComeBackAsSavedAndMissingKeysGiveTheDefault)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The values cover text a settings file format may treat specially: empty text, commas, a
    // leading space, quotes, backslashes, an @Variant prefix, non-ASCII letters, a newline, and =
    // and ; signs.
    const QString values[] = {
        QString(""), QStringLiteral("Arial"), QStringLiteral("a,b, c"), QStringLiteral("@Variant(x)"),
        QStringLiteral(" blank before"), QStringLiteral("say \"hi\""), QStringLiteral("C:\\Program Files\\x.exe"),
        QStringLiteral("12345.5"), QStringLiteral("caf\u00E9 \u20AC"), QStringLiteral("two\nlines"),
        QStringLiteral("semi;colon=equals"),
    };
    {
        // The first store is destroyed at the end of this scope, so the reads below go through
        // what it left in the folder rather than through its memory.
        SettingsStore store(folder.path());
        for (int i = 0; i < int(std::size(values)); ++i)
            store.Save(QStringLiteral("Calvorn"), QStringLiteral("Settings"), QStringLiteral("Key%1").arg(i), values[i]);
    }
    SettingsStore reopened(folder.path());
    for (int i = 0; i < int(std::size(values)); ++i) {
        EXPECT_EQ(reopened.Get(QStringLiteral("Calvorn"), QStringLiteral("Settings"), QStringLiteral("Key%1").arg(i),
                               QStringLiteral("default")),
                  values[i])
            << i;
    }
    EXPECT_EQ(reopened.Get(QStringLiteral("Calvorn"), QStringLiteral("Settings"), QStringLiteral("Missing"),
                           QStringLiteral("fallback")),
              QStringLiteral("fallback"));
    // With no default given, a missing key reads as a null QString.
    EXPECT_EQ(reopened.Get(QStringLiteral("Calvorn"), QStringLiteral("Settings"), QStringLiteral("Missing")), QString());
}

TEST(SettingsStore, ApplicationsAndSectionsAreKeptApart)
{
    QTemporaryDir folder;
    SettingsStore store(folder.path());
    store.Save(QStringLiteral("Calvorn"), QStringLiteral("Settings"), QStringLiteral("Width"), QStringLiteral("1"));
    store.Save(QStringLiteral("QX"), QStringLiteral("Settings"), QStringLiteral("Width"), QStringLiteral("2"));
    store.Save(QStringLiteral("QX"), QStringLiteral("Other"), QStringLiteral("Width"), QStringLiteral("3"));
    // Saving a key again replaces its value, so QX/Settings/Width ends as 4, not 2.
    store.Save(QStringLiteral("QX"), QStringLiteral("Settings"), QStringLiteral("Width"), QStringLiteral("4"));
    EXPECT_EQ(store.Get(QStringLiteral("Calvorn"), QStringLiteral("Settings"), QStringLiteral("Width")), QStringLiteral("1"));
    EXPECT_EQ(store.Get(QStringLiteral("QX"), QStringLiteral("Settings"), QStringLiteral("Width")), QStringLiteral("4"));
    // Two applications and three sections in all leave exactly two files in the folder.
    EXPECT_EQ(store.Get(QStringLiteral("QX"), QStringLiteral("Other"), QStringLiteral("Width")), QStringLiteral("3"));
    // Everything went into the given folder.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2);
}

TEST(SettingsStore, MissingFolderIsCreatedOnSave)
{
    QTemporaryDir folder;
    // Neither a nor b exists yet, so Save has to create both levels of folder.
    const QString nested = folder.filePath(QStringLiteral("a/b"));
    // Each store here is a temporary, so the saving one is gone before the second one reads.
    SettingsStore(nested).Save(QStringLiteral("Varnok"), QStringLiteral("Settings"), QStringLiteral("Delim"), QStringLiteral(";"));
    EXPECT_EQ(SettingsStore(nested).Get(QStringLiteral("Varnok"), QStringLiteral("Settings"), QStringLiteral("Delim")),
              QStringLiteral(";"));
}

// A hand-edited or damaged file never hands a program a number it cannot use: each checked
// read gives the default for what is no finite number within its range, and writes the
// default back, so that the file reads sound from then on.
TEST(SettingsStore, CheckedReadsGiveTheDefaultForHostileValuesAndWriteItBack)
{
    // Worked rows: "-1" lies below GetNumber's floor of 1 but inside GetWhole's -5 to 32767.
    // "32767.4" rounds to 32767 and is kept, while "32767.5" rounds to even, 32768, which is over
    // the ceiling. "-5.5" rounds to -6, below -5. " 250 " is accepted once trimmed, but "12,5" and
    // "0x10" are not read as numbers.
    const struct {
        const char* stored;
        bool number;  // GetNumber over 1 .. 1e6 keeps it
        bool whole;   // GetWhole over -5 .. 32767 keeps it
    } cases[] = {
        {"inf", false, false},       {"-inf", false, false},     {"nan", false, false},
        {"-1", false, true},         {"3e38", false, false},     {"2147483647", false, false},
        {"9.3e18", false, false},    {"1e400", false, false},    {"wide", false, false},
        {"", false, false},          {"12,5", false, false},     {"0x10", false, false},
        {"135", true, true},         {" 250 ", true, true},      {"2.5", true, true},
        {"32767.4", true, true},     {"32767.5", true, false},   {"-5.5", false, false},
    };
    QTemporaryDir folder;
    SettingsStore store(folder.path());
    const QString app = QStringLiteral("Varnok"), section = QStringLiteral("Settings");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const QString stored = QString::fromLatin1(c.stored);
        store.Save(app, section, QStringLiteral("N"), stored);
        const double number = store.GetNumber(app, section, QStringLiteral("N"), 77, 1, 1e6);
        // A kept value equals the trimmed text read as a double, so " 250 " gives 250.
        EXPECT_EQ(number, c.number ? stored.trimmed().toDouble() : 77.0);
        // A rejected value is overwritten with the default as text, "77", while a kept one stays
        // exactly as stored, spaces included.
        EXPECT_EQ(store.Get(app, section, QStringLiteral("N")), c.number ? stored : QStringLiteral("77"));

        store.Save(app, section, QStringLiteral("W"), stored);
        const int whole = store.GetWhole(app, section, QStringLiteral("W"), 135, -5, 32767);
        if (c.whole)
            EXPECT_EQ(whole, static_cast<int>(std::nearbyint(stored.trimmed().toDouble())));
        else
            EXPECT_EQ(whole, 135);
        EXPECT_EQ(store.Get(app, section, QStringLiteral("W")), c.whole ? stored : QStringLiteral("135"));
    }
    // Nothing stored: the default, and nothing written.
    EXPECT_EQ(store.GetWhole(app, section, QStringLiteral("Missing"), 9, 0, 10), 9);
    // The key still reads as the caller's default, which shows the GetWhole above wrote nothing
    // for it.
    EXPECT_EQ(store.Get(app, section, QStringLiteral("Missing"), QStringLiteral("none")), QStringLiteral("none"));
}

TEST(SettingsStore, ATrueFalseSettingReadsOnlyTrueOrFalse)
{
    QTemporaryDir folder;
    SettingsStore store(folder.path());
    const QString app = QStringLiteral("Varnok"), section = QStringLiteral("Settings");
    // Only true or false, in any letter case and with spaces around them, is read and left as
    // stored. Any other text, even "Yes" or "0", gives the default true and is replaced with
    // "True".
    const struct {
        const char* stored;
        bool read;
        const char* after;
    } cases[] = {
        {"True", true, "True"},  {"false", false, "false"}, {" FALSE ", false, " FALSE "},
        {"Yes", true, "True"},   {"0", true, "True"},       {"", true, "True"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        store.Save(app, section, QStringLiteral("TitleShow"), QString::fromLatin1(c.stored));
        EXPECT_EQ(store.GetTrueFalse(app, section, QStringLiteral("TitleShow"), true), c.read);
        EXPECT_EQ(store.Get(app, section, QStringLiteral("TitleShow")), QString::fromLatin1(c.after));
    }
}
