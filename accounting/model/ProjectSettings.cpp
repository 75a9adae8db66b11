#include "accounting/model/ProjectSettings.h"

#include "accounting/model/Project.h"

// Takes a snapshot of every setting a save writes, apart from journal lines and the chart, so
// Project::Revision can compare two snapshots.
ProjectSettings ProjectSettings::Of(const Project& p)
{
    ProjectSettings s;
    s.BusinessName = p.BusinessName;
    s.BusinessDetails = p.BusinessDetails;
    s.UserPassword = p.UserPassword;
    s.UserFontName = p.UserFontName;
    // The nine numeric settings are stored in a fixed order, and the tenth slot is always 0.
    s.Numbers = {p.DecimalsJournals,   p.DecimalsTAccounts, p.DecimalsTrialBalance, p.DecimalsIncomeStatement,
                 p.DecimalsBalanceSheet, p.DateStyleIndex,  p.AutoIncrementId,      p.UserFontCharset,
                 p.DashFolios,         0};
    s.LastLine = p.LastLine;
    s.NextEntryNumber = p.NextEntryNumber;
    s.EntryGroupNames = p.EntryGroupNames;
    s.EntryGroups = p.EntryGroups;
    return s;
}
