#pragma once
// Every line of an entry shares its date, so the text of the last date asked for is usually
// the next one wanted: formatting it once per entry keeps big exports fast.
#include "platform/DateStyles.h"
#include <QString>

class DateTextCache {
public:
    DateTextCache(int style, const LocaleInfo& locale) : style_(style), locale_(locale) {}
    const QString& Text(DateSerial date)
    {
        if (!valid_ || date != date_) {
            text_ = FormatDateByStyle(date, style_, locale_);
            date_ = date;
            valid_ = true;
        }
        return text_;
    }

private:
    int style_;
    const LocaleInfo& locale_;
    bool valid_ = false;
    DateSerial date_ = 0;
    QString text_;
};
