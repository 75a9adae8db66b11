#pragma once
// The journal window as the project reader's host during an open command. The reader works on
// a fresh project that may yet be refused, so whatever it would change on the window (the
// invoice image, the account lists, the font) is only noted here and applied by the command
// once the new project is in place.
#include "controls/DisabledWhile.h"
#include "controls/ProgramFont.h"
#include "accounting/dialogs/Passit.h"
#include "accounting/files/ProjectOpenHost.h"
#include "accounting/ui/ProjectCommandsWindow.h"
#include "platform/ProgramExit.h"
#include "platform/Prompt.h"
#include "platform/ScreenMetrics.h"

#include <optional>

class CommandOpenHost : public ProjectOpenHost {
public:
    CommandOpenHost(ProjectWindow& window, Prompt& prompt, std::optional<QString>& passwordEntered,
                    PassitServices passit)
        : window_(window), prompt_(prompt), passwordEntered_(passwordEntered), passit_(passit) {}

    void ShowInvoiceButton(bool visible) override { invoiceButtonVisible = visible; }
    std::optional<QString> AskPassword(const QString& userPassword) override;
    void ProcessPendingEvents() override;
    QString ApplyFont(const QString& fontName, int16_t charset) override;
    void ShowMessage(const QString& text) override;
    DateOrderAnswer AskDateOrder(const QString& question) override;

    std::optional<bool> invoiceButtonVisible;
    // The font name as the file holds it, before the system's choice took its place.
    std::optional<QString> requestedFont;

private:
    // The prompt's answer, with the default pointer over the box.
    MessageAnswer Ask(const QString& text, MessageButtons buttons, MessageIcon icon);

    ProjectWindow& window_;
    Prompt& prompt_;
    std::optional<QString>& passwordEntered_;
    PassitServices passit_;
};

// The journal window disabled with the hourglass over the screen for as long as it lives,
// through the one guard every window uses, so that a guard opened inside it on the same window
// leaves the window disabled.
class BusyWindow {
public:
    explicit BusyWindow(QWidget* window);

private:
    std::optional<DisabledWhile> guard_;
};
