/*
 * Returns an opener that finds the named default window for the requested drill-down kind and does
 * nothing when there is none. A Report is filled directly (end date box, account, build) and then
 * shown. Any other window is shown only if it accepts the invokable DrillDown call.
 */
#include "accounting/statements/windows/StatementDrillDown.h"

#include "accounting/ledgers/windows/Report.h"
#include "controls/CalanderForm.h"
#include <QComboBox>
#include <QMetaObject>

namespace {
void FillLedger(Report& ledger, DateSerial endDate, const QString& accountName)
{
    // The end date is set and the account chosen before the click handler builds the ledger.
    ledger.DateSearch(1)->ShowDay(endDate);
    ledger.tReportAcc()->setCurrentText(accountName);
    ledger.tReportAcc_Click();
    ledger.show();
    ledger.raise();
}
}  // namespace

DrillDownOpener DrillDownThrough(DefaultWindows& defaults)
{
    // defaults is captured by reference and must outlive the returned opener.
    return [&defaults](DrillDownKind kind, DateSerial endDate, const QString& accountName) {
        const QString name = kind == DrillDownKind::Ledger ? DrillDownLedger : DrillDownRunningBalance;
        QWidget* window = defaults.Window(name);
        if (!window)
            return;
        if (auto* ledger = qobject_cast<Report*>(window)) {
            FillLedger(*ledger, endDate, accountName);
            return;
        }
        // invokeMethod returns false when the window has no matching DrillDown, and then the
        // window is not shown.
        if (QMetaObject::invokeMethod(window, "DrillDown", Q_ARG(int, endDate), Q_ARG(QString, accountName))) {
            window->show();
            window->raise();
        }
    };
}
