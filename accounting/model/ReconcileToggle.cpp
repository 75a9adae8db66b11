/*
 * Switches the reconcile state of every line in the selected entry, choosing the new state from
 * the entry's first line.
 */
#include "accounting/model/ReconcileToggle.h"

#include <algorithm>

uint8_t ToggleReconcile(Project& project)
{
    const int32_t first = std::max(project.EntryFirstLine, 0);
    const int32_t last = std::min(project.EntryLastLine, project.LastLine);
    // An empty or out-of-journal range returns 0 and changes nothing.
    if (first > last) return ReconcileStates::NotReconciled;
    // A reconciled or excluded entry becomes not reconciled, and a not-reconciled entry becomes
    // reconciled.
    const uint8_t state = project.JournalLines[static_cast<size_t>(first)].ReconcileState != ReconcileStates::NotReconciled
                              ? ReconcileStates::NotReconciled
                              : ReconcileStates::Reconciled;
    project.NoteJournalChange();
    for (int32_t i = first; i <= last; ++i) project.JournalLines[static_cast<size_t>(i)].ReconcileState = state;
    return state;
}
