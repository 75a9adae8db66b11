/*
 * Tests the journal listing's drawing and the note wrapper it uses. WrapNote and WrapNoteLines are
 * checked with a fit test that passes below ten characters, so every cut point is known.
 * DrawJournalListing is given a JournalListingView over a Project built by JournalBuilder and
 * draws onto a ListSurface. The test checks the recorded texts and boxes for position, colour,
 * bold and italic, and checks the returned JournalListingDrawn for Unit, PageRows, VisibleRows and
 * HoverLine.
 */
#include "ListSurface.h"

#include "accounting/ledgers/windows/JournalListing.h"
#include "accounting/ledgers/windows/NoteWrapping.h"
#include "tests/accounting/ledgers/LedgerFixture.h"

#include <gtest/gtest.h>
#include <numeric>

namespace {
// The colour expected for an entry posted with reconciled state 2, and for its note.
const QColor Red(0xFF, 0, 0);

// Owns the project, a line index that lists every line from 0 to LastLine, and a view that points
// at both. lastRow is therefore the final index, or -1 when the index is empty.
struct ListingCase {
    explicit ListingCase(Project p) : project(std::move(p))
    {
        for (int32_t i = 0; i <= project.LastLine; ++i)
            lines.push_back(i);
        view.project = &project;
        view.lineIndex = &lines;
        view.lastRow = static_cast<int32_t>(lines.size()) - 1;
        view.decimals = 2;
        view.dateText = [](DateSerial d) { return QStringLiteral("d%1").arg(d); };
    }
    // A fresh surface is made on each call, so At and Find only see what the latest draw recorded.
    JournalListingDrawn Draw(double width = 719, double height = 400)
    {
        surface = std::make_unique<ListSurface>(width, height);
        return DrawJournalListing(view, *surface);
    }
    const ListText& At(const QString& text) const
    {
        const ListText* t = surface->Find(text);
        if (!t)
            throw std::runtime_error(("no text " + text).toStdString());
        return *t;
    }
    Project project;
    std::vector<int32_t> lines;
    JournalListingView view;
    std::unique_ptr<ListSurface> surface;
};

JournalBuilder Chart()
{
    JournalBuilder b;
    b.Account(1000, QStringLiteral("Cash")).Account(2200, QStringLiteral("Tax")).Account(4000, QStringLiteral("Sales"))
        .Account(6000, QStringLiteral("Rent"));
    return b;
}

// Concatenates wrapped lines, so a test can check that wrapping neither loses nor repeats a
// character.
QString Joined(const std::vector<QString>& lines)
{
    return std::accumulate(lines.begin(), lines.end(), QString());
}
}  // namespace

TEST(NoteWrapping, EveryCharacterLandsOnExactlyOneLine)
{
    // A line counts as fitting below ten characters. For example, "one two three four five" is cut
    // after each blank into "one two ", "three ", "four five", and a word too long for a line is
    // cut mid-word, as in "verylongwo".
    auto fitsTen = [](const QString& w) { return w.size() < 10; };
    struct Case {
        const char* note;
        std::vector<QString> lines;
    } cases[] = {
        {"short", {"short"}},
        {"", {""}},
        {"abcdefghijklmnopqrstuvwxy", {"abcdefghij", "klmnopqrst", "uvwxy"}},
        {"one two three four five", {"one two ", "three ", "four five"}},
        {"a verylongwordhere end", {"a ", "verylongwo", "rdhere end"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WrapNote(QString::fromLatin1(c.note), fitsTen), c.lines) << c.note;
    // A long note without blanks keeps every character, none twice.
    const QString solid(137, u'x');
    EXPECT_EQ(Joined(WrapNote(solid, fitsTen)), solid);
    EXPECT_EQ(Joined(WrapNote(solid, [](const QString&) { return false; })), solid);  // one character a line
}

TEST(NoteWrapping, EachLineKeepsTheTextItWasBuiltFromBeforeItWasCut)
{
    auto fitsTen = [](const QString& w) { return w.size() < 10; };
    const std::vector<WrappedNoteLine> lines = WrapNoteLines(QStringLiteral("a verylongwordhere e "), fitsTen);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, QStringLiteral("a "));
    EXPECT_EQ(lines[0].built, QStringLiteral("a verylong"));
    EXPECT_EQ(lines[1].built, QStringLiteral("verylongwo"));
    EXPECT_EQ(lines[2].text, QStringLiteral("rdhere e"));
    EXPECT_EQ(lines[2].built, QStringLiteral("rdhere e "));
    // A note that fits whole is printed trimmed but placed by its blanks as well.
    const std::vector<WrappedNoteLine> whole = WrapNoteLines(QStringLiteral(" / 17  "), fitsTen);
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0].text, QStringLiteral("/ 17"));
    EXPECT_EQ(whole[0].built, QStringLiteral(" / 17  "));
}

