#include "platform/SettingsStore.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/platform/QtPrinting.h"

TEST(SettingsStore, ValuesComeBackAsSavedAndMissingKeysGiveTheDefault)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString values[] = {
        QString(""), QStringLiteral("Arial"), QStringLiteral("a,b, c"), QStringLiteral("@Variant(x)"),
        QStringLiteral(" blank before"), QStringLiteral("say \"hi\""), QStringLiteral("C:\\Program Files\\x.exe"),
        QStringLiteral("12345.5"), QStringLiteral("caf\u00E9 \u20AC"), QStringLiteral("two\nlines"),
        QStringLiteral("semi;colon=equals"),
    };
    {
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
    EXPECT_EQ(reopened.Get(QStringLiteral("Calvorn"), QStringLiteral("Settings"), QStringLiteral("Missing")), QString());
}

TEST(SettingsStore, ApplicationsAndSectionsAreKeptApart)
{
    QTemporaryDir folder;
    SettingsStore store(folder.path());
    store.Save(QStringLiteral("Calvorn"), QStringLiteral("Settings"), QStringLiteral("Width"), QStringLiteral("1"));
    store.Save(QStringLiteral("QX"), QStringLiteral("Settings"), QStringLiteral("Width"), QStringLiteral("2"));
    store.Save(QStringLiteral("QX"), QStringLiteral("Other"), QStringLiteral("Width"), QStringLiteral("3"));
    store.Save(QStringLiteral("QX"), QStringLiteral("Settings"), QStringLiteral("Width"), QStringLiteral("4"));
    EXPECT_EQ(store.Get(QStringLiteral("Calvorn"), QStringLiteral("Settings"), QStringLiteral("Width")), QStringLiteral("1"));
    EXPECT_EQ(store.Get(QStringLiteral("QX"), QStringLiteral("Settings"), QStringLiteral("Width")), QStringLiteral("4"));
    EXPECT_EQ(store.Get(QStringLiteral("QX"), QStringLiteral("Other"), QStringLiteral("Width")), QStringLiteral("3"));
    // Everything went into the given folder.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2);
}

TEST(SettingsStore, MissingFolderIsCreatedOnSave)
{
    QTemporaryDir folder;
    const QString nested = folder.filePath(QStringLiteral("a/b"));
    SettingsStore(nested).Save(QStringLiteral("Varnok"), QStringLiteral("Settings"), QStringLiteral("Delim"), QStringLiteral(";"));
    EXPECT_EQ(SettingsStore(nested).Get(QStringLiteral("Varnok"), QStringLiteral("Settings"), QStringLiteral("Delim")),
              QStringLiteral(";"));
}
