// The delimited reader's fuzz seeds, replayed in every test build: each file loads and is
// written back unedited byte for byte, or is refused as too short.
#include "fuzz/DelimitedFuzzInput.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(DelimitedCorpusReplay, EverySeedLoadsAndSavesBackWholeOrIsRefused) {
    const QDir folder(QStringLiteral(SUITE_FIXTURES "/../../fuzz/corpus/delimited"));
    const QStringList names = folder.entryList(QDir::Files);
    ASSERT_GE(names.size(), 10);
    int loaded = 0;
    for (const QString& name : names) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = file.readAll();
        const auto outcome = DelimitedFuzzInput::Run(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                                     static_cast<size_t>(bytes.size()));
        if (name == QLatin1String("one_line.csv")) {
            EXPECT_EQ(outcome.status, LoadStatus::TooFewLines);
            continue;
        }
        EXPECT_EQ(outcome.status, LoadStatus::Loaded) << name.toStdString();
        EXPECT_TRUE(outcome.writtenBackWhole) << name.toStdString();
        EXPECT_TRUE(outcome.cellsWithinFields) << name.toStdString();
        loaded += outcome.status == LoadStatus::Loaded;
    }
    EXPECT_EQ(loaded, names.size() - 1);
}

}  // namespace
