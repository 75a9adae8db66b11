#include "accounting/model/RowEdits.h"
#include "accounting/model/RowValueParsing.h"

#include "JournalFixture.h"

#include <gtest/gtest.h>

using namespace fixture;

namespace {

TEST(RowValueParsing, AccountNumberBox)
{
    struct Case { const char* text; QChar separator; const char* expected; };
    const Case cases[] = {
        {"1020-1", u'.', "1020.1"},     {"1020-1", u',', "1020.1"},  {"1020.1", u'.', "1020.1"},
        {"1020.1", u',', "1020"},       {"123", u'.', "123"},        {"", u'.', "0"},
        {"0", u'.', "0"},               {"12/5", u'.', "12"},        {"1020-12345", u'.', "1020.1234"},
        {"1020-12355", u'.', "1020.1236"}, {"1-2-3", u'.', "1.2"},   {"99999999999999999", u'.', "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FolioOfTypedText(QString::fromLatin1(c.text), c.separator), Money(c.expected));
    }
}

TEST(RowValueParsing, LeadingNumberReadsWithAPoint)
{
    struct Case { const char* text; const char* expected; };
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
    EXPECT_EQ(FolioBoxText(Money("1020.1"), u'.', false), QStringLiteral("1020.1"));
    EXPECT_EQ(FolioBoxText(Money("1020.1"), u',', false), QStringLiteral("1020,1"));
    EXPECT_EQ(FolioBoxText(Money("1020.1"), u',', true), QStringLiteral("1020-1"));
    EXPECT_EQ(FolioBoxText(Money("4000"), u'.', true), QStringLiteral("4000"));
}

TEST(RowValueParsing, NotesAndExtendedNotes)
{
    EXPECT_EQ(ExtendedNoteOf(QStringLiteral("paid_cheque")), QStringLiteral("cheque"));
    EXPECT_EQ(ExtendedNoteOf(QStringLiteral("_")), QString());
    EXPECT_EQ(ExtendedNoteOf(QStringLiteral("no separator")), QString());
    EXPECT_EQ(ExtendedNoteOf(QStringLiteral("a_b_c")), QStringLiteral("b"));
    EXPECT_EQ(ExtendedNoteOf(QStringLiteral("_one\r\ntwo")), QStringLiteral("one\r\ntwo"));
    EXPECT_EQ(JoinedNotes(QStringLiteral("paid"), QStringLiteral("cheque")), QStringLiteral("paid_cheque"));
    EXPECT_EQ(JoinedNotes(QString(), QString()), QStringLiteral("_"));
    EXPECT_EQ(TypedEntryId(QStringLiteral("abc1")), QStringLiteral("ABC1"));
}

TEST(RowValueParsing, CharactersEachBoxLetsThrough)
{
    for (QChar c : QStringLiteral("-./0123456789\b")) EXPECT_TRUE(FolioBoxAccepts(c, u'.')) << int(c.unicode());
    for (QChar c : QStringLiteral("a,+ ")) EXPECT_FALSE(FolioBoxAccepts(c, u'.')) << int(c.unicode());
    EXPECT_TRUE(FolioBoxAccepts(u',', u','));  // the system's decimal separator, and "-" for it
    EXPECT_EQ(FolioOfTypedText(QStringLiteral("1020,3"), u','), *Currency::Parse(u"1020.3"));
    EXPECT_EQ(FolioOfTypedText(QStringLiteral("1020-3"), u','), *Currency::Parse(u"1020.3"));
    for (QChar c : QStringLiteral("09,.\b")) EXPECT_TRUE(AmountBoxAccepts(c, u'.', u',')) << int(c.unicode());
    for (QChar c : QStringLiteral("-+ a")) EXPECT_FALSE(AmountBoxAccepts(c, u'.', u',')) << int(c.unicode());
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
