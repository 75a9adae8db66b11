#pragma once
// Message boxes, the input box and the refusal notice, behind an interface so that tests
// script the answers and hear the notices.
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

    // How every program tells the user that a key, a character or a paste was refused or cut
    // short: the system's warning sound, then `reason` in a message box when the refusal has
    // one that the box itself does not show (always for a paste). One call per refused action,
    // not per character; told once per key press, its repeats and release included.
    void TellRefused(const QString& reason = {});

protected:
    // The system's short warning sound.
    virtual void Sound() = 0;
};

// The reason given when a paste met a box's limit: the key's own notice is the sound alone,
// as the full box shows why, but a paste cut short loses what the user cannot see.
inline QString PasteCutShortNotice(qsizetype limit)
{
    return QStringLiteral("Only what fits was pasted: this box holds no more than %1 characters.").arg(limit);
}

class QtPrompt : public Prompt {
public:
    MessageAnswer Message(const QString& text, MessageButtons buttons, MessageIcon icon,
                          const QString& title) override;
    std::optional<QString> Input(const QString& question, const QString& title,
                                 const QString& defaultText) override;

protected:
    void Sound() override;
};
