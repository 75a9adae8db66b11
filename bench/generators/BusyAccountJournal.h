#pragma once
// A large project with one busy account: the ledgers' benchmarks build that account's
// ledgers and list the whole journal.
#include "accounting/model/Project.h"

#include <cstdint>

struct BusyAccountProject {
    Project project;
    QString busyAccountName;  // a main account holding about `busyShare` of the journal's lines
    Currency busyFolio;
};

// A chart of `accountCount` accounts (GenerateChart) and a journal of `lineCount` lines
// (GenerateJournal) in which about `busyShare` of the lines, chosen at random, are moved
// to one main account; entries stay balanced, since only folios change.
BusyAccountProject GenerateBusyAccountProject(int32_t lineCount, int accountCount, double busyShare = 0.1,
                                              uint32_t seed = 1);
