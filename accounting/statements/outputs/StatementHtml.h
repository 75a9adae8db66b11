#pragma once
// The HTML pieces the statement pages share. Cells are inserted as given (the builders pass
// markup such as "<b>"), so every user text reaches them through HtmlEscaped.
#include <QString>

// One borderless row of four cells: the first left-aligned without a width, the other three
// 10% wide and right-aligned (the income statement's and balance sheet's TableAddRow).
QString StatementTableRow(const QString& cellA, const QString& cellB, const QString& cellC,
                          const QString& cellD);

// The centred bold heading paragraph with the business name, an empty line and `title`
// (already markup), then the start of the borderless 800-pixel table.
QString StatementPageStart(const QString& alignValue, const QString& businessName,
                           const QString& title);

QString Bold(const QString& markup);

inline const QString StatementPageEnd = QStringLiteral("</table></body></html>");
