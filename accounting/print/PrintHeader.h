#pragma once
// The heading of the invoice and the running-balance ledger's print: the business name in
// bold, one point larger, and the business details below it, all ending 730 twips short of
// the printable width, between two blank lines. It starts at the printer's current position
// in its current size and leaves the user font, not bold, at that size.
#include "accounting/model/Project.h"
#include "platform/PrinterDevice.h"

inline constexpr double HeaderEdgeInset = 730;

void PrintHeader(const Project& project, PrinterDevice& printer);