TEST(JournalListing, CompoundEntryRowsNoteAndColumns)
{
    ListingCase c(Chart()
                      .Entry(Day(2026, 3, 2), {Dr(6000, 100), Dr(2200, 10), Cr(1000, 110)},
                             QStringLiteral("Office rent_paid by cheque"), QStringLiteral("57"))
                      .Entry(Day(2026, 3, 2), {Dr(1000, 50, 2), Cr(4000, 50, 2)}, QStringLiteral("Sale"),
                             QStringLiteral("  "))
                      .Entry(Day(2026, 3, 3), {Dr(1000, 5), Cr(4000, 5)}, QStringLiteral("Tip"), QStringLiteral("  "))
                      .Build());
    const JournalListingDrawn drawn = c.Draw();
    EXPECT_EQ(drawn.Unit, 1.0);
    EXPECT_EQ(drawn.HoverLine, -1);
    // The first row is drawn at y 68, and each row is 16 below the last.
    EXPECT_EQ(drawn.PageRows, 21);  // (400 - 65) / 16 rounded

    const QString day = QStringLiteral("d%1").arg(Day(2026, 3, 2));
    const ListText& rent = c.At(QStringLiteral("Rent"));
    EXPECT_EQ(rent.x, 84);
    EXPECT_EQ(rent.y, 68);
    // The debit account name starts at 84; a credit starts at 112.
    EXPECT_EQ(c.At(QStringLiteral("Cash")).x, 112);  // a credit line stands further right
    // Debit amounts end at 588 and credit amounts at 688.
    EXPECT_EQ(c.At(QStringLiteral("100.00")).Right(), 588);
    EXPECT_EQ(c.At(QStringLiteral("110.00")).Right(), 688);
    // A number keeps a blank where its sign would stand.
    EXPECT_EQ(c.At(QStringLiteral(" 6000")).x, 484 - 24);

    // The date on the entry's first row only; the note, without its extended part, carries the ID.
    int dates = 0;
    for (const ListText& t : c.surface->texts)
        dates += t.text == day;
    // Both entries fall on the same day, yet the date is shown at the start of each entry.
    EXPECT_EQ(dates, 2);  // once per entry, the second entry starting after a note
    // The part after the underscore is dropped, and the ID is added after " / ".
    const ListText& note = c.At(QStringLiteral("Office rent / 57"));
    EXPECT_TRUE(note.bold && note.italic);
    EXPECT_EQ(note.y, 68 + 3 * 16);
    // The note is centred in a 330-wide band from 84 at 6 per character. "Office rent / 57" has 16
    // characters, so x is 84 + (330 - 96) / 2 = 201.
    EXPECT_DOUBLE_EQ(note.x, 84 + (330 - 6.0 * note.text.size()) / 2);

    // The reconciled-state-2 entry is red, its note too; the next entry black again.
    const ListText* sale = c.surface->Find(QStringLiteral("Sale"));
    // An ID of blanks adds no " / " suffix.
    ASSERT_NE(sale, nullptr);  // no ID: no " / "
    EXPECT_EQ(sale->colour, Red);
    EXPECT_EQ(c.At(QStringLiteral("50.00")).colour, Red);
    EXPECT_EQ(c.At(QStringLiteral("Tip")).colour, QColor(Qt::black));
    EXPECT_EQ(c.At(day).y, 68);
}

TEST(JournalListing, UnderscoreOnlyNotesAndMidEntryStart)
{
    ListingCase c(Chart()
                      .Entry(Day(2026, 3, 2), {Dr(6000, 1), Cr(1000, 1)}, QStringLiteral("_"), QStringLiteral("57"))
                      .Entry(Day(2026, 3, 3), {Dr(6000, 2), Cr(1000, 2)}, QStringLiteral("_only extended"),
                             QStringLiteral("58"))
                      .Entry(Day(2026, 3, 4), {Dr(6000, 3), Cr(1000, 3)}, QStringLiteral("_"), QStringLiteral("  "))
                      .Build());
    c.Draw();
    // "_" alone: no note line, only the gap; an empty note before "_" still shows the ID.
    EXPECT_EQ(c.surface->Find(QStringLiteral(" / 57")), nullptr);
    const ListText& second = c.At(QStringLiteral("2.00"));
    // The note "_" alone adds no note line, only an 8 gap. The second entry therefore starts two
    // rows and 8 below 68.
    EXPECT_EQ(second.y, 68 + 2 * 16 + 8);
    const ListText& id = c.At(QStringLiteral(" / 58"));
    EXPECT_TRUE(id.italic);
    // The ID line takes one row, and then the next entry follows after the same 8 gap.
    EXPECT_EQ(c.At(QStringLiteral("3.00")).y, id.y + 16 + 8);

    // A first row in the middle of an entry shows its date.
    c.view.firstRow = 1;
    c.Draw();
    const ListText& date = c.At(QStringLiteral("d%1").arg(Day(2026, 3, 2)));
    EXPECT_EQ(date.y, 68);
    EXPECT_EQ(date.Right(), 78);
}

