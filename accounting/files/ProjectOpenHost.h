#pragma once
// What a project reader needs from the journal window while it reads into a fresh project:
// the reader asks, the window acts, and the open command swaps the project in only once the
// read has succeeded.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// The answer to a question of the text reader on the order of day and month in its dates.
enum class DateOrderAnswer {
    AsTheStyleReads,  // the order of the project's date style (the system's for style 0)
    TheOtherOrder,
    Cancel,  // open nothing
};

class ProjectOpenHost {
public:
    virtual ~ProjectOpenHost() = default;

    // The print-invoice tool button is hidden for a read-only project file.
    virtual void ShowInvoiceButton(bool /*visible*/) {}
    // Shows the password prompt (modal, default pointer) for a file that has a password;
    // returns what the prompt handed back as PasswordEntered (nullopt when none).
    virtual std::optional<QString> AskPassword(const QString& userPassword) = 0;
    // Hourglass and a disabled journal window while the file is read.
    virtual void SetBusy(bool /*busy*/) {}
    virtual void ProcessPendingEvents() {}
    // Every row's account list gets these names (the lists sort themselves).
    virtual void FillAccountLists(const QStringList& /*names*/) {}
    // Gives the journal rows the font; returns the font name the platform actually chose.
    virtual QString ApplyFont(const QString& fontName, int16_t /*charset*/) { return fontName; }
    // A message box with an OK button and the program's default title.
    virtual void ShowMessage(const QString& /*text*/) {}
    // Asked once for a text project whose every date reads both day and month first; the
    // question offers the style's order first. A host that cannot ask reads in that order.
    virtual DateOrderAnswer AskDateOrder(const QString& /*question*/) { return DateOrderAnswer::AsTheStyleReads; }
};

// A host for reading without a window: no password is ever entered, fonts resolve to
// themselves, messages and questions are kept for inspection, a question on the order of the
// dates gets `dateOrderAnswer`.
class QuietProjectHost : public ProjectOpenHost {
public:
    std::optional<QString> AskPassword(const QString& /*userPassword*/) override
    {
        ++passwordPrompts;
        return enteredPassword;
    }
    void ShowInvoiceButton(bool visible) override { invoiceButtonVisible = visible; }
    void FillAccountLists(const QStringList& names) override { accountListNames = names; }
    void ShowMessage(const QString& text) override { messages << text; }
    DateOrderAnswer AskDateOrder(const QString& question) override
    {
        dateOrderQuestions << question;
        return dateOrderAnswer;
    }

    std::optional<QString> enteredPassword;
    int passwordPrompts = 0;
    std::optional<bool> invoiceButtonVisible;
    QStringList accountListNames;
    QStringList messages;
    DateOrderAnswer dateOrderAnswer = DateOrderAnswer::AsTheStyleReads;
    QStringList dateOrderQuestions;
};
