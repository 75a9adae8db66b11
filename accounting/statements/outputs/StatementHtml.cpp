/*
 * Builds the statement pages' HTML from a page start, borderless four-cell table rows and bold
 * wrapping, inserting every argument verbatim.
 */
#include "accounting/statements/outputs/StatementHtml.h"

#include "accounting/files/MarkupEscaping.h"

QString StatementTableRow(const QString& cellA, const QString& cellB, const QString& cellC,
                          const QString& cellD)
{
    // The first cell has no width, so it takes whatever the three 10% cells leave of the 800-pixel
    // table.
    QString row = QStringLiteral("<tr><td style=\"border:none\" align=\"left\">") + cellA +
                  QStringLiteral("</td>");
    for (const QString* cell : {&cellB, &cellC, &cellD})
        row += QStringLiteral("<td width=\"10%\" style=\"border:none\" align=\"right\">") + *cell +
               QStringLiteral("</td>");
    return row + QStringLiteral("</tr>");
}

QString StatementPageStart(const QString& alignValue, const QString& businessName,
                           const QString& title)
{
    // alignValue and title are inserted unescaped; only the business name is escaped here.
    return QStringLiteral("<html><body><br><br><p align=\"") + alignValue +
           QStringLiteral("\" Style=\"font-family:Arial; font-size:12pt; Width:800px;\"><b>") +
           HtmlEscaped(businessName) + QStringLiteral("<br><br>") + title +
           QStringLiteral("</b></p><table cellspacing=\"0\" cellpadding=\"0\" Style=\"font-size:"
                          "12pt; border:none; Width:800px;\">");
}

QString Bold(const QString& markup)
{
    return QStringLiteral("<b>") + markup + QStringLiteral("</b>");
}
