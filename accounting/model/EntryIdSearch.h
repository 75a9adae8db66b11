#pragma once
// Going to an entry by its ID: the tool bar's ID box compares the typed text, filled up with
// blanks to the field's 14 characters, with every line's whole entry ID, case sensitive.
#include "accounting/model/LineSteps.h"
#include "accounting/model/Project.h"
#include <QString>
#include <cstdint>
#include <optional>

// The first line 0 .. LastLine whose EntryId equals the typed text; nullopt when none.
std::optional<int32_t> FindEntryIdLine(const Project& project, const QString& typedId, const LineSteps& steps = {});

// Finds the ID and selects the whole entry of the line found, so that the entry commands act
// on that entry alone. Returns the line, which the page then shows on its top row.
std::optional<int32_t> GoToEntryId(Project& project, const QString& typedId, const LineSteps& steps = {});

// The help pop-up's notice for an ID that no line carries.
QString EntryIdNotFoundNotice(const QString& typedId);
