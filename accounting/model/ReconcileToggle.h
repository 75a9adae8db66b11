#pragma once
// The reconcile mark of an entry header: a click marks the selected entry reconciled, or
// takes the mark away from a reconciled or excluded entry.
#include "accounting/model/Project.h"
#include <cstdint>

// Gives every line EntryFirstLine .. EntryLastLine the new state and returns it: 1 when the
// entry's first line was 0, else 0.
uint8_t ToggleReconcile(Project& project);
