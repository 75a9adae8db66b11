#pragma once
// A Prompt for tests: records every message and sound and answers from a script (Ok/Yes by
// default). While it lives it is the program's prompt (ProgramPrompt), as the one prompt of a
// program is; the one made last stands until it goes.
#include "platform/Prompt.h"
#include <QList>
#include <QStringList>
#include <deque>

class ScriptedPrompt : public Prompt {
public:
    struct Shown { QString text; QString title; MessageButtons buttons; MessageIcon icon; };

    ScriptedPrompt();
    ~ScriptedPrompt() override;
    ScriptedPrompt(const ScriptedPrompt&) = delete;
    ScriptedPrompt& operator=(const ScriptedPrompt&) = delete;

    void QueueAnswer(MessageAnswer answer) { answers_.push_back(answer); }
    void QueueInput(std::optional<QString> input) { inputs_.push_back(std::move(input)); }

    MessageAnswer Message(const QString& text, MessageButtons buttons = MessageButtons::Ok,
                          MessageIcon icon = MessageIcon::None, const QString& title = {}) override;
    std::optional<QString> Input(const QString& question, const QString& title = {},
                                 const QString& defaultText = {}) override;

    const QList<Shown>& Messages() const { return messages_; }
    QStringList MessageTexts() const;
    const QStringList& Questions() const { return questions_; }
    // How many warning sounds were given.
    int Sounds() const { return sounds_; }
    void Clear() { messages_.clear(); questions_.clear(); sounds_ = 0; }

protected:
    void Sound() override { ++sounds_; }

private:
    std::deque<MessageAnswer> answers_;
    std::deque<std::optional<QString>> inputs_;
    QList<Shown> messages_;
    QStringList questions_;
    int sounds_ = 0;
};
