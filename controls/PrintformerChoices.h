#pragma once
// What the print set-up dialog shows and reads: the names of the paper codes and the
// numbers at the start of its copies and text-size boxes.
#include <QString>
#include <cstdint>
#include <optional>

namespace PrintformerChoices {
// The name shown for a paper code 1..41; "" for any other code.
QString PaperName(int code);

// The number a text starts with, blanks anywhere ignored ("80%" 80, " 1 2" 12, "2.5" 2.5,
// "9e9" 9000000000); 0 when it starts with no number.
double LeadingNumber(const QString& text);

// Copies from the copies box: the leading number rounded half to even. Throws
// RuntimeError(6) when that does not fit a 16-bit count.
int16_t CopiesOfText(const QString& text);

// The print scale of a text-size text ("80%" 0.8, no number 0); nullopt when the number is
// too large to hold.
std::optional<float> ScaleOfText(const QString& text);
// The smallest scale the dialog lets a print have, and the text it shows for it.
inline constexpr float SmallestScale = 0.2f;
}  // namespace PrintformerChoices
