#pragma once
// The system writes some dates and numbers with invisible marks that steer the direction of
// the text around them (Arabic short dates carry one before each separator). They belong to
// how the text is shown, not to the value: a file holds the value without them.
#include <QString>

namespace DirectionMarks {
bool IsMark(QChar c);
QString Removed(QString text);
}  // namespace DirectionMarks
