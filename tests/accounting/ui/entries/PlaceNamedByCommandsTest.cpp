// A command that moves the keyboard's place (New Entry, a New Entry refused, Paste) names the
// new place to the window's keeper: the key typed next lands where the command put
// it, whether or not the wheel had turned the line typed in off the page before the command.
// Each case runs without and with three notches over the page, and both files saved must hold
// the same journal.
#include "EntriesWindowFixture.h"
#include "tests/support/KeyRollover.h"
#include "tests/support/WindowSystemInput.h"

#include <functional>
#include <vector>

namespace place_named_by_commands_test {

namespace {

constexpr int Notch = 120;
constexpr int Entries = 30;
constexpr int NoteLine = 3;  // entry 1's last line, on the page the test starts from
constexpr int Last = 2 * Entries - 1;  // the journal's last line before the command

void Notches(TAcount& w, int notches)
{
    QWidget* page = w.JournalID(0)->parentWidget();
    const QPoint id = w.JournalID(0)->geometry().topLeft();
    const QPoint spot(id.x() / 2, id.y() + w.JournalID(0)->height() / 2);
    for (int k = 0; k < notches; ++k) WindowSystemInput::QueueWheel(page, -Notch, spot);
    WindowSystemInput::Deliver();
}

void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    KeyRollover::Down(key, modifiers);
    KeyRollover::Up(key, modifiers);
}

struct Command {
    const char* name;
    bool balanced;  // entry 1 balances, else New Entry is refused
    std::function<void(TAcount&)> run;
    // The journal once "k" is typed after the command, read back from the file.
    std::function<void(const Project& saved)> afterLetter;
};

struct KeyCase {
    const char* name;
    std::function<void()> type;  // the key, then a key that types where it left the place
};

const JournalLine& LineOf(const Project& p, int line) { return p.JournalLines[static_cast<size_t>(line)]; }

}  // namespace

class PlaceNamedByCommands : public EntriesWindowTest {
protected:
    // The journal saved after the command and the keys, the page turned `notches` before them.
    Project Run(const Command& command, const KeyCase& key, int notches)
    {
        FillJournal(Entries);
        if (!command.balanced) project.JournalLines[2].Amount = Currency::FromWhole(99);
        project.ProjectPath = dir.filePath(QStringLiteral("books.cvn"));
        auto w = StartWindow();
        if (!w) return {};
        w->ScrollAcc()->SetValue(0);
        // Entry 1 is copied, so that Paste has an entry to paste.
        Focus(w->AccNote(NoteLine));
        w->AccNote(NoteLine)->end(false);
        ClickTool(*w, 2);
        BackToJournal(*w);
        KeyRollover::Type(QStringLiteral("a"));
        EXPECT_EQ(w->AccNote(NoteLine)->text(), QStringLiteral("note 1a"));
        Notches(*w, notches);
        if (notches > 0) EXPECT_GT(w->ShownTop(), NoteLine) << "the note still on the page";
        prompt.Clear();

        command.run(*w);
        BackToJournal(*w);
        key.type();
        KeyRollover::CtrlLetGoFirst(Qt::Key_S);
        return Saved();
    }

    static std::vector<JournalLine> Lines(const Project& p)
    {
        return {p.JournalLines.begin(), p.JournalLines.begin() + p.LastLine + 1};
    }
};

namespace {

const std::vector<Command>& Commands()
{
    static const std::vector<Command> commands = {
        {"New Entry", true, [](TAcount& w) { QTest::mouseClick(w.Command1(), Qt::LeftButton); },
         [](const Project& saved) {
             ASSERT_EQ(saved.LastLine, Last + 2);
             EXPECT_EQ(LineOf(saved, NoteLine).Notes, QStringLiteral("note 1a_"));
             const QString id = LineOf(saved, Last + 1).EntryId.TrimmedText();
             EXPECT_TRUE(id.size() > 1 && id.endsWith(u'K')) << id.toStdString();
             EXPECT_EQ(LineOf(saved, Last + 2).EntryId.TrimmedText(), id);
         }},
        // The check selects entry 1, which does not balance, and shows it: the keys go back to
        // its note.
        {"New Entry refused", false, [](TAcount& w) { QTest::mouseClick(w.Command1(), Qt::LeftButton); },
         [](const Project& saved) {
             ASSERT_EQ(saved.LastLine, Last);
             EXPECT_EQ(LineOf(saved, NoteLine).Notes, QStringLiteral("note 1ak_"));
         }},
        // The pasted entry is selected and shown at the top of the page: the keys go to its ID.
        {"Paste", true, [](TAcount& w) { QTest::mouseClick(w.CalcButton(3), Qt::LeftButton); },
         [](const Project& saved) {
             ASSERT_EQ(saved.LastLine, Last + 2);
             EXPECT_EQ(LineOf(saved, NoteLine).Notes, QStringLiteral("note 1a_"));
             EXPECT_TRUE(LineOf(saved, Last + 1).EntryId.TrimmedText().endsWith(u'K'));
         }},
    };
    return commands;
}

const std::vector<KeyCase>& Keys()
{
    static const std::vector<KeyCase> keys = {
        {"a letter", [] { KeyRollover::Type(QStringLiteral("k")); }},
        {"Tab", [] { Press(Qt::Key_Tab); KeyRollover::Type(QStringLiteral("7")); }},
        {"Home", [] { Press(Qt::Key_Home); KeyRollover::Type(QStringLiteral("k")); }},
        {"End", [] { Press(Qt::Key_End); KeyRollover::Type(QStringLiteral("k")); }},
        {"Return", [] { Press(Qt::Key_Return); KeyRollover::Type(QStringLiteral("k")); }},
        {"Ctrl+S alone", [] {}},
    };
    return keys;
}

}  // namespace

// One command a case, so that the shards share the windows they make.
class PlaceNamedByCommand : public PlaceNamedByCommands, public testing::WithParamInterface<size_t> {};

TEST_P(PlaceNamedByCommand, TheKeysLandWhereTheCommandPutThePlace)
{
    const Command& command = Commands()[GetParam()];
    const std::vector<KeyCase>& keys = Keys();
    for (const KeyCase& key : keys) {
        SCOPED_TRACE(std::string(command.name) + ", " + key.name);
        const Project still = Run(command, key, 0);
        if (&key == &keys[0]) {
            SCOPED_TRACE("the page not turned");
            command.afterLetter(still);
        }
        const Project turned = Run(command, key, 3);
        if (&key == &keys[0]) {
            SCOPED_TRACE("the page turned");
            command.afterLetter(turned);
        }
        EXPECT_EQ(Lines(turned), Lines(still)) << "three notches before the command change the file";
    }
}

INSTANTIATE_TEST_SUITE_P(, PlaceNamedByCommand, testing::Range<size_t>(0, Commands().size()),
                         [](const testing::TestParamInfo<size_t>& info) {
                             std::string name = Commands()[info.param].name;
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace place_named_by_commands_test
