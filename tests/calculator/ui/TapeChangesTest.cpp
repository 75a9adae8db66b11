// The tape counts a change whenever what a calculation file would hold of it changes, and
// only then: a command that leaves the file's bytes as they were leaves the count as well.
#include "TapeTyping.h"
#include "calculator/engine/CalculationFile.h"

#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace tape_changes_test {

namespace {

constexpr int SinButton = 3;

struct Command {
    const char* name;
    std::function<void(TapeController&)> run;
};

// A window's tape of 12 rows holding 5, 3 and 8 as an opened calculation left it, row 0 focused.
std::unique_ptr<TapeController> OpenedTape() {
    auto tape = std::make_unique<TapeController>(12, PointLocale());
    tape->SetVisibleRows(11);
    tape->ClearAll();
    tape->ReplaceTape(CalculationFile::Decode("Ferrowin 6\r\n+5\r\n+3\r\n+8\r\n", PointLocale()));
    tape->RowFocused(0, 0);
    return tape;
}

struct Outcome {
    bool counted;  // the tape's revision moved
    bool written;  // the bytes a save writes changed
};

Outcome Run(TapeController& tape, const Command& command) {
    const uint64_t revision = tape.TapeData().Revision();
    const QByteArray before = CalculationFile::Encode(tape.TapeData(), PointLocale());
    command.run(tape);
    return {tape.TapeData().Revision() != revision, CalculationFile::Encode(tape.TapeData(), PointLocale()) != before};
}

::testing::AssertionResult Counts(TapeController& tape, const Command& command) {
    const Outcome outcome = Run(tape, command);
    if (outcome.counted && outcome.written) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << (outcome.written ? "changed the file's bytes uncounted" : "changed nothing");
}

::testing::AssertionResult CountsNothing(TapeController& tape, const Command& command) {
    const Outcome outcome = Run(tape, command);
    if (!outcome.counted && !outcome.written) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << (outcome.counted ? "counted a change" : "changed the file's bytes");
}

class TapeChangesTest : public ::testing::Test {
protected:
    std::unique_ptr<TapeController> opened = OpenedTape();
    TapeController& tape = *opened;
};

TEST_F(TapeChangesTest, EveryCommandThatChangesWhatASaveWritesCountsIt) {
    const Command commands[] = {
        {"a digit typed into a row", [](TapeController& t) { TypeText(t, QStringLiteral("7")); }},
        {"Enter at the tape's end",
         [](TapeController& t) {
             t.ScrollChanged(t.ScrollMax());
             t.RowFocused(t.LastTapeRow(), 0);
             TypeKey(t, u'\r');
         }},
        {"an operator typed", [](TapeController& t) { TypeKey(t, u'*'); }},
        {"an operator button", [](TapeController& t) { t.OpClicked(1); }},
        {"a keypad digit", [](TapeController& t) { t.Keypad(static_cast<KeypadKey>(7)); }},
        {"the keypad's power", [](TapeController& t) { t.Keypad(KeypadKey::Power); }},
        {"the keypad's C", [](TapeController& t) { t.Keypad(KeypadKey::Clear); }},
        {"the keypad's Del", [](TapeController& t) { t.Keypad(KeypadKey::Delete); }},
        {"the keyboard's Delete",
         [](TapeController& t) {
             t.RowTextEdited(0, QString(), 0);
             t.RowKeyUp(0, 0);
         }},
        {"the sign key", [](TapeController& t) { t.Keypad(KeypadKey::Sign); }},
        {"the percent key", [](TapeController& t) { t.Keypad(KeypadKey::Percent); }},
        {"Pi", [](TapeController& t) { t.Pi(); }},
        {"memory recall",
         [](TapeController& t) {
             t.RowFocused(1, 0);
             t.MemoryPlus();
             t.RowFocused(0, 0);
             t.MemoryRecall();
         }},
        {"a function button", [](TapeController& t) { t.Stific_Click(SinButton); }},
        {"Sort Numbers", [](TapeController& t) { t.SortNumbers(); }},
        {"Paste Numbers", [](TapeController& t) { t.PasteNumbers(QStringLiteral("1\r\n2")); }},
        {"Clear All", [](TapeController& t) { t.ClearAll(); }},
        {"a calculation opened",
         [](TapeController& t) { t.ReplaceTape(CalculationFile::Decode("Ferrowin 6\r\n+1\r\n", PointLocale())); }},
    };
    for (const Command& command : commands) {
        SCOPED_TRACE(command.name);
        EXPECT_TRUE(Counts(*OpenedTape(), command));
    }
}

TEST_F(TapeChangesTest, ACommandThatLeavesTheFileAsItWasCountsNothing) {
    tape.RowFocused(0, 1);
    const Command commands[] = {
        {"a keypad 0 before the figures",
         [](TapeController& t) {
             t.RowFocused(2, 0);
             t.Keypad(KeypadKey::Digit0);
         }},
        {"arrows", [](TapeController& t) { t.RowKeyDown(0, 40); t.RowKeyDown(1, 38); }},
        {"a key let go in a row", [](TapeController& t) { t.RowKeyUp(0, 1); }},
        {"Enter between rows", [](TapeController& t) { TypeKey(t, u'\r'); }},
        {"the operator a row already has", [](TapeController& t) { TypeKey(t, u'+'); }},
        {"the keypad's C on a zero",
         [](TapeController& t) {
             t.RowFocused(5, 0);
             t.Keypad(KeypadKey::Clear);
         }},
        {"the scroll bar", [](TapeController& t) { t.ScrollChanged(1); }},
        {"Decimals", [](TapeController& t) { t.SetDecimals(2); }},
        {"a total mode", [](TapeController& t) { t.SetTotalMode(TotalMode::Mode); }},
        {"Copy Numbers", [](TapeController& t) { (void)t.CopyNumbers(); }},
        {"the memory keys", [](TapeController& t) { t.MemoryPlus(); t.MemoryEquals(); }},
    };
    for (const Command& command : commands) {
        SCOPED_TRACE(command.name);
        EXPECT_TRUE(CountsNothing(tape, command));
    }
    // A sort that finds the tape in its order moves nothing.
    EXPECT_TRUE(Counts(tape, {"the first sort", [](TapeController& t) { t.SortNumbers(); }}));
    EXPECT_TRUE(CountsNothing(tape, {"a sort of the sorted tape", [](TapeController& t) { t.SortNumbers(); }}));
}

// With two decimals a row shows its number rounded and holds it as it was; a key let go in
// the row stores nothing it was not typed into, and a figure typed there is a change a save
// writes.
TEST_F(TapeChangesTest, ARowShownRoundedChangesOnlyByTyping) {
    tape.ReplaceTape(CalculationFile::Decode("Ferrowin 6\r\n+1.2345\r\n", PointLocale()));
    tape.SetDecimals(2);
    tape.RowFocused(0, 2);
    EXPECT_TRUE(CountsNothing(tape, {"shown rounded", [](TapeController&) {}}));
    EXPECT_TRUE(CountsNothing(tape, {"a key let go", [](TapeController& t) { t.RowKeyUp(0, 2); }}));
    EXPECT_EQ(Shown(tape.TapeData().Value(0)), QStringLiteral("1.2345"));
    EXPECT_TRUE(Counts(tape, {"a figure typed", [](TapeController& t) { TypeKey(t, u'7'); }}));
    EXPECT_EQ(Shown(tape.TapeData().Value(0)), QStringLiteral("1.723"));
}

// A tape is blank while it holds nothing but zeros and empty elements: the question at a way
// out is about a tape that holds something.
TEST_F(TapeChangesTest, ATapeIsBlankWhenItHoldsOnlyZeros) {
    EXPECT_FALSE(tape.TapeData().Blank());
    tape.ClearAll();
    EXPECT_TRUE(tape.TapeData().Blank());
    TypeText(tape, QStringLiteral("12"));
    EXPECT_FALSE(tape.TapeData().Blank());
    TypeText(tape, QStringLiteral("\b\b"));
    EXPECT_TRUE(tape.TapeData().Blank());
    tape.Stific_Click(SinButton);  // Sin() holds an entry, though of nothing yet
    EXPECT_FALSE(tape.TapeData().Blank());
    tape.Keypad(KeypadKey::Clear);
    EXPECT_TRUE(tape.TapeData().Blank());

    // Elements cut off the tape take what they held with them; a sort keeps the count.
    tape.PasteNumbers(QStringLiteral("0\r\n-4\r\n0"));
    EXPECT_FALSE(tape.TapeData().Blank());
    tape.SortNumbers();  // negatives are dropped
    EXPECT_TRUE(tape.TapeData().Blank());
    Tape cut(3);
    cut.SetValue(2, TapeValue::Of(7.0));
    EXPECT_FALSE(cut.Blank());
    cut.Resize(2, u'+');
    EXPECT_TRUE(cut.Blank());
}

}  // namespace

}  // namespace tape_changes_test
