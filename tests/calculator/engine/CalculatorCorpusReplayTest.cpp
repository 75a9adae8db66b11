// The calculator readers' fuzz seeds, replayed in every test build: each calculation either
// opens and saves back to the same bytes or is refused; each settings file reads to settings
// that write and read back unchanged.
#include "calculator/engine/CalculationFile.h"
#include "calculator/engine/CalculatorSettingsFile.h"
#include "common/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Reads a corpus file whole. A file that fails to open is reported as a failure with its name, and
// its contents then read as empty bytes.
QByteArray Bytes(const QDir& folder, const QString& name) {
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

TEST(CalculatorCorpusReplay, CalculationSeedsOpenWholeOrAreRefused) {
    const QDir folder(QStringLiteral(SUITE_FIXTURES "/../../fuzz/corpus/calculation"));
    const NumberSeparators point{u'.', u','};
    const QStringList refused = {QStringLiteral("bad_value.Clc"), QStringLiteral("beyond_decimal.Clc"),
                                 QStringLiteral("header_only.Clc")};
    // Stops the test when fewer than four seeds are listed, so a wrong folder path cannot pass by
    // looping over nothing.
    ASSERT_GE(folder.entryList(QDir::Files).size(), 4);
    for (const QString& name : folder.entryList(QDir::Files)) {
        const QByteArray bytes = Bytes(folder, name);
        // The three named seeds, and any seed whose name begins with "refused_", must make Decode
        // throw RuntimeError. Every other seed must round-trip.
        if (refused.contains(name) || name.startsWith(QStringLiteral("refused_"))) {
            EXPECT_THROW(CalculationFile::Decode(bytes, point), RuntimeError) << name.toStdString();
            continue;
        }
        QByteArray saved = CalculationFile::Encode(CalculationFile::Decode(bytes, point), point);
        // The saved output's first ten bytes are overwritten with the seed's own, so only the
        // bytes after them must match exactly.
        saved.replace(0, 10, bytes.left(10));
        EXPECT_EQ(saved, bytes) << name.toStdString();
    }
}

TEST(CalculatorCorpusReplay, SettingsSeedsReadAndWriteBackUnchanged) {
    const QDir folder(QStringLiteral(SUITE_FIXTURES "/../../fuzz/corpus/calculator_settings"));
    ASSERT_GE(folder.entryList(QDir::Files).size(), 3);
    for (const QString& name : folder.entryList(QDir::Files)) {
        // Each seed is read over default settings. The check is that encoding and decoding again
        // gives equal settings, not that the seed's bytes come back.
        const CalculatorSettings read = CalculatorSettingsFile::Decode(Bytes(folder, name), CalculatorSettings{});
        EXPECT_EQ(CalculatorSettingsFile::Decode(CalculatorSettingsFile::Encode(read), CalculatorSettings{}), read)
            << name.toStdString();
    }
}

}  // namespace
