#pragma once
// What the ledger windows' boxes do alike: the account box's type-ahead, the date range the
// date boxes start with, a key's character code and the focus look of a text box.
#include "common/DateSerial.h"
#include <QColor>
#include <optional>
#include <utility>

class Project;
struct ProgramState;
class QComboBox;
class QKeyEvent;
class QWidget;

// Completes the account box's text from its list as a key is typed; true when the key is used
// up. Completing selects no account yet: Enter or a click on the list builds.
bool AccountBoxTypeAhead(QComboBox& box, ProgramState& state, int keyAscii);

// The earliest and the latest entry date of the live journal lines; nullopt without lines.
std::optional<std::pair<DateSerial, DateSerial>> JournalDateRange(const Project& project);

// The key's character code as a key press carries it; 0 for a key without one.
int KeyAsciiOf(const QKeyEvent& key);

// The text colour and weight of a box that has or loses the focus.
void SetBoxLook(QWidget& box, const QColor& colour, bool bold);
