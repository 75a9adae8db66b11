#pragma once
// The screen-wide mouse pointer that long jobs and help mode set and others read back.
enum class PointerShape { Default, Hourglass, QuestionArrow };

namespace MousePointer {
void Set(PointerShape shape);
PointerShape Current();
}  // namespace MousePointer