TEST(JournalListing, LongNoteWrapsWithoutLosingCharacters)
{
    const QString note = QStringLiteral("Quarterly rent for the harbour office and the two storage sheds "
                                        "behind the fish market paid by cheque number 114 after the reminder");
    ListingCase c(Chart().Entry(Day(2026, 3, 2), {Dr(6000, 1), Cr(1000, 1)}, note, QStringLiteral("9")).Build());
    c.Draw();
    std::vector<ListText> noteLines;
    for (const ListText& t : c.surface->texts)
        if (t.italic)
            noteLines.push_back(t);
    ASSERT_EQ(noteLines.size(), 4u);  // wrapped three times
    QString joined;
    for (size_t k = 0; k < noteLines.size(); ++k) {
        // The note starts two rows below the first row, at 68 + 32, and each wrapped line is 16
        // lower.
        EXPECT_EQ(noteLines[k].y, 68 + 32 + 16.0 * k);
        EXPECT_LT((noteLines[k].text.trimmed().size() + 14) * 6, 330 + 6 + 6 * 14);
        joined += noteLines[k].text;
    }
    // The ID is attached to the last line, and the joined lines give back the whole note.
    EXPECT_EQ(joined, note + QStringLiteral(" / 9"));
}

TEST(JournalListing, NarrowWindowKeepsUnitOneAndHoverTakesTheFirstTextLineOnly)
{
    ListingCase c(Chart()
                      .Entry(Day(2026, 3, 2), {Dr(6000, 1), Cr(1000, 1)}, QStringLiteral("Rent"), QStringLiteral("5"))
                      .Build());
    EXPECT_EQ(c.Draw(500, 300).Unit, 1.0);
    EXPECT_EQ(ListingScrollLeft(500), 694);
    // 1438 is twice the default width of 719 and gives a unit of 2.0, while a 500-wide window
    // keeps 1.
    EXPECT_DOUBLE_EQ(ListingUnit(1438), 2.0);

    // y 88 lies in the second row, which starts at 84. The credit line (1) is hovered, so it turns
    // bold and gets a grey box whose top is at 84.
    c.view.mouseY = 68 + 20;  // the credit row
    JournalListingDrawn drawn = c.Draw();
    EXPECT_EQ(drawn.HoverLine, 1);
    EXPECT_TRUE(c.At(QStringLiteral("Cash")).bold);
    EXPECT_FALSE(c.At(QStringLiteral("Rent")).bold);
    bool greyBox = false;
    for (const auto& [area, colour] : c.surface->boxes)
        greyBox |= colour == QColor(0xF5, 0xF5, 0xF5) && area.top() == 84;
    EXPECT_TRUE(greyBox);

    c.view.mouseY = 68 + 32 + 5;  // the note line under it
    // Hovering the note line below the rows selects no line.
    EXPECT_EQ(c.Draw().HoverLine, -1);
}

TEST(JournalListing, EmptyListDrawsHeadingsOnlyAndNeverReadsPastTheList)
{
    ListingCase c(Chart().Entry(Day(2026, 3, 2), {Dr(6000, 1), Cr(1000, 1)}).Build());
    c.lines.clear();
    // lastRow is larger than the empty index, so the draw must be bounded by the index itself. It
    // draws no rows but keeps the headings.
    c.view.lastRow = 5;  // a scroll bar that kept an old maximum
    const JournalListingDrawn drawn = c.Draw();
    EXPECT_EQ(drawn.HoverLine, -1);
    EXPECT_EQ(drawn.VisibleRows, 0);
    EXPECT_NE(c.surface->Find(QStringLiteral("Journal Entry")), nullptr);
    EXPECT_EQ(c.surface->Find(QStringLiteral("Rent")), nullptr);
    // The band in the unreconciled entries' colour.
    c.view.audit = true;
    c.Draw();
    // With audit set, the second box is drawn light green.
    EXPECT_EQ(c.surface->boxes[1].second, QColor(0xC0, 0xFF, 0xC0));
}
