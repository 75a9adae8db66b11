#pragma once
// Column sizing: the account name that needs the widest column on a window or printer.
#include "accounting/model/ChartOfAccounts.h"
#include <QString>

// Text width in the target's units and current font.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual double TextWidth(const QString& text) const = 0;
};

// Over every element of the name array (free slots above AccountLast included): the first
// name of the greatest rounded width; "" when every name is empty.
QString WidestAccountName(const ChartOfAccounts& chart, const TextMeasurer& target);
