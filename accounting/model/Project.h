#pragma once
// The project held in memory: the journal, the journal window's selection, the chart of
// accounts, the settings and the ten entry groups. The program creates one; tests create
// as many as they like.
#include "accounting/model/ChartOfAccounts.h"
#include "common/FixedText.h"
#include "common/GreyShades.h"
#include "accounting/model/JournalLine.h"
#include "accounting/model/ProjectSettings.h"
#include "common/RevisionCount.h"
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

using EntryGroupName = FixedText<120>;
using EntryGroup = std::array<JournalLine, 2>;

// An optional text reads as "" when absent; the binary file tells the two apart.
inline QString TextOf(const std::optional<QString>& text) { return text.value_or(QString()); }

class Project {
public:
    // Spare lines above LastLine that a new or opened journal starts with.
    static constexpr int32_t SpareLines = 150000;
    static constexpr uint8_t CurrentFileVersion = 9;

    Project() = default;

    // --- Journal --------------------------------------------------------------------
    // Elements 0..LastLine are the journal; the rest is spare room, every line of it blank
    // (as JournalLine() makes it). Only NewStart, the project readers and JournalRoom::Ensure
    // set the array's length, through JournalMemory, which finds the memory for it.
    std::vector<JournalLine> JournalLines;
    int32_t LastLine = 0;
    int32_t JournalUpperBound() const { return static_cast<int32_t>(JournalLines.size()) - 1; }

    // --- Selection of the journal window ---------------------------------------------
    int32_t SelectedLine = 0;
    int32_t EntryFirstLine = 0;
    int32_t EntryLastLine = 0;
    // 1 while the journal window shows an entry that failed its check.
    int16_t EditingEntry = 0;

    int32_t NextEntryNumber = 0;

    // --- Chart of accounts -------------------------------------------------------------
    ChartOfAccounts Chart;

    // --- Settings ------------------------------------------------------------------------
    std::optional<QString> BusinessName;
    std::optional<QString> BusinessDetails;
    std::optional<QString> UserPassword;
    int16_t DecimalsJournals = 0;
    int16_t DecimalsTAccounts = 0;
    int16_t DecimalsTrialBalance = 0;
    int16_t DecimalsIncomeStatement = 0;
    int16_t DecimalsBalanceSheet = 0;
    int16_t DateStyleIndex = 0;
    int16_t AutoIncrementId = 0;
    std::optional<QString> UserFontName;
    int16_t UserFontCharset = 0;
    int16_t DashFolios = 0;  // -1: folios shown with "-" for the decimal separator

    // --- Entry groups --------------------------------------------------------------------
    std::array<EntryGroupName, 10> EntryGroupNames;
    std::array<EntryGroup, 10> EntryGroups{};
    EntryGroup EntryGroupBuffer{};

    // --- Other ---------------------------------------------------------------------------
    uint8_t FileVersion = CurrentFileVersion;
    GreyShadeTable GreyShades;
    QString ProjectPath;

    // An empty journal: one two-line entry dated today with the ID "1" in an array of
    // SpareLines + 1 lines, every other line blank; the old array's memory serves again when
    // it fits (JournalMemory::MakeBlank). Leaves SelectedLine, EntryFirstLine, the chart, the
    // settings and the groups as they are.
    void NewStart();

    // Selects the entry around line `entrySelected`: sets SelectedLine and looks for the
    // entry's bounds at most 100 lines each way; a bound not found keeps its old value.
    void NSelEntry(int32_t entrySelected);

    // NextEntryNumber as decimal text; then NextEntryNumber goes up by 1. Throws
    // RuntimeError(6) rather than wrap past the largest 32-bit number.
    QString NextEntryId();

    // --- Changes ---------------------------------------------------------------------------
    // Every routine that edits the journal's lines counts the edit here, where it is made;
    // the chart counts its own, and the small rest a save writes is compared with what was
    // last seen. Nothing here looks at the journal as a whole.
    void NoteJournalChange();
    // Heard after each counted edit of the journal (the caption's mark). The listener stays
    // with this object: a project assigned in its place keeps it, a copy starts without.
    void SetJournalChangeListener(std::function<void()> listener) { listener_.heard = std::move(listener); }
    // The project's count of its changes: a value not seen before after any change a save
    // would write.
    uint64_t Revision() const;

private:
    struct Listener {
        Listener() = default;
        Listener(const Listener&) {}
        Listener& operator=(const Listener&) { return *this; }
        std::function<void()> heard;
    };

    RevisionCount journalRevision_;
    Listener listener_;
    mutable ProjectSettings settingsSeen_;
    mutable RevisionCount settingsRevision_;
};
