#pragma once
// Where a date box finds the date style it shows dates in: the program's setting (the
// project model's DateStyleIndex) and the system locale.
#include "platform/LocaleInfo.h"

#include <cstdint>

struct DateFormatting {
    const int16_t* dateStyleIndex = nullptr;  // unbound: style 0, the system's short date
    LocaleInfo locale = LocaleInfo::System();

    int Style() const { return dateStyleIndex ? *dateStyleIndex : 0; }
};
