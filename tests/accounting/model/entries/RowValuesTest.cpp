/*
 * Tests how typed text becomes journal values and back. It covers the account number and amount
 * boxes under different separators, the leading-number reader, the folio box text, the two note
 * parts, and which keystrokes each box takes. It also covers the Write* and LeaveDateBox edits,
 * which put values into the selected line or every line of the selected entry. The parsers refuse
 * text by returning no value, so the tables use nullptr or nullopt for a refusal.
 */
#include "accounting/model/RowEdits.h"
#include "accounting/model/RowValueParsing.h"
#include "platform/LocaleInfo.h"

#include "JournalFixture.h"
#include "tests/support/LocaleCases.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <vector>

namespace row_values_test {

using namespace fixture;

namespace {

TEST(RowValueParsing, AccountNumberBox)
{
    // nullptr: no account number, which the box refuses rather than read the figures before.
    struct Case { const char* text; QChar separator; const char* expected; };
    // Either the decimal separator or "-" marks the sub-account, while the other separator, "/",
    // grouping or a second "-" is refused. Empty text and a lone "-" read as 0. The sub-account
    // keeps four digits, rounding half to even: 1020-12345 gives .1234 and 1020-12355 gives .1236.
    // Seventeen digits are refused, and surrounding spaces are trimmed.
    const Case cases[] = {
        {"1020-1", u'.', "1020.1"},       {"1020-1", u',', "1020.1"},     {"1020.1", u'.', "1020.1"},
        {"1020.1", u',', nullptr},        {"1020,1", u'.', nullptr},      {"123", u'.', "123"},
        {"", u'.', "0"},                  {"-", u'.', "0"},               {"0", u'.', "0"},
        {"12/5", u'.', nullptr},          {"1020-12345", u'.', "1020.1234"}, {"1020-12355", u'.', "1020.1236"},
        {"1-2-3", u'.', nullptr},         {"1020,1", u',', "1020.1"},     {"99999999999999999", u'.', nullptr},
        {"1,020", u'.', nullptr},         {" 1020 ", u'.', "1020"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Currency> folio = FolioOfTypedText(QString::fromLatin1(c.text), c.separator);
        ASSERT_EQ(folio.has_value(), c.expected != nullptr);
        if (folio) {
            EXPECT_EQ(*folio, Money(c.expected));
        }
    }
}

// The figures a user may type, in each locale the suite supports, as its own separators read
// them: an amount by the locale's grouping, an account number with the decimal separator (or
// "-") before its sub-account and no thousands; anything else no figure, never another one.
TEST(RowValueParsing, TypedFiguresReadAsTheLocaleWritesThemOrNotAtAll)
{
    struct Case { const char* locale; const char* text; const char* amount; const char* folio; };
    // en_US reads "." as the decimal separator and "," as the group separator, and de_DE the
    // reverse. Text in the other locale's style is refused rather than read as a different number.
    // In de_DE a "." group needs three digits after it, so "1.0" is refused. "1.234" there is 1234
    // as an amount but no account number, since an account number takes no grouping.
    const Case cases[] = {
        {"en_US", "12.50", "12.5", "12.5"},        {"en_US", "1.234,56", nullptr, nullptr},
        {"en_US", "1,234.56", "1234.56", nullptr}, {"en_US", "1.0", "1", "1"},
        {"en_US", "12,5", nullptr, nullptr},       {"en_US", "1020.1", "1020.1", "1020.1"},
        {"de_DE", "12.50", nullptr, nullptr},      {"de_DE", "1.234,56", "1234.56", nullptr},
        {"de_DE", "1,234.56", nullptr, nullptr},   {"de_DE", "1.0", nullptr, nullptr},
        {"de_DE", "12,5", "12.5", "12.5"},         {"de_DE", "1020.1", nullptr, nullptr},
        {"de_DE", "1.234", "1234", nullptr},       {"de_DE", "1020,1", "1020.1", "1020.1"},
    };
    // Where the group separator is a space, "." groups nothing: the same texts, all but the
    // decimal comma's, are no figures; any of the spaces the locale's figures are written with
    // groups an amount, and none an account number.
    const Case spaceGrouped[] = {
        {"", "12.50", nullptr, nullptr}, {"", "1.234,56", nullptr, nullptr}, {"", "1,234.56", nullptr, nullptr},
        {"", "1.0", nullptr, nullptr},   {"", "12,5", "12.5", "12.5"},         {"", "1020.1", nullptr, nullptr},
        {"", "1 440,00", "1440", nullptr}, {"", "1\u00A0440,00", "1440", nullptr},
        {"", "1\u202F440,00", "1440", nullptr}, {"", "14 40,00", nullptr, nullptr},
    };
    const std::vector<Case> all = WithSpaceGroupedLocales(cases, spaceGrouped);
    for (const Case& c : all) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.text);
        // Each row's separators come from its locale through LocaleInfo, not from the row itself.
        const LocaleInfo locale = LocaleInfo::FromLocale(QLocale(QString::fromLatin1(c.locale)));
        const QString text = QString::fromUtf8(c.text);
        const std::optional<Currency> amount = AmountOfTypedText(text, locale.decimalSeparator, locale.groupSeparator);
        ASSERT_EQ(amount.has_value(), c.amount != nullptr);
        if (amount) {
            EXPECT_EQ(*amount, Money(c.amount));
        }
        const std::optional<Currency> folio = FolioOfTypedText(text, locale.decimalSeparator);
        ASSERT_EQ(folio.has_value(), c.folio != nullptr);
        if (folio) {
            EXPECT_EQ(*folio, Money(c.folio));
        }
        // The locale's own grouping of the amount reads back as that amount.
        if (amount) {
            // Writing the amount with the locale's own separators and parsing it again must give
            // the same value, so grouped output stays readable by the amount box.
            Currency::Format format;
            format.decimalSeparator = locale.decimalSeparator;
            format.groupSeparator = locale.groupSeparator;
            const QString written = amount->ToFormattedText(format);
            EXPECT_EQ(AmountOfTypedText(written, locale.decimalSeparator, locale.groupSeparator), amount) << written.toStdString();
        }
    }
}

TEST(RowValueParsing, LeadingNumberReadsWithAPoint)
{
    struct Case { const char* text; const char* expected; };
    // Reads the number at the start of the text with "." as the decimal separator. Spaces are
    // skipped (" 1 2" is 12), and reading stops at a second "." or at a ",". Text without a
    // leading figure, or starting with "+-", gives 0. Four decimals are kept, rounding half to
    // even (0.00005 to 0, 0.00015 to 0.0002).
    const Case cases[] = {{"12abc", "12"},  {"-5", "-5"},     {" 1 2", "12"},  {"abc", "0"},
                          {".", "0"},       {"1.5.5", "1.5"}, {".25", "0.25"}, {"+-3", "0"},
                          {"1,5", "1"},     {"0.00005", "0"}, {"0.00015", "0.0002"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LeadingNumber(QString::fromLatin1(c.text)), Money(c.expected));
    }
}

TEST(RowValueParsing, AmountBox)
{
    struct Case { const char* text; QChar decimal; QChar group; std::optional<const char*> expected; };
    // Empty text reads as 0, but blank text is refused. Five decimals round to four (12.34567 to
    // 12.3457), and two points, letters or twenty digits are refused.
    const Case cases[] = {
        {"", u'.', u',', "0"},           {"1,234.5", u'.', u',', "1234.5"}, {"1.234,5", u',', u'.', "1234.5"},
        {"12.34567", u'.', u',', "12.3457"}, {"1.2.3", u'.', u',', std::nullopt}, {"abc", u'.', u',', std::nullopt},
        {"  ", u'.', u',', std::nullopt}, {"99999999999999999999", u'.', u',', std::nullopt}, {"0.5", u'.', u',', "0.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Currency> amount = AmountOfTypedText(QString::fromLatin1(c.text), c.decimal, c.group);
        ASSERT_EQ(amount.has_value(), c.expected.has_value());
        if (amount) {
            EXPECT_EQ(*amount, Money(*c.expected));
        }
    }
}

TEST(RowValueParsing, FolioShownAfterANamePick)
{
    // The folio is written with the decimal separator, or with "-" when the flag is set; a whole
    // folio shows no separator.
    EXPECT_EQ(FolioBoxText(Money("1020.1"), u'.', false), QStringLiteral("1020.1"));
    EXPECT_EQ(FolioBoxText(Money("1020.1"), u',', false), QStringLiteral("1020,1"));
    EXPECT_EQ(FolioBoxText(Money("1020.1"), u',', true), QStringLiteral("1020-1"));
    EXPECT_EQ(FolioBoxText(Money("4000"), u'.', true), QStringLiteral("4000"));
}

TEST(RowValueParsing, NotesAndExtendedNotes)
{
    // The extended note is the text after the first "_" and before any second one, kept as it is,
    // line breaks included. A text with no "_", or nothing after it, gives an empty extended note.
    EXPECT_EQ(ExtendedNoteOf(QStringLiteral("paid_cheque")), QStringLiteral("cheque"));
    EXPECT_EQ(ExtendedNoteOf(QStringLiteral("_")), QString());
    EXPECT_EQ(ExtendedNoteOf(QStringLiteral("no separator")), QString());
    EXPECT_EQ(ExtendedNoteOf(QStringLiteral("a_b_c")), QStringLiteral("b"));
    EXPECT_EQ(ExtendedNoteOf(QStringLiteral("_one\r\ntwo")), QStringLiteral("one\r\ntwo"));
    // JoinedNotes puts "_" between the parts, so two empty parts give "_" alone.
    EXPECT_EQ(JoinedNotes(QStringLiteral("paid"), QStringLiteral("cheque")), QStringLiteral("paid_cheque"));
    EXPECT_EQ(JoinedNotes(QString(), QString()), QStringLiteral("_"));
    // Entry ids are upper-cased.
    EXPECT_EQ(TypedEntryId(QStringLiteral("abc1")), QStringLiteral("ABC1"));
    // A capital the code page cannot hold would be saved as another letter: the letter stays.
    EXPECT_EQ(TypedEntryId(QStringLiteral("µé1ÿ")), QStringLiteral("µÉ1Ÿ"));
}

TEST(RowValueParsing, CharactersEachBoxLetsThrough)
{
    // "." and "," pass in every locale, "/" in an account number box: the text they make is read
    // whole or refused whole.
    for (QChar c : QStringLiteral("-.,/0123456789\b")) EXPECT_TRUE(FolioBoxAccepts(c, u'.')) << int(c.unicode());
    for (QChar c : QStringLiteral("a+ ")) EXPECT_FALSE(FolioBoxAccepts(c, u'.')) << int(c.unicode());
    EXPECT_TRUE(FolioBoxAccepts(u'\u066B', u'\u066B'));  // the system's decimal separator, whatever it is
    // With "," as the decimal separator, both "," and "-" mark the sub-account.
    EXPECT_EQ(FolioOfTypedText(QStringLiteral("1020,3"), u','), *Currency::Parse(u"1020.3"));
    EXPECT_EQ(FolioOfTypedText(QStringLiteral("1020-3"), u','), *Currency::Parse(u"1020.3"));
    // The amount box takes digits, ",", "." and backspace even when the group separator is a
    // no-break space. It refuses signs, space and letters.
    for (QChar c : QStringLiteral("09,.\b")) EXPECT_TRUE(AmountBoxAccepts(c, u',', u'\u00A0')) << int(c.unicode());
    for (QChar c : QStringLiteral("-+ a")) EXPECT_FALSE(AmountBoxAccepts(c, u'.', u',')) << int(c.unicode());
    // Notes refuse "_" because it joins the note to the extended note. A typed note "paid_x"
    // joined with "ext" would read back with the extended note "x".
    EXPECT_FALSE(NoteBoxAccepts(u'_'));
    EXPECT_TRUE(NoteBoxAccepts(u'~'));
}

Project ThreeLineEntryAfterAnother()
{
    Project p = JournalOf({Debit("1200", "1"), Credit("4000", "1", QStringLiteral("_")), Debit("1200", "2"),
                           Debit("1020", "3"), Credit("4000", "5", QStringLiteral("old_ext"))});
    p.NSelEntry(3);
    return p;
}

TEST(RowEdits, EntryWideFieldsReachEveryLineOfTheEntry)
{
    Project p = ThreeLineEntryAfterAnother();
    WriteEntryId(p, QStringLiteral("ABC"));
    for (size_t i : {2u, 3u, 4u}) EXPECT_EQ(p.JournalLines[i].EntryId.ToQString(), QStringLiteral("ABC           "));
    EXPECT_TRUE(p.JournalLines[1].EntryId.IsNeverWritten());

    const LocaleInfo locale = LocaleInfo::MonthFirst();
    DateBoxLeave leave = LeaveDateBox(p, QStringLiteral("03/15/2024"), 6, locale);
    EXPECT_FALSE(leave.invalid);
    for (size_t i : {2u, 3u, 4u}) EXPECT_EQ(p.JournalLines[i].EntryDate, DateSerials::FromDate(QDate(2024, 3, 15)).value());
    EXPECT_EQ(p.JournalLines[1].EntryDate, 45000);

    // An empty date box is flagged invalid, and every line of the entry gets today's date.
    leave = LeaveDateBox(p, QString(), 6, locale);
    EXPECT_TRUE(leave.invalid);
    for (size_t i : {2u, 3u, 4u}) EXPECT_EQ(p.JournalLines[i].EntryDate, DateSerials::Today());
}

TEST(RowEdits, LineFieldsReachTheSelectedLineAndNotesTheLastLine)
{
    Project p = ThreeLineEntryAfterAnother();
    WriteFolio(p, Money("1020.1"));
    WriteAmount(p, Money("7.25"));
    WriteEntryNotes(p, QStringLiteral("paid"), ExtendedNoteOf(p.JournalLines[4].Notes));
    EXPECT_EQ(p.JournalLines[3].AccountFolio, Money("1020.1"));
    EXPECT_EQ(p.JournalLines[3].Amount, Money("7.25"));
    EXPECT_EQ(p.JournalLines[2].Amount, Money("2"));
    EXPECT_EQ(p.JournalLines[4].Notes, QStringLiteral("paid_ext"));

    // A selection beyond the journal writes nothing into the spare room.
    p.SelectedLine = 5;
    WriteAmount(p, Money("9"));
    EXPECT_EQ(p.JournalLines[5], JournalLine{});
}

}  // namespace

}  // namespace row_values_test
