#pragma once
// A reader's window for fuzzing: it always knows the password, so inputs reach the journal.
#include "accounting/files/ProjectOpenHost.h"

class FuzzHost : public QuietProjectHost {
public:
    std::optional<QString> AskPassword(const QString& userPassword) override { return userPassword; }
};
