#pragma once
// A text box's length limit holds for what the user types, never for what the project
// already holds: showing a longer value must not cut it (and so change it on the next edit).
#include <QLineEdit>
#include <algorithm>

inline void ShowUncut(QLineEdit* box, const QString& text, int maxLength)
{
    box->setMaxLength(std::max(maxLength, static_cast<int>(text.size())));
    box->setText(text);
}
