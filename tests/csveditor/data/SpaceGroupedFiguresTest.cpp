// A locale that groups with a space: the sheet counts an amount whichever space groups it, in a
// file or typed, and leaves another locale's style as text; the file's bytes stay as they were.
#include "SheetTestSupport.h"

#include <QLocale>

namespace {

// 1 440,00 grouped by the narrow no-break space, the no-break space and a plain space, not
// grouped, and in the German style; a column title above them.
const char16_t* const Forms[] = {u"1\u202F440,00", u"1\u00A0440,00", u"1 440,00", u"1440,00", u"1.440,00"};
constexpr int GermanForm = 4;

QByteArray FileOf(QByteArray (*encode)(const QString&)) {
    QByteArray bytes = encode(QStringLiteral("Libell\u00E9;D\u00E9bit\r\n"));
    for (int row = 0; row < 5; ++row)
        bytes += encode(QStringLiteral("r%1;").arg(row + 1) + QString::fromUtf16(Forms[row]) + QStringLiteral("\r\n"));
    return bytes;
}

QByteArray Utf8(const QString& text) { return text.toUtf8(); }
// The code page holds the no-break space (0xA0) but not the narrow one; that row keeps the plain
// space's place so that each form still has its row.
QByteArray CodePage(const QString& text) {
    QString held = text;
    held.replace(QChar(0x202F), u' ');
    return held.toLatin1();
}

TEST(SpaceGroupedFigures, EveryGroupingSpaceCountsInTheTotalsAndAnotherStyleStaysText) {
    for (const char* name : {"fr_FR", "sv_SE", "hu_HU"}) {
        const LocaleInfo locale = LocaleInfo::FromLocale(QLocale(QString::fromLatin1(name)));
        for (const auto& [encoding, encode] : {std::pair{"UTF-8", &Utf8}, std::pair{"code page", &CodePage}}) {
            SCOPED_TRACE(std::string(name) + " " + encoding);
            const QByteArray file = (encode == &Utf8 ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + FileOf(encode);
            QTemporaryDir dir;
            SheetModel model(locale);
            ASSERT_EQ(LoadBytes(model, dir, file, Delimiter::Semicolon).status, FileOutcome::Status::Done);
            for (int row = 1; row <= 5; ++row)
                EXPECT_EQ(model.Kind(1, row), row - 1 == GermanForm ? CellKind::Text : CellKind::Number) << row;
            EXPECT_EQ(model.ColTotal(1).value, Currency::FromWhole(5760));
            EXPECT_EQ(model.GrandTotal().value, Currency::FromWhole(5760));
            EXPECT_EQ(SavedBytes(model, dir, Delimiter::Semicolon), file);

            // Typed into the cells, the same forms count the same.
            SheetModel typed(locale);
            for (int row = 1; row <= 5; ++row) typed.TypeInto(1, row, QString::fromUtf16(Forms[row - 1]));
            EXPECT_EQ(typed.Kind(1, GermanForm + 1), CellKind::Text);
            EXPECT_EQ(typed.ColTotal(1).value, Currency::FromWhole(5760));
        }
    }
}

}  // namespace
