#include "accounting/ui/ProjectCommandsOpenHost.h"

#include "platform/PendingEvents.h"

#include <QWidget>

BusyWindow::BusyWindow(QWidget* window)
{
    const DisabledWhile::Also hourglass{.hourglass = true};
    if (window)
        guard_.emplace(*window, hourglass);
    else
        guard_.emplace(hourglass);
}

std::optional<QString> CommandOpenHost::AskPassword(const QString& userPassword)
{
    // The prompt is owned by the journal window, which the open keeps disabled.
    QWidget* window = window_.Window();
    const DisabledWhile::LentToPrompt lent(window);
    return ::AskPassword(userPassword, passwordEntered_, passit_, window);
}

void CommandOpenHost::ProcessPendingEvents()
{
    PendingEvents::Process();
}

QString CommandOpenHost::ApplyFont(const QString& fontName, int16_t)
{
    requestedFont = fontName;
    return window_.ResolveFont(fontName);
}

MessageAnswer CommandOpenHost::Ask(const QString& text, MessageButtons buttons, MessageIcon icon)
{
    const DisabledWhile::LentToPrompt lent(nullptr);
    return prompt_.Message(text, buttons, icon);
}

void CommandOpenHost::ShowMessage(const QString& text)
{
    Ask(text, MessageButtons::Ok, MessageIcon::None);
}

DateOrderAnswer CommandOpenHost::AskDateOrder(const QString& question)
{
    // Enter takes the style's order, as the reader takes it where nobody can be asked; closing
    // the box opens nothing.
    switch (Ask(question, MessageButtons::YesNoCancel, MessageIcon::Question)) {
    case MessageAnswer::Yes: return DateOrderAnswer::AsTheStyleReads;
    case MessageAnswer::No: return DateOrderAnswer::TheOtherOrder;
    default: return DateOrderAnswer::Cancel;
    }
}
