// A system may write numbers with separators other than its language's usual ones (Egyptian
// Arabic with a decimal point, say), and its short date may carry marks that set the direction
// of the date's parts. Numbers are read and shown with the system's separators, and a date is
// laid out in its own direction, its parts in the order the system shows them.
#include "SheetFixture.h"

#include "../data/SheetTestSupport.h"
#include "csveditor/ui/GridText.h"

#include <QLocale>
#include <QTextLayout>

namespace locale_separators_test {

namespace {

struct LocaleCase {
    const char* name;
    const char* decimal;  // what the system writes numbers with
    const char* group;
};
// Languages whose short date carries direction marks, each with separators of the system that
// are not the language's own.
const LocaleCase Cases[] = {
    {"ar_EG", ".", ","},
    {"ar_SA", ".", ","},
    {"ar_LB", ",", "."},
    {"ar_MA", ".", ","},
    {"ar_AE", ",", "."},
};

// Where a part of `text` starts on the line, laid out as the grid lays it out.
qreal XOf(QTextLayout& layout, const QString& text, const QString& part) {
    return layout.lineAt(0).cursorToX(static_cast<int>(text.indexOf(part)));
}

TEST(LocaleSeparatorsTest, NumbersReadWithTheSystemsSeparatorsAndDatesKeepTheirOrder) {
    for (const LocaleCase& c : Cases) {
        SCOPED_TRACE(c.name);
        const QLocale language{QString::fromLatin1(c.name)};
        const QString decimal = QString::fromLatin1(c.decimal), group = QString::fromLatin1(c.group);
        ASSERT_NE(language.decimalPoint(), decimal) << "the case is one where the system differs";
        const LocaleInfo locale = LocaleInfo::FromLocale(language).WithSeparators(decimal, group);
        ASSERT_NE(locale.shortDateFormat.indexOf(QChar(0x200F)), -1) << "the case's dates carry no marks";

        // A field holding the field delimiter is quoted.
        const auto field = [](const QByteArray& f) { return f.contains(',') ? '"' + f + '"' : f; };
        const QByteArray file = "Name,Amount,Date\r\nA," + field("12" + QByteArray(c.decimal) + "50") +
                                ",31/12/2045\r\nB," + field("1" + QByteArray(c.group) + "234" + c.decimal + "5") +
                                ",5/3/2031\r\nC,3,x\r\n";
        QTemporaryDir dir;
        SheetModel model(locale);
        ASSERT_EQ(LoadBytes(model, dir, file).status, FileOutcome::Status::Done);
        ASSERT_EQ(model.Kind(1, 1), CellKind::Number);
        EXPECT_EQ(model.NumberAt(1, 1), Currency::FromRaw(125000));
        ASSERT_EQ(model.Kind(1, 2), CellKind::Number);
        EXPECT_EQ(model.NumberAt(1, 2), Currency::FromRaw(12345000));
        EXPECT_EQ(GridText::NumberText(model.NumberAt(1, 3), locale), "3" + decimal + "00");
        EXPECT_EQ(GridText::NumberText(model.NumberAt(1, 2), locale), "1" + group + "234" + decimal + "50");
        EXPECT_EQ(SavedBytes(model, dir), file);

        // The date as the system shows it: read from its reading direction, day, month, year.
        ASSERT_EQ(model.Kind(2, 1), CellKind::Date);
        const QString date = model.TextForm(2, 1);
        ASSERT_EQ(GridText::DirectionOf(date), Qt::RightToLeft);
        QTextLayout layout(date);
        QTextOption option;
        option.setTextDirection(GridText::DirectionOf(date));
        layout.setTextOption(option);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const qreal day = XOf(layout, date, "31"), month = XOf(layout, date, "12"), year = XOf(layout, date, "2045");
        EXPECT_GT(day, month);
        EXPECT_GT(month, year);
    }
}

TEST(LocaleSeparatorsTest, TextsOfEitherDirectionAreLaidOutInTheirOwn) {
    const std::pair<QString, Qt::LayoutDirection> cases[] = {
        {QStringLiteral("31/12/2045"), Qt::LeftToRight},
        {QStringLiteral("Amount \u0645\u0628\u0644\u063A"), Qt::LeftToRight},
        {QStringLiteral("\u0645\u0628\u0644\u063A 12"), Qt::RightToLeft},
        {QStringLiteral("31\u200F/12\u200F/2045"), Qt::RightToLeft},
        {QStringLiteral("12.50"), Qt::LeftToRight},
        {QString(), Qt::LeftToRight},
    };
    for (const auto& [text, direction] : cases) EXPECT_EQ(GridText::DirectionOf(text), direction) << text.toStdString();
}

// The system's separators take the place of the language's; a missing one leaves the
// language's, and a group separator never reads as the decimal one.
TEST(LocaleSeparatorsTest, TheSystemsSeparatorsReplaceTheLanguagesOwn) {
    struct Case {
        QString decimal, group;
        QChar wantDecimal, wantGroup;
    };
    const LocaleInfo language = LocaleInfo::FromLocale(QLocale(QStringLiteral("ar_EG")));
    const Case cases[] = {
        {".", ",", u'.', u','},
        {",", ".", u',', u'.'},
        {".", "", u'.', language.groupSeparator},
        {"", "", language.decimalSeparator, language.groupSeparator},
        // A group separator that would read as the decimal one is not taken.
        {",", ",", u',', language.groupSeparator},
        {".", ".", u'.', language.groupSeparator},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decimal.toStdString() + " " + c.group.toStdString());
        const LocaleInfo system = language.WithSeparators(c.decimal, c.group);
        EXPECT_EQ(system.decimalSeparator, c.wantDecimal);
        EXPECT_EQ(system.groupSeparator, c.wantGroup);
        EXPECT_EQ(system.shortDateFormat, language.shortDateFormat);
    }
    // The language's own group separator gives way where the system decimal is the same.
    EXPECT_EQ(LocaleInfo::MonthFirst().WithSeparators(QStringLiteral(","), {}).groupSeparator, u'.');
    EXPECT_EQ(LocaleInfo::DayFirst().WithSeparators(QStringLiteral("."), {}).groupSeparator, u',');
}

}  // namespace

}  // namespace locale_separators_test
