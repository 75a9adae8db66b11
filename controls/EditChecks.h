#pragma once
// A line box holds one validator, but a box may have more than one check of the user's edits (its
// length limit, the letters its file can hold). Each check is added here: the box runs them in
// the order they were added, and the first that refuses undoes the edit before anyone hears of
// it. A check that keeps what the box held before an edit should be added before the checks
// that may still refuse after it.
#include <QLineEdit>
#include <QValidator>

// Adds `check`, a validator owned by `box`, to the box's checks.
void AddEditCheck(QLineEdit& box, QValidator* check);

// The box's check of type `Check`; null when it has none.
template <class Check>
Check* EditCheckOf(const QLineEdit& box)
{
    for (QObject* child : box.children())
        if (auto* check = dynamic_cast<Check*>(child)) return check;
    return nullptr;
}
