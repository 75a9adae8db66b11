#pragma once
// The help page about charts of accounts that ships inside the program. It is written out as
// a local file and handed to the desktop, so help works without a network.
#include <QByteArray>
#include <QString>

// The page, UTF-8 HTML.
QByteArray ChartHelpPageHtml();

// Writes the page into `folder` (the temporary folder when empty) and returns its path;
// "" when it cannot be written.
QString WriteChartHelpPage(const QString& folder = {});
