#pragma once
// The rows of one statement section: account names and amounts in chart order, rows 0 to
// count - 1. Readers go by count alone.
#include "common/Currency.h"
#include <QString>
#include <cstdint>
#include <vector>

struct StatementList {
    std::vector<QString> names;
    std::vector<Currency> amounts;
    int32_t count = 0;

    void Append(const QString& name, Currency amount) {
        names.push_back(name);
        amounts.push_back(amount);
        ++count;
    }
    // The amounts added exactly; throws RuntimeError(6) when the sum leaves the amount range.
    Currency Total() const;

    friend bool operator==(const StatementList&, const StatementList&) = default;
};
