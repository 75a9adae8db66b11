#pragma once
// What the accounting program sets before its journal window loads: the program defaults,
// the grey shades, the font from the settings store, the entry groups, the default chart
// and the empty journal.
#include "accounting/model/ChartOfAccounts.h"
#include "accounting/model/Project.h"
#include "accounting/model/ProgramState.h"
#include "platform/SettingsStore.h"
#include <QString>

inline const QString CalvornApplication = QStringLiteral("Calvorn");
inline const QString SettingsSection = QStringLiteral("Settings");

// Runs the start-up sequence on freshly created state (the journal window's own start
// values, such as its previous row, are the window's).
// A font setting the store cannot give sound takes its default, written back.
void ApplyStartupDefaults(Project& project, ProgramState& state, SettingsStore& settings);

// The entry-group template: line 0 a debit, line 1 a credit with Notes "_".
EntryGroup EntryGroupTemplate();

// The default chart of 154 accounts, in chart order.
void LoadDefaultChart(ChartOfAccounts& chart);
