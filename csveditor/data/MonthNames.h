#pragma once
// Month names as a date conversion reads them: the locale's long and short names and the
// English ones, in any case, a trailing point ignored, and any start of three or more letters
// of a long name ("Sept", "Mär").
#include "platform/LocaleInfo.h"

#include <QStringView>

// 1 to 12, or 0 when the word names no month or more than one.
int MonthOfName(QStringView word, const LocaleInfo& locale);
