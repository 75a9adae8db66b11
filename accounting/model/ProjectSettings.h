#pragma once
// The part of a project a save writes besides the journal's lines and the chart: names,
// password, places, styles, font, counters and the entry groups. It is small whatever the
// journal holds, so comparing it with what was last seen costs a moment, and a setting changed
// by any hand is seen without each hand counting it.
#include "accounting/model/JournalLine.h"
#include "common/FixedText.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

class Project;

struct ProjectSettings {
    std::optional<QString> BusinessName;
    std::optional<QString> BusinessDetails;
    std::optional<QString> UserPassword;
    std::optional<QString> UserFontName;
    std::array<int16_t, 10> Numbers{};  // places, date style, auto increment, charset, dashes
    int32_t LastLine = 0;
    int32_t NextEntryNumber = 0;
    std::array<FixedText<120>, 10> EntryGroupNames;
    std::array<std::array<JournalLine, 2>, 10> EntryGroups{};

    static ProjectSettings Of(const Project& project);
    friend bool operator==(const ProjectSettings&, const ProjectSettings&) = default;
};
