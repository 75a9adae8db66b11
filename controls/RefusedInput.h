#pragma once
// How a box tells the user of what it leaves out. A box that drops a typed character tells it
// through the program's refusal notice (the sound, with the reason where the box does not show
// it); the keys that move, edit or command (arrows, Tab, Enter, Backspace, Ctrl and Alt keys,
// function keys) are no typed characters and are never refused so.
#include "platform/TypingKey.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class Prompt;
class QKeyEvent;
class QLineEdit;
struct LocaleInfo;

// The box tells every key its length limit or its check leaves out with the sound alone, as
// the box shows why, and a paste cut short with the reason, as what was left out is unseen.
void TellRefusedInput(QLineEdit& box, Prompt& prompt);
// As above, for a box with a check of its own, asked at each refusal: an edit the check refused is
// told with the reason `checkRefusal` gives; nullopt when the check refused nothing (the limit
// did), "" when the check's refusal of this edit has been told already (a paste cut short by the
// limit is refused twice: for its length, then by the check).
void TellRefusedInput(QLineEdit& box, Prompt& prompt, std::function<std::optional<QString>()> checkRefusal);

// A character typed into a date box that no date is written with is dropped (`keyAscii` set
// to 0) and told; true when so. Enter and Backspace are left to the host.
bool RefuseDateKey(int16_t& keyAscii, const LocaleInfo& locale, Prompt& prompt);
