#pragma once
// Message boxes and the input box, behind an interface so that tests script the answers.
#include <QString>
#include <optional>

// YesNoDefaultNo: Enter, and closing the box, answer No; for questions whose Yes loses data.
// YesNoCancelDefaultCancel: Enter, Escape and closing the box answer Cancel; for a question
// whose Yes and No both go on past the user's work.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, YesNoDefaultNo, YesNoCancelDefaultCancel };
enum class MessageIcon { None, Information, Exclamation, Critical, Question };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry };

class Prompt {
public:
    virtual ~Prompt() = default;
    // An empty title means the program's default title.
    virtual MessageAnswer Message(const QString& text, MessageButtons buttons = MessageButtons::Ok,
                                  MessageIcon icon = MessageIcon::None, const QString& title = {}) = 0;
    // nullopt when cancelled.
    virtual std::optional<QString> Input(const QString& question, const QString& title = {},
                                         const QString& defaultText = {}) = 0;
};

class QtPrompt : public Prompt {
public:
    MessageAnswer Message(const QString& text, MessageButtons buttons, MessageIcon icon,
                          const QString& title) override;
    std::optional<QString> Input(const QString& question, const QString& title,
                                 const QString& defaultText) override;
};
