/*
 * Tests how SaveChangesQuestion decides whether a changed document may be left, or a session
 * ended. A ScriptedPrompt replays queued answers and records each message shown. The local
 * Document keeps a revision counter that DocumentChanges reads through a lambda. Raising the
 * revision marks the document changed, and a successful Save resets the baseline. Each table row
 * sets whether the document changed, the answer given and whether saving succeeds, then checks the
 * decision, the number of saves and the questions asked.
 */
#include "controls/SaveChangesQuestion.h"
#include "platform/ScriptedPrompt.h"

#include <gtest/gtest.h>

namespace save_changes_question_test {

namespace {

struct Document {
    uint64_t revision = 1;
    // The lambda captures this, so changes always reads this object's revision.
    DocumentChanges changes{[this] { return revision; }};
    int saves = 0;
    bool saveSucceeds = true;
    // Counts every attempt; only a successful save resets changes, so after a failed save the
    // document still reads as changed.
    bool Save()
    {
        ++saves;
        if (saveSucceeds)
            changes.Reset();
        return saveSucceeds;
    }
};

}  // namespace

TEST(SaveChangesQuestion, NamesTheDocumentByItsFileOrAsUntitled)
{
    // Only the file name from the path appears in the question.
    EXPECT_EQ(SaveChangesQuestion::Text(SaveChangesQuestion::DocumentName(QStringLiteral("/home/k/Books 2045.cvn"))),
              QStringLiteral("Save changes to Books 2045.cvn?"));
    EXPECT_EQ(SaveChangesQuestion::DocumentName(QString()), QStringLiteral("Untitled"));
}

TEST(SaveChangesQuestion, AsksOnlyAboutAChangedDocumentAndGoesOnAsAnswered)
{
    struct Case {
        bool changed;
        std::optional<MessageAnswer> answer;  // nothing: no question expected
        bool saveSucceeds;
        bool mayLeave;
        int saves;
    };
    const Case cases[] = {
        {false, std::nullopt, true, true, 0},
        {true, MessageAnswer::Yes, true, true, 1},
        {true, MessageAnswer::Yes, false, false, 1},  // the save failed or was cancelled
        {true, MessageAnswer::No, true, true, 0},
        {true, MessageAnswer::Cancel, true, false, 0},
    };
    for (const Case& c : cases) {
        Document doc;
        // Reset takes revision 1 as the saved state, so incrementing revision below marks the
        // document changed.
        doc.changes.Reset();
        doc.saveSucceeds = c.saveSucceeds;
        if (c.changed)
            ++doc.revision;
        ScriptedPrompt prompt;
        if (c.answer)
            prompt.QueueAnswer(*c.answer);
        // The save is passed as a callback. Yes leaves only if the callback returns true, No
        // leaves without saving, and Cancel stays.
        EXPECT_EQ(SaveChangesQuestion::MayLeave(prompt, doc.changes, QStringLiteral("t.csv"), [&doc] { return doc.Save(); }),
                  c.mayLeave);
        EXPECT_EQ(doc.saves, c.saves);
        // ASSERT rather than EXPECT, so Messages()[0] below is read only when exactly one message
        // was shown.
        ASSERT_EQ(prompt.Messages().size(), c.answer ? 1 : 0);
        if (c.answer) {
            EXPECT_EQ(prompt.Messages()[0].text, QStringLiteral("Save changes to t.csv?"));
            EXPECT_EQ(prompt.Messages()[0].buttons, MessageButtons::YesNoCancelDefaultCancel);
        }
    }
}

TEST(SaveChangesQuestion, TheSessionEndsWithoutWritingWhereItMayNotAskAndStaysWhereTheUserCancels)
{
    struct Case {
        bool interactionAllowed;
        std::optional<MessageAnswer> answer;
        bool mayEnd;
        bool cancelled;
        int saves;
    };
    const Case cases[] = {
        {false, std::nullopt, true, false, 0},
        {true, MessageAnswer::Cancel, false, true, 0},
        {true, MessageAnswer::No, true, false, 0},
        {true, MessageAnswer::Yes, true, false, 1},
    };
    for (const Case& c : cases) {
        Document doc;
        doc.changes.Reset();
        ++doc.revision;
        ScriptedPrompt prompt;
        if (c.answer)
            prompt.QueueAnswer(*c.answer);
        bool cancelled = false;
        int released = 0;
        // The first callback reports whether asking is allowed, the second is counted in released,
        // and the third sets cancelled.
        const SaveChangesQuestion::SessionEnd session{[&c] { return c.interactionAllowed; }, [&released] { ++released; },
                                                      [&cancelled] { cancelled = true; }};
        EXPECT_EQ(SaveChangesQuestion::MayEndSession(session, prompt, doc.changes, QStringLiteral("a.cvn"),
                                                     [&doc] { return doc.Save(); }),
                  c.mayEnd);
        EXPECT_EQ(cancelled, c.cancelled);
        EXPECT_EQ(doc.saves, c.saves);
        EXPECT_EQ(prompt.Messages().size(), c.answer ? 1 : 0);
        // released is expected once exactly when asking was allowed, whatever the answer. Where
        // asking is not allowed, the session may end without a question and without saving.
        EXPECT_EQ(released, c.interactionAllowed ? 1 : 0);
    }
}

}  // namespace save_changes_question_test
