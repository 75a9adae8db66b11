/*
 * Maps the interface's buttons, icons and answers to the toolkit's boxes and back, and shows each
 * box modally over the active window with a QuestionKeys watching its keys. TellRefused works only
 * through the virtual Sound and Message, so a scripted prompt hears and records the same notices
 * the real boxes give.
 */
#include "platform/Prompt.h"

#include "platform/HeldKeys.h"
#include "platform/QuestionKeys.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {

QString TitleOrDefault(const QString& title)
{
    // An empty title falls back to the application's name.
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

QMessageBox::StandardButtons ButtonsFor(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return QMessageBox::Ok;
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
    // These two share buttons with their plain forms; only the default button, set from
    // FirstButton, differs.
    case MessageButtons::YesNoDefaultNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
    case MessageButtons::YesNoCancelDefaultCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// The first button is the one Enter presses.
QMessageBox::StandardButton FirstButton(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
    case MessageButtons::OkCancel: return QMessageBox::Ok;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel: return QMessageBox::Yes;
    case MessageButtons::RetryCancel: return QMessageBox::Retry;
    case MessageButtons::YesNoDefaultNo: return QMessageBox::No;
    case MessageButtons::YesNoCancelDefaultCancel: return QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon IconFor(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None: return QMessageBox::NoIcon;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// What closing the box without a button means: Cancel where there is one, else the only way out.
MessageAnswer AnswerWhenClosed(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoDefaultNo: return MessageAnswer::No;
    default: return MessageAnswer::Cancel;
    }
}

MessageAnswer AnswerFor(int clicked, MessageButtons buttons)
{
    switch (clicked) {
    case QMessageBox::Ok: return MessageAnswer::Ok;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Retry: return MessageAnswer::Retry;
    // Any other result means the box was closed without a button. For example, a YesNo box closed
    // from its title bar answers No.
    default: return AnswerWhenClosed(buttons);
    }
}

}  // namespace

// One notice per press: a held key that keeps being refused (a letter in an amount box, a figure
// in a full box) rang at every repeat.
void Prompt::TellRefused(const QString& reason)
{
    // A later refusal in the same press returns here, before both the sound and the message, so
    // neither is given twice.
    if (!HeldKeys::FirstRefusalOfPress())
        return;
    Sound();
    // Without a reason the notice is the sound alone.
    if (!reason.isEmpty())
        Message(reason, MessageButtons::Ok, MessageIcon::Exclamation);
}

void QtPrompt::Sound()
{
    QApplication::beep();
}

MessageAnswer QtPrompt::Message(const QString& text, MessageButtons buttons, MessageIcon icon,
                                const QString& title)
{
    QMessageBox box(IconFor(icon), TitleOrDefault(title), text, ButtonsFor(buttons),
                    QApplication::activeWindow());
    box.setDefaultButton(FirstButton(buttons));
    // Escape then answers Cancel, as Enter already does through the default button.
    if (buttons == MessageButtons::YesNoCancelDefaultCancel)
        box.setEscapeButton(QMessageBox::Cancel);
    // The keys object lives until this method returns, so its filter watches the whole modal loop;
    // plain letters are refused with the sound only, since no reason is passed.
    QuestionKeys keys(box, QuestionKeys::Characters::Refused, [this] { TellRefused(); });
    keys.Show();
    // Show has already shown the box and marked what was held down; exec only runs its loop.
    return AnswerFor(box.exec(), buttons);
}

std::optional<QString> QtPrompt::Input(const QString& question, const QString& title,
                                       const QString& defaultText)
{
    QInputDialog box(QApplication::activeWindow());
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(TitleOrDefault(title));
    box.setLabelText(question);
    box.setTextValue(defaultText);
    // Typed lets characters reach the text field once the box takes keys.
    QuestionKeys keys(box, QuestionKeys::Characters::Typed, [this] { TellRefused(); });
    keys.Show();
    // Cancel or closing gives nullopt; an accepted empty field gives an empty string.
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}
