/*
 * Tests small shared routines with table-driven cases: currency truncation, picking the widest
 * account name with a fake width table, stripping file extensions, the file-error message box, the
 * numbered caption tables and combo-box autocompletion. ReportFileError shows its box through a
 * ScriptedPrompt, which records messages instead of displaying them. The ComboAutoComplete cases
 * form a chain of keystrokes, each starting from the text and selection the previous case
 * produced.
 */
#include "accounting/model/AccountType.h"
#include "accounting/model/ComboAutoComplete.h"
#include "accounting/model/ReportFileError.h"
#include "accounting/model/StringTable.h"
#include "common/StripExtension.h"
#include "accounting/model/TruncateCurrency.h"
#include "accounting/model/WidestAccountName.h"
#include "platform/MousePointer.h"
#include "platform/ScriptedPrompt.h"

#include <QHash>
#include <gtest/gtest.h>

namespace shared_routines_test {

namespace {

Currency F(const char* text) { return *Currency::Parse(QString::fromLatin1(text)); }

// Truncation works like flooring to the given places: -1.5 goes to -2 and -0.0001 to -1. Negative
// places cut to the left of the point, so 1234 at -2 becomes 1200.
TEST(TruncateCurrency, CutsTowardsMinusInfinity) {
    const struct {
        const char* value;
        double places;
        const char* expected;
    } cases[] = {
        {"1230.0003", 0, "1230"},
        {"1230.0003", 4, "1230.0003"},
        {"1020.1", 0, "1020"},
        {"0.0003", 4, "0.0003"},   // through a double this came out as 0.0002
        {"1500.1001", 4, "1500.1001"},
        {"1500.1001", 2, "1500.1"},
        {"-1.5", 0, "-2"},
        {"-0.0001", 0, "-1"},
        {"1234", -2, "1200"},
        {"922337203685477.5807", 0, "922337203685477"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TruncateCurrency(F(c.value), c.places), F(c.expected)) << c.value << " " << c.places;
}

TEST(TruncateCurrency, FourPlacesLeaveEveryFolioAsItIs) {
    // Every seventh raw value below two million is truncated to four places and must come back
    // with the same raw value.
    for (int64_t raw = 0; raw < 2000000; raw += 7)
        ASSERT_EQ(TruncateCurrency(Currency::FromRaw(raw), 4).Raw(), raw);
}

// Fake measurer: widths come from the table, and any other text measures ten units per character,
// so an empty name measures 0.
class WidthTable : public TextMeasurer {
public:
    QHash<QString, double> widths;
    double TextWidth(const QString& text) const override { return widths.value(text, text.size() * 10.0); }
};

TEST(WidestAccountName, FirstOfTheWidestRoundedWidth) {
    ChartOfAccounts chart;
    chart.Clear(6);
    const QString names[] = {QStringLiteral("a"), QStringLiteral("bb"), QString(), QStringLiteral("cc"),
                             QStringLiteral("d"), QStringLiteral("beyond last")};
    for (int k = 0; k < 6; ++k) chart.SetAccountName(k, names[k]);
    // AccountLast 2 would stop a chart lookup at index 2, but WidestAccountName still measures all
    // six elements.
    chart.SetAccountLast(2);
    WidthTable target;
    target.widths = {{QStringLiteral("a"), 40.4}, {QStringLiteral("bb"), 39.6}, {QStringLiteral("cc"), 40.0},
                     {QStringLiteral("d"), 40.5}, {QStringLiteral("beyond last"), 30}};
    // 40.4, 39.6, 40.0 and 40.5 all round to 40: the earliest of them wins. Elements above
    // AccountLast are measured too.
    EXPECT_EQ(WidestAccountName(chart, target), QStringLiteral("a"));
    // A width of 41 rounds above 40, so the name past AccountLast now wins.
    target.widths[QStringLiteral("beyond last")] = 41;
    EXPECT_EQ(WidestAccountName(chart, target), QStringLiteral("beyond last"));

    // With every name empty, every width is 0 and the result is an empty string.
    ChartOfAccounts empty;
    empty.Clear(3);
    EXPECT_EQ(WidestAccountName(empty, target), QString());
}

// Only a dot in the last path component counts, with either separator ending the directory part.
// So a.b.c loses only .c, a name that is only an extension becomes empty, and a trailing dot is
// dropped.
TEST(StripExtension, CutsOnlyInTheFileName) {
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {
        {"C:\\data\\proj.cvn", "C:\\data\\proj"},
        {"C:\\data\\proj", "C:\\data\\proj"},
        {"C:\\my.dir\\proj", "C:\\my.dir\\proj"},
        {"/home/a.b/proj", "/home/a.b/proj"},
        {"/home/a.b/proj.txt", "/home/a.b/proj"},
        {"a.b.c", "a.b"},
        {".cvn", ""},
        {"C:\\data\\.cvn", "C:\\data\\"},
        {"proj.", "proj"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StripExtension(QString::fromLatin1(c.path)), QString::fromLatin1(c.expected)) << c.path;
}

// Known file error numbers map to fixed texts; 53 and 380 show the generic text with the number in
// it.
TEST(ReportFileError, OneOkBoxWithTheSystemsText) {
    const struct {
        int number;
        const char* text;
    } cases[] = {
        {7, "Out of Memory, (Time to Upgrade to 64bit)"},
        {56, "Drive Failed, Cannot read or write"},
        {61, "The current drive is full"},
        {68, "The device you are trying to access either is not online or does not exist"},
        {70, "File is already been used by another program"},
        {71, "No disk in selected drive"},
        {75, "Cannot write file to the current protected read-only file, drive or directory"},
        {64, "The file name is too long"},
        {53, "File Error - 53 Please Report Error to Morvane Support"},
        {380, "File Error - 380 Please Report Error to Morvane Support"},
    };
    for (const auto& c : cases) {
        ScriptedPrompt prompt;
        // An hourglass is set first so the test can show that ReportFileError restores the default
        // pointer.
        MousePointer::Set(PointerShape::Hourglass);
        ReportFileError(c.number, prompt);
        EXPECT_EQ(MousePointer::Current(), PointerShape::Default);
        ASSERT_EQ(prompt.Messages().size(), 1);
        const auto& shown = prompt.Messages().front();
        EXPECT_EQ(shown.text, QString::fromLatin1(c.text)) << c.number;
        EXPECT_EQ(shown.buttons, MessageButtons::Ok);
        EXPECT_EQ(shown.icon, MessageIcon::None);
        EXPECT_EQ(shown.title, QString());
    }
}

TEST(StringTable, CaptionsByNumber) {
    EXPECT_EQ(LoadResString(153), QStringLiteral("New Entry"));
    EXPECT_EQ(LoadResString(227), QStringLiteral("Generate Tracking Numbers... "));
    EXPECT_EQ(LoadResString(330), QStringLiteral("0"));
    // An unknown string number gives an empty string.
    EXPECT_EQ(LoadResString(1), QString());
    const char* captions[] = {"Current Asset", "Current Liability", "Non Current Asset",
                              "Non Current Liability", "Cost of Goods Sold", "Revenue",
                              "Expense", "Capital / Equity", "Other"};
    // Account type codes 0..8 each have a caption; 9 is out of range and gives an empty string.
    for (int code = 0; code < 9; ++code) EXPECT_EQ(AccountTypeCaption(code), QString::fromLatin1(captions[code]));
    EXPECT_EQ(AccountTypeCaption(9), QString());
}

// Each case types the key into the text with the given selection. The key replaces the selection,
// the first item that starts with the result (ignoring case) is filled in, and the filled-in tail
// is selected. For example, "Capital" with 2..7 selected plus 's' gives "Cas", first matched by
// "cash", so the text takes that item's own case with one character selected at position 3.
TEST(ComboAutoComplete, CompletesTheFirstItemOrDropsTheKey) {
    const QStringList items = {QStringLiteral("Capital"), QStringLiteral("cash"), QStringLiteral("Cash on Hand"),
                               QStringLiteral("Bank")};
    const struct {
        const char* text;
        int selStart;
        int selLength;
        char key;
        bool found;
        int item;
        const char* newText;
        int newSelStart;
        int newSelLength;
    } cases[] = {
        {"", 0, 0, 'c', true, 0, "Capital", 1, 6},          // case ignored, list order wins
        {"Capital", 1, 6, 'a', true, 0, "Capital", 2, 5},   // typed over the completion
        {"Capital", 2, 5, 's', true, 1, "cash", 3, 1},
        {"cash", 4, 0, ' ', true, 2, "Cash on Hand", 5, 7}, // no selection: appended
        {"Bank", 4, 0, 'x', false, -1, "Bank", 4, 0},        // nothing matches: key dropped
        {"Bank", 0, 4, 'z', false, -1, "Bank", 0, 4},
    };
    for (const auto& c : cases) {
        const auto out = ComboAutoComplete(QString::fromLatin1(c.text), c.selStart, c.selLength, c.key, items);
        SCOPED_TRACE(std::string(c.text) + " + " + c.key);
        EXPECT_FALSE(out.keyPassesThrough);
        EXPECT_EQ(out.itemFound, c.found);
        EXPECT_EQ(out.itemIndex, c.item);
        EXPECT_EQ(out.text, QString::fromLatin1(c.newText));
        EXPECT_EQ(out.selectionStart, c.newSelStart);
        EXPECT_EQ(out.selectionLength, c.newSelLength);
    }
    // Backspace is passed back to the control rather than completed.
    const auto back = ComboAutoComplete(QStringLiteral("Cap"), 3, 0, BackspaceKey, items);
    EXPECT_TRUE(back.keyPassesThrough);
    EXPECT_FALSE(back.itemFound);
}

}  // namespace

}  // namespace shared_routines_test
