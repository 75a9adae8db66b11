#pragma once
// What the project commands (new, open, save) need from the journal window. The window
// implements it; tests give a plain widget.
#include "accounting/model/ChartOfAccounts.h"
#include <QString>
#include <cstdint>

class QWidget;

class ProjectWindow {
public:
    virtual ~ProjectWindow() = default;

    // The journal window: owner of the dialogs and of the progress window, disabled while a
    // file is read or written, and the holder of the caption.
    virtual QWidget* Window() = 0;

    // Help mode (the question-arrow pointer) and its pop-up.
    virtual bool HelpMode() const { return false; }
    virtual void Helper(const QString& /*helpText*/) {}

    virtual void HideProjectPanel() {}
    // Windows that show the old project and close when another is opened.
    virtual void CloseChartEditor() {}
    virtual void CloseIncomeStatement() {}
    // The windows outside the lists that show a project's figures: the trial balance, the
    // income statement, the search listing and the drill-down ledgers.
    virtual void CloseSingleLedgersAndStatements() {}
    // Another project (opened or new) took the place of the one the rows showed.
    virtual void ProjectReplaced() {}
    // The box the user is typing in stores what it shows, as leaving it would, and keeps the
    // focus: a way out judges the project with the typing in it.
    virtual void StoreTypedBox() {}

    // The print-invoice tool image, hidden for a read-only project file.
    virtual void ShowInvoiceButton(bool /*visible*/) {}
    // The account list of every journal row: emptied while a file is read, then filled from
    // the chart in place.
    virtual void EmptyAccountLists() {}
    virtual void FillAccountLists(const ChartOfAccounts& /*chart*/) {}

    // The family the platform chooses for a font name, without giving it to any control.
    virtual QString ResolveFont(const QString& fontName);
    // Gives the journal rows and the date box the project's font.
    virtual void ApplyFont(const QString& /*fontName*/, int16_t /*charset*/) {}
    // The journal window's own font name, for a project that names none.
    virtual QString WindowFontName() const { return QStringLiteral("Arial"); }

    // The journal scroll bar: its maximum, and its value, which redraws the page from there.
    virtual void SetJournalScrollMax(int32_t /*valueMax*/) {}
    virtual void SetJournalScrollValue(int32_t /*value*/) {}
    virtual int32_t JournalScrollValue() const { return 0; }
};
