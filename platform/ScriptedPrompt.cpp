#include "platform/ScriptedPrompt.h"

#include "platform/ProgramPrompt.h"

namespace {

// With nothing queued the script presses the box's first button, except that it never retries
// and takes the default No or Cancel of a question that would lose data:
// a test that forgot to queue an answer must not loop for ever.
MessageAnswer UnscriptedAnswer(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel: return MessageAnswer::Yes;
    case MessageButtons::RetryCancel: return MessageAnswer::Cancel;
    case MessageButtons::YesNoDefaultNo: return MessageAnswer::No;
    case MessageButtons::YesNoCancelDefaultCancel: return MessageAnswer::Cancel;
    default: return MessageAnswer::Ok;
    }
}

}  // namespace

ScriptedPrompt::ScriptedPrompt() { ProgramPrompt::BeginStandIn(*this); }

ScriptedPrompt::~ScriptedPrompt() { ProgramPrompt::EndStandIn(*this); }

MessageAnswer ScriptedPrompt::Message(const QString& text, MessageButtons buttons, MessageIcon icon,
                                      const QString& title)
{
    messages_.append(Shown{text, title, buttons, icon});
    if (answers_.empty())
        return UnscriptedAnswer(buttons);
    const MessageAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

std::optional<QString> ScriptedPrompt::Input(const QString& question, const QString& /*title*/,
                                             const QString& defaultText)
{
    questions_.append(question);
    if (inputs_.empty())
        return defaultText;
    // A copy, not a move: the compiler's flow analysis misreads a moved-from optional here.
    const QString text = inputs_.front().value_or(QString());
    const bool answered = inputs_.front().has_value();
    inputs_.pop_front();
    return answered ? std::optional<QString>(text) : std::nullopt;
}

QStringList ScriptedPrompt::MessageTexts() const
{
    QStringList texts;
    texts.reserve(messages_.size());
    for (const Shown& shown : messages_)
        texts.append(shown.text);
    return texts;
}
