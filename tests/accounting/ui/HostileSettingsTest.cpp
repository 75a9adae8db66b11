// The journal window's start-up with settings a user edited by hand or a damaged file holds: it
// starts with the default for each value it cannot use and writes that default back. A width of
// "inf" stopped the start with an overflow, every time, until the file was found and mended.
#include "JournalWindowFixture.h"

#include <cmath>
#include <optional>

namespace {

const char* const HostileValues[] = {"inf",  "-inf",       "nan",    "-1",    "0",   "3e38", "2147483647",
                                     "1e15", "9.3e18",     "1e400",  "wide",  "",    "12,5", "0x100"};

// The stored text as the number it stands for, when it is a finite one.
std::optional<double> StoredNumber(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

TEST_F(JournalWindowTest, AStartWithAHostileWindowSizeTakesTheSizeItHasAndStoresIt)
{
    const QSize screen(1280, 1024);
    QSize unstored;
    {
        auto w = Start(screen);
        ASSERT_TRUE(w);
        unstored = w->frameGeometry().size();
    }
    const struct {
        const char* key;
        int unstoredPixels;
    } keys[] = {{"Width", unstored.width()}, {"Height", unstored.height()}};
    for (const auto& key : keys) {
        for (const char* value : HostileValues) {
            SCOPED_TRACE(std::string(key.key) + "=" + value);
            settings->Save("QX", "Settings", key.key, QString::fromLatin1(value));
            auto w = Start(screen);
            ASSERT_TRUE(w);
            EXPECT_EQ(w->frameGeometry().size(), unstored);
            const std::optional<double> stored = StoredNumber(settings->Get("QX", "Settings", key.key));
            ASSERT_TRUE(stored);
            EXPECT_EQ(*stored, key.unstoredPixels * 15.0);
        }
    }
}

TEST_F(JournalWindowTest, AStartWithAHostileCharacterSetTakesTheDefaultAndStoresIt)
{
    for (const char* value : HostileValues) {
        SCOPED_TRACE(value);
        settings->Save("Calvorn", "Settings", "FontChr", QString::fromLatin1(value));
        project = Project();
        ProgramState fresh;
        ApplyStartupDefaults(project, fresh, *settings);
        EXPECT_EQ(project.UserFontCharset, 0);
        EXPECT_EQ(settings->Get("Calvorn", "Settings", "FontChr"), QStringLiteral("0"));
    }
    // A code the settings window stores is kept.
    settings->Save("Calvorn", "Settings", "FontChr", QStringLiteral("161"));
    ProgramState fresh;
    ApplyStartupDefaults(project, fresh, *settings);
    EXPECT_EQ(project.UserFontCharset, 161);
}
