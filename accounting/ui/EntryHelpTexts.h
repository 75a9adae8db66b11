#pragma once
// Help texts of the entry controls of the journal window, shown in help mode.
#include <QString>

namespace EntryHelpTexts {
QString JournalID();
QString DebitFolio();
QString DebitAccName();
QString DebitAmountText();
QString AccNote();
QString Command1();
QString CalcCompound();
QString CompoundEntry();
}  // namespace EntryHelpTexts
