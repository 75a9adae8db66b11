/*
 * Holds the chart-of-accounts help page as one UTF-8 HTML literal and writes it out as a local
 * file. ChartHelpPageHtml copies the literal into a byte array. WriteChartHelpPage places that
 * array under a fixed file name in the given folder or the temporary one. It returns the path, or
 * an empty string when opening, writing or committing fails.
 */
#include "accounting/dialogs/ChartHelpPage.h"

#include "common/RuntimeError.h"
#include "platform/FileErrors.h"

#include <QDir>
#include <QSaveFile>

namespace {

// The page explains account numbers, sub-accounts with a fraction, the types and the editor's
// buttons. What it says about the editor is only text. Nothing here enforces it, so it must change
// along with the editor's behaviour.
const char PageText[] = R"html(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Chart of Accounts</title>
<style>
body { font-family: Arial, sans-serif; max-width: 46em; margin: 2em auto; line-height: 1.45; color: #202020; }
h1 { color: #104080; } h2 { color: #104080; margin-top: 1.6em; }
table { border-collapse: collapse; } td, th { border: 1px solid #a0a0a0; padding: 0.25em 0.7em; text-align: left; }
code { background: #f0f0f0; padding: 0 0.2em; }
</style>
</head>
<body>
<h1>Chart of Accounts</h1>
<p>The chart of accounts is the list of every account the journal posts to. Each account has a
number (its folio), a name and a type. Journal lines refer to an account by its number, so the
number is the account's identity: keep it stable once entries use it.</p>

<h2>Account numbers</h2>
<p>A whole number is a main account, for example <code>1020</code>. A number with a fraction of up
to four decimals is a sub-account of the main account with the same whole part, for example
<code>1020.1</code> or <code>1230.0001</code>. Statements collect the lines of sub-accounts under
their main account. Sub-accounts are shown indented and in italics.</p>
<p>The <b>Folio</b> button shows sub-account numbers with a dash (<code>1020-1</code>). A dash typed
into a number box always stands for the decimal separator.</p>

<h2>Account types</h2>
<table>
<tr><th>Type</th><th>Used for</th></tr>
<tr><td>Current Asset</td><td>cash, bank accounts, debtors, stock: what turns into cash within a year</td></tr>
<tr><td>Non Current Asset</td><td>buildings, vehicles, equipment and other lasting assets</td></tr>
<tr><td>Current Liability</td><td>creditors, short loans, taxes due within a year</td></tr>
<tr><td>Non Current Liability</td><td>long-term loans and mortgages</td></tr>
<tr><td>Capital / Equity</td><td>the owner's capital, drawings and retained profits</td></tr>
<tr><td>Revenue</td><td>sales and other income</td></tr>
<tr><td>Cost of Goods Sold</td><td>the cost of what was sold</td></tr>
<tr><td>Expense</td><td>the running costs of the business</td></tr>
<tr><td>Other</td><td>accounts that belong in no statement</td></tr>
</table>
<p>The first three groups make up the balance sheet; revenue, cost of goods sold and expenses make up
the income statement.</p>

<h2>Working in the editor</h2>
<ul>
<li>Click a row, then type its number and name; click a type on the right to give the account that type.</li>
<li><b>New Account</b> (or the Insert key in a name) adds a blank account below the selected one.</li>
<li><b>Delete</b> removes the selected account. An account that journal lines post to cannot be deleted,
and its number cannot be changed.</li>
<li><b>Copy</b> puts the chart on the clipboard as text; <b>Print</b> prints it.</li>
<li>The editor closes only when every account has a number and a name and no two accounts share a
number or a name.</li>
</ul>
</body>
</html>
)html";

}  // namespace

QByteArray ChartHelpPageHtml()
{
    // The byte array takes the literal up to its terminating NUL.
    return QByteArray(PageText);
}

QString WriteChartHelpPage(const QString& folder)
{
    // The name is fixed, so each call replaces the page written by the one before.
    const QString path = QDir(folder.isEmpty() ? QDir::tempPath() : folder)
                             .filePath(QStringLiteral("Calvorn Chart of Accounts.html"));
    // Written through a temporary file and renamed into place, so a name that already exists
    // is replaced rather than written through.
    QSaveFile file(path);
    // When the file cannot be opened, nothing is written and the empty path is returned.
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // The catch turns a RuntimeError from either call into the empty result.
    try {
        FileErrors::Write(file, ChartHelpPageHtml());
        FileErrors::Commit(file);  // a page cut short by a full drive is not shown as the page
    } catch (const RuntimeError&) {
        // Without a commit, QSaveFile discards its temporary file, so an existing page at the path
        // is left as it was.
        return {};
    }
    return path;
}
