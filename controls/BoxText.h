#pragma once
// A text box's length limit holds for what the user types, never for what the project
// already holds: showing a longer value must not cut it (and so change it on the next edit).
#include <QLineEdit>

// Shows `text` whole in `box`. The user may edit a longer text in place or shorten it, but
// no edit of the user's leaves the box longer than both `maxLength` and the text before the
// edit: once it is down to the limit, the limit holds again.
void ShowUncut(QLineEdit* box, const QString& text, int maxLength);
