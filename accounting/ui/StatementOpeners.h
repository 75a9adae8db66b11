#pragma once
// The journal window's doors to the statements: the trial balance and the income statement
// are single windows that each click closes and opens afresh dated today; every click on the
// balance-sheet button opens another balance sheet, kept in BalanceWindows.
#include "accounting/statements/windows/StatementWindowServices.h"
#include "accounting/statements/windows/Income_Statement.h"
#include "accounting/statements/windows/Trial_Balance.h"
#include "accounting/ui/JournalServices.h"
#include <QPointer>
#include <functional>

class TAcount;
class DefaultWindows;
class Balance_Sheet;

struct StatementOpenerTools {
    Printers& printers;
    std::function<void(QWidget*)> showPrintSetup;
    SaveDialogOpener showSaveDialog;
    Clipboard& clipboard;
    ShellOpen& shell;
    DefaultWindows& defaults;
};

class StatementOpeners {
public:
    StatementOpeners(TAcount& window, JournalServices& services, StatementOpenerTools tools);

    Trial_Balance* Trial_Button_Click();
    Income_Statement* Income_Button_Click();
    Balance_Sheet* Balance_Button_Click();
    void CloseIncomeStatement();
    void CloseTrialBalance();

    Trial_Balance* TrialBalance() const { return trial_; }
    Income_Statement* IncomeStatement() const { return income_; }
    StatementWindowServices Services();

private:
    // The journal window waits, with the hourglass, while a statement is made.
    void PlaceBesideJournal(QWidget& statement) const;

    TAcount& window_;
    JournalServices& s_;
    StatementOpenerTools tools_;
    QPointer<Trial_Balance> trial_;
    QPointer<Income_Statement> income_;
};
