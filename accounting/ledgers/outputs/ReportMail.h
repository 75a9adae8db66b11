#pragma once
// What a report's e-mail tool hands to ComposeMailDraft: the draft's base name, the HTML
// page as its body and its subject line.
#include <QString>

struct ReportMail {
    QString baseName;
    QString body;
    QString subject;
};
