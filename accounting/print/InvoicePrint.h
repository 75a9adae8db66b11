#pragma once
// The selected journal entry printed as a one-page invoice, once per copy chosen in the
// print set-up dialog.
#include "accounting/model/ProgramState.h"
#include "accounting/model/Project.h"
#include "accounting/print/InvoiceContent.h"
#include "accounting/print/PrintServices.h"
#include "platform/LocaleInfo.h"

class QWidget;

// Where the invoice puts things, in twips.
namespace InvoicePlaces {
inline constexpr double AddressTop = 2835;    // 5 cm
inline constexpr double AddressLeft = 2268;   // 4 cm
inline constexpr double DateEdgeInset = 1565;
inline constexpr double AmountEdgeInset = 730;
inline constexpr double RuleGap = 100;
inline constexpr double FontPoints = 9;
}  // namespace InvoicePlaces

// Shows the print set-up dialog over `owner`, then prints. A failure shows string 292 and
// drops the half-printed document.
void Invoice_Print(const Project& project, ProgramState& state, const LocaleInfo& locale, PrintServices& print,
                   QWidget* owner = nullptr);

// One copy of the invoice as one document.
void DrawInvoice(const InvoiceContent& content, const Project& project, PrinterDevice& printer, float printScale);
