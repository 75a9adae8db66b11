#pragma once
// Texts typed by the user (business name and details, holder details, account names, notes,
// IDs) go into HTML pages, RTF documents and CSV files through these helpers only, so that a
// name such as "<b>", "{" or "a,b" stays a name and never changes the document around it.
#include <QChar>
#include <QString>
#include <QStringView>

// "&", "<", ">" and the quotation mark as character references; everything else as it is.
QString HtmlEscaped(QStringView text);

// "\", "{" and "}" with a backslash before them; every character beyond ASCII escaped by the
// one RTF rule (RtfText::Escaped).
QString RtfEscaped(QStringView text);

// One CSV field: as it is, or between quotation marks (inner ones doubled) when it holds the
// delimiter, a quotation mark or a line break.
QString CsvField(const QString& text, QChar delimiter = u',');
