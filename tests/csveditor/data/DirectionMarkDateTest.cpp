// A locale's short date may carry marks that steer the direction of the text (Arabic puts one
// before each separator). They are how the system shows a date, not part of it: a date is
// written without them, so a file whose every character fits its code page stays in it.
#include "SheetTestSupport.h"
#include "csveditor/data/LocaleDate.h"

#include <QLocale>
#include <QRandomGenerator>

namespace {

LocaleInfo ArabicEgypt() { return LocaleInfo::FromLocale(QLocale(QStringLiteral("ar_EG"))); }

bool AllAscii(const QByteArray& bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

TEST(DirectionMarkDateTest, ARetypedDateIsWrittenAsReadUnderArabicEgypt) {
    const LocaleInfo locale = ArabicEgypt();
    ASSERT_TRUE(LocaleDateText(45000, locale).contains(QChar(0x200F))) << "the locale shows its dates without marks here";
    const QByteArray file = "Name,Date,Note\r\nCamal,31/12/2045,ok\r\nSalma,5/3/2031,ok\r\n";
    QTemporaryDir dir;
    SheetModel model(locale);
    ASSERT_EQ(LoadBytes(model, dir, file).status, FileOutcome::Status::Done);
    // Retyped as the editor shows them, marks and all.
    for (int row : {1, 2}) {
        ASSERT_EQ(model.Kind(1, row), CellKind::Date) << row;
        model.TypeInto(1, row, model.TextForm(1, row));
        ASSERT_EQ(model.Kind(1, row), CellKind::Date) << row;
        ASSERT_FALSE(model.IsAsLoaded(1, row));
    }
    EXPECT_EQ(SavedBytes(model, dir), file);
}

// Random days written under Arabic Egypt read back as the same days, from a file of the code
// page (no byte-order mark, no byte outside ASCII).
TEST(DirectionMarkDateTest, DatesWrittenUnderArabicEgyptReadBackInTheCodePage) {
    const LocaleInfo locale = ArabicEgypt();
    QRandomGenerator random(51);
    QTemporaryDir dir;
    for (int round = 0; round < 10; ++round) {
        SheetModel model(locale);
        std::vector<double> days;
        for (int row = 1; row <= 5; ++row)
            for (int col = 1; col <= 4; ++col) {
                days.push_back(random.bounded(2, 2958466));  // 1900 to 9999
                model.SetDate(col, row, days.back());
            }
        const QByteArray bytes = SavedBytes(model, dir);
        ASSERT_TRUE(AllAscii(bytes)) << bytes.left(200).toStdString();
        const SheetModel read = Loaded(bytes, locale);
        size_t i = 0;
        for (int row = 1; row <= 5; ++row)
            for (int col = 1; col <= 4; ++col, ++i) {
                ASSERT_EQ(read.Kind(col, row), CellKind::Date) << days[i];
                EXPECT_EQ(read.DateAt(col, row), days[i]);
            }
    }
}

}  // namespace
